// The social service of the desktop: a log-in dialog that a person accepts or cancels,
// and a share dialog that shows what would be posted and can be posted or cancelled.
// Nothing leaves the machine; the log-in lasts for the run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/social_service.h"

namespace vr {
class Runtime;
}

namespace vr::services {

class ServiceDialog;

class DesktopSocial final : public SocialService {
 public:
  explicit DesktopSocial(Runtime& runtime);
  ~DesktopSocial() override;

  bool isSupported() const override { return true; }
  void initialise(const std::string& appId, const std::string& urlSchemeSuffix) override;
  void setListeners(Listeners listeners) override;
  bool isLoggedIn() const override { return loggedIn_; }
  // While a dialog is open, a log-in asked for again is ignored.
  void logIn(const std::vector<std::string>& permissions) override;
  // While a dialog is open, another share fails at once (on the next timer pass).
  void shareDialog(const ShareContent& content, std::function<void(ShareResult)> done) override;

  bool dialogOpen() const { return dialog_ != nullptr; }

 private:
  void closeDialog();

  Runtime& runtime_;
  Listeners listeners_;
  bool loggedIn_ = false;
  std::shared_ptr<ServiceDialog> dialog_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // ends this service's timers
};

}  // namespace vr::services
