// `NeedleDialMc` and its knobs `DialKnobMc`. A knob clicked turns (plays) to its next
// rest; while it turns the needle steps one frame per displayed frame in the direction
// of the knob clicked last, and the first knob to reach a rest stops it. The needle
// stands on a mark when that label is the one in force at its frame. OK accepts the
// steps of the dial in order (mark, knob turned last, the step before done), each
// lighting its lamp and setting its step flag; anything else resets the steps but the
// last. The last step solves the dial: its solved flag (the plan's one stage) is
// stored, the controls go dead, and after the delay the dial plays its stage.
#pragma once

#include <string>
#include <vector>

#include "engine/families/family_table.h"
#include "engine/families/staged_clip.h"

namespace vr::engine {

struct DialConfig {
  struct Knob {
    std::string name;
    int step = 1;  // +1: the needle steps forward; -1: back
  };
  struct Step {
    std::string mark;  // a label of the needle
    std::string knob;  // the knob turned last ("": either, but one was turned)
    std::string flag;  // set when the step is accepted
    std::string lamp;  // lit (frame 2) then ("": none)
  };
  std::string needle = "Needle";
  std::string ok = "Okbtn";
  std::vector<Knob> knobs;
  std::vector<std::string> needs;  // OK does nothing until all are true
  std::string backFromFirst;       // a step back from frame 1 jumps here ("": the last frame)
  std::vector<Step> steps;
  int delayMs = 1000;
};

class NeedleDialMc : public StagedClip {
 public:
  // `str`: the knob turned last since the last accepted step ("" for none).
  const std::string& str() const { return str_; }
  bool stepping() const { return stepping_ != 0; }

  // A knob of this dial reached a rest: the needle stops, while the dial waits on its
  // frame 1 and is not solved.
  void knobAtRest();
  // `Remove_fun`: the needle stops stepping.
  void Remove_fun();

 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
  void atRestBefore(std::size_t next) override;
  void armCustom(std::size_t stage) override;

 private:
  void clk_fun(const DialConfig::Knob& knob);
  void entr_frame();
  void Okbtn_fun();
  void remove_list();
  void resetSteps();

  DialConfig config_;
  std::string str_;
  ListenerId stepping_ = 0;
};

// A knob: rests on frame 1 and every `restEvery` frames after it (stopping and telling
// its dial); its last frame sends it back to frame 1.
class DialKnobMc : public MovieClip {
 public:
  void init() override;
};

MemberReading readNeedleDial(const Value& params, std::vector<std::string>& errors, DialConfig* config = nullptr);
void checkNeedleDial(const DialConfig& config, const MemberShape& member, std::vector<std::string>& errors);
MemberReading readDialKnob(const Value& params, std::vector<std::string>& errors);
void checkDialKnob(const Value& params, const MemberReading& reading, const MemberShape& member,
                   std::vector<std::string>& errors);

}  // namespace vr::engine
