// The table of room clip families: one row per family with its class name, its
// factory, its parameter reader and its parameter check. Adding a family is adding one
// row. `registerEngineClasses` registers every row's class; the package checks read
// and check the parameters of every placed member of every row.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/families/member_shape.h"
#include "engine/families/stage_plan.h"

namespace vr {
class MovieClip;
}

namespace vr::engine {

// A member's parameters as its family reads them: the stage plan of the staged
// families (empty for the others) and every name the parameters give, each with its
// field, so that the package checks can find unknown flags, items, views, hints and
// frames and say where they stand.
struct MemberReading {
  StagePlan plan;
  PlanNames names;
};

// Reads a member's instance parameters (errors name their field under "params").
using ParamReader = MemberReading (*)(const Value& params, std::vector<std::string>& errors);
// The family's own check of a member whose parameters read cleanly, against the
// symbol it is made of (the children its parameters name); errors name their field.
using ParamCheck = void (*)(const Value& params, const MemberReading& reading, const MemberShape& member,
                            std::vector<std::string>& errors);

struct FamilyRow {
  std::string_view name;
  std::shared_ptr<MovieClip> (*make)();
  ParamReader read;
  ParamCheck check;  // null: the shared check is all
};

const std::vector<FamilyRow>& familyTable();
// The row of a class name, or null when it is no family.
const FamilyRow* familyRow(std::string_view className);

// The check every member gets before its family's own: the frames its parameters name
// lie on its timeline, and the tap parts and offered parts of its plan are placed in it.
void checkMemberShape(const MemberReading& reading, const MemberShape& member, std::vector<std::string>& errors);

}  // namespace vr::engine
