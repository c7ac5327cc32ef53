// Helpers for tests that compare or let go of whole value graphs.
#pragma once

#include <string>

#include "platform/value/value.h"

namespace vr::test {

// True when both graphs have the same shape: the same types and primitive values
// (doubles and dates bit for bit, any NaN equal to any NaN), the same keys in the same
// order, and the same sharing: a node reached twice in one is one node reached twice
// in the other, cycles included. `why` tells the first difference and where it is.
bool sameGraph(const Value& a, const Value& b, std::string* why = nullptr);

// Empties every array and object reachable from `v`, so that a graph with cycles is
// freed when its last outside name goes.
void releaseGraph(const Value& v);

}  // namespace vr::test
