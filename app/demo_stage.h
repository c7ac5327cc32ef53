// The stage the program shows until the shell is wired in: a few shapes, a text in
// several languages, a button that counts taps, a clip that animates, an input field
// that greets by name on Enter, and texts that show the back key, the life cycle and
// the wall clock. Built with the display runtime; scripts and tests drive it by its
// instance names:
//   tapButton, counter ("Taps: N"), spinner (a 24-frame clip; a tap stops or starts
//   it), greeting, nameField
//   (input), echo ("Hello, NAME!"), backCount ("Back: N"), lifeText, clockText,
//   hint (hidden until the third tap), token (drag it onto goal; dropText says how
//   it went).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/app_host.h"

namespace vr {
class Lifecycle;
class MovieClip;
class Stage;
}  // namespace vr

namespace vr::app {

class DemoHost final : public AppHost {
 public:
  std::string start(AppContext& context) override;
  DisplayObject* root() override;
  void registerServices(headless::ServiceRegistry& registry) override;
  void stop() override;

 private:
  std::shared_ptr<MovieClip> root_;
  // Listeners on objects that outlive the root, removed by stop().
  Stage* stage_ = nullptr;
  Lifecycle* lifecycle_ = nullptr;
  std::uint64_t keyListener_ = 0;
  std::vector<std::uint64_t> lifecycleListeners_;
};

}  // namespace vr::app
