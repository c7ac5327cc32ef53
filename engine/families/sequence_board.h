// `SequenceBoardMc`: a board whose buttons must be pressed in a fixed order, one lamp
// lighting per right press. It runs on the staged machine: its earlier stages are any
// plan (typically the socket group's all-filled flag, played from frame 2 by the group
// and resting at "a"); its last stage is the order, which the board arms itself on the
// rest before it and completes when the order is pressed through.
//
// An attempt lives only while that rest shows: each showing starts a fresh one. A
// wrong press resets the attempt (buttons and lamps back to frame 1) and does not
// count as the first press of the next. Presses count only while every "countWhile"
// flag is true; before, they only change the display.
#pragma once

#include <string>
#include <vector>

#include "engine/families/family_table.h"
#include "engine/families/staged_clip.h"

namespace vr::engine {

struct SequenceConfig {
  enum class RightPress {
    Play,   // the button plays from its frame 2 and rests on its last
    Stop2,  // the button stops on its frame 2
  };
  std::vector<std::string> order;    // button names, in the order they must be pressed
  std::vector<std::string> buttons;  // the distinct names of the order
  int lamps = 0;                     // S1..S<lamps>
  std::vector<std::string> countWhile;
  std::string display;               // "" for none
  RightPress rightPress = RightPress::Play;
  int removeItem = 0;
  int delayMs = 0;

  // The display's frame for a button: the number that ends its name ("N3": 3), else
  // its place among the buttons, from 1.
  int displayFrame(const std::string& button) const;
};

class SequenceBoardMc : public StagedClip {
 public:
  // The attempt: the names pressed right so far, joined, and their count.
  const std::string& st() const { return st_; }
  int count() const { return count_; }

 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
  void atRestBefore(std::size_t next) override;
  void armCustom(std::size_t stage) override;

 private:
  void press(const std::string& button);
  void resetAttempt();
  void dropButtons();

  SequenceConfig config_;
  std::size_t orderStage_ = 0;
  std::string st_;
  int count_ = 0;
};

// Reads the board's parameters; `config` (when given) receives its sequence.
MemberReading readSequenceBoard(const Value& params, std::vector<std::string>& errors, SequenceConfig* config = nullptr);
void checkSequenceBoard(const SequenceConfig& config, const MemberShape& member, std::vector<std::string>& errors);

}  // namespace vr::engine
