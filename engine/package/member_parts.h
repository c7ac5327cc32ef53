// The parts that some families name beyond the common ones (member_maker.h): lock
// wheels, board buttons, lamps, sockets and displays, the dial's knobs, needle, OK
// button and lamps, and the path puzzle's pieces. Each part is a clip of its own,
// made from the member's look and parameters, placed on the frames where the family
// uses it.
#pragma once

#include <string>
#include <vector>

#include "engine/package/source_context.h"

namespace vr::engine {

// The least frame count the family's parts need of the member's own timeline (0: none).
int memberPartsLength(const std::string& family, const Json& params, const Json& look);

// The placements (with frames) of the family's parts.
std::vector<Json> memberParts(SourceContext& ctx, const std::string& family, const Json& params, const Json& look,
                              const Json& labels, int total, const std::string& symbol, const std::string& where);

}  // namespace vr::engine
