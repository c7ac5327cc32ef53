// `PathPuzzleMc`: pieces N1..Nk, each a clip whose frames are its faces. Every showing
// deals the pieces their start faces again (unless solved); a tap steps a piece one
// face on, back to face 1 after its last. When every piece shows face 1 the solved
// flag (the plan's one stage) is stored, the pieces go dead, and after the delay the
// clip plays its stage, only while it is still shown.
#pragma once

#include <string>
#include <vector>

#include "engine/families/family_table.h"
#include "engine/families/staged_clip.h"

namespace vr::engine {

struct PathConfig {
  std::vector<int> start;  // the start face of N1..Nk
  int delayMs = 400;
};

class PathPuzzleMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
  void armCustom(std::size_t stage) override;

 private:
  void Move_puz(MovieClip& piece);
  void checkFun();

  PathConfig config_;
};

MemberReading readPathPuzzle(const Value& params, std::vector<std::string>& errors, PathConfig* config = nullptr);
void checkPathPuzzle(const PathConfig& config, const MemberShape& member, std::vector<std::string>& errors);

}  // namespace vr::engine
