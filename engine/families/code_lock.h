// `CodeLockMc`: a combination lock. Its wheels N1..Nk step one face a tap (cyclically);
// a tap that leaves every wheel on its target face, with every clue flag set, stores
// the solved flag, drops the wheels, uses up its items (or leaves that to its rest
// frame, at every showing) and, after the lock delay, plays the opening stage of its
// plan.
#pragma once

#include <string>
#include <vector>

#include "engine/families/family_table.h"
#include "engine/families/staged_clip.h"

namespace vr::engine {

class CodeLockMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
  void armCustom(std::size_t stage) override;

 private:
  void clickFun2(MovieClip& wheel);
  void clickFun21();
  std::vector<int> targets_;
  std::vector<std::string> clues_;
  std::string solved_;
  std::vector<int> useUp_;  // used up at the moment of solving
  int delayMs_ = -1;
};

MemberReading readCodeLock(const Value& params, std::vector<std::string>& errors);
void checkCodeLock(const Value& params, const MemberReading& reading, const MemberShape& member,
                   std::vector<std::string>& errors);

}  // namespace vr::engine
