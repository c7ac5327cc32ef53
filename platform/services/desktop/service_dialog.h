// The small modal dialogs of the desktop stand-ins (the rewarded video, the social
// log-in and share, the leaderboard, the rating prompt): a dimmed backdrop over the
// whole stage that takes every press, a panel with a title and a few lines of text,
// and a row of buttons. It sits on top of the stage until it is closed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/container.h"

namespace vr {
class Stage;
class TextField;
}  // namespace vr

namespace vr::services {

class ServiceDialog : public DisplayObjectContainer {
 public:
  struct Button {
    std::string name;   // the instance name (scripts tap it by this name)
    std::string label;  // its caption
    std::function<void()> action;
  };

  // The dialog's panel: 440 by 260 stage pixels in the middle of the stage.
  static constexpr double kPanelX = 180, kPanelY = 110, kPanelW = 440, kPanelH = 260;

  // Builds a dialog named `name` (add it with show()).
  static std::shared_ptr<ServiceDialog> make(std::string name, std::string title, std::string body,
                                             std::vector<Button> buttons);

  // Puts the dialog on top of `stage`.
  void show(Stage& stage);
  // Takes it off the stage (its timers end with it). Safe to call twice.
  void close();

  void setTitle(std::string title);
  void setBody(std::string body);
  const std::string& body() const;
  // Replaces the row of buttons.
  void setButtons(std::vector<Button> buttons);

 private:
  std::shared_ptr<TextField> title_, body_;
  std::vector<std::shared_ptr<DisplayObject>> buttons_;
};

}  // namespace vr::services
