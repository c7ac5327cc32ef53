// `CodeEntryPanelMc`: a typed code. Frame 1 is the entry face: an input field, a
// submit button and a feedback text; frame 2 the solved face, whose actions ("face")
// run on every showing of it. On the entry face the field takes the keyboard focus
// and the Enter key (caught on the stage while the unsolved panel is shown, one
// handler a showing) or the submit button checks the text: the answer exactly as
// typed, while every flag of "needs" is set, shows "Correct.", hides the hint, stores
// the solved flag and shows the solved face; anything else shows "Incorrect.", which
// each wrong check clears again after a delay (only while the panel is still shown).
// The field is one line (Enter never adds to it) and takes at most "maxLength"
// characters. A panel shown with its flag set shows the solved face at once and takes
// no input.
#pragma once

#include <string>
#include <vector>

#include "engine/families/family_table.h"
#include "engine/families/staged_clip.h"

namespace vr {
class TextField;
}

namespace vr::engine {

class CodeEntryPanelMc : public StagedClip {
 public:
  struct Config {
    std::string answer, solved, field = "password_txt3", submit = "btn_submit3", feedback = "feedback_txt3";
    std::string correct = "Correct.", incorrect = "Incorrect.", hint;
    std::vector<std::string> needs;
    int clearMs = 300;
    int maxLength = 16;
  };
  ~CodeEntryPanelMc() override;

 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
  void armCustom(std::size_t stage) override;
  void onRemovedFromStage() override;

 private:
  void checkCode();
  void dropKeyHandler();

  Config config_;
  std::weak_ptr<DisplayObject> keyStage_;
  ListenerId keyId_ = 0;
};

MemberReading readCodeEntryPanel(const Value& params, std::vector<std::string>& errors);
void checkCodeEntryPanel(const Value& params, const MemberReading& reading, const MemberShape& member,
                         std::vector<std::string>& errors);

}  // namespace vr::engine
