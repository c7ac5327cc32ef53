// A deep copy of a Value tree (objects and arrays copied, other values as they are),
// so that each placed instance owns its parameters. Internal to the display module.
#pragma once

#include "platform/value/value.h"

namespace vr {

Value deepCopy(const Value& v);

}  // namespace vr
