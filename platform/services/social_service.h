// The social service: log-in with permissions and a share dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vr::services {

struct ShareContent {
  std::string title;
  std::string caption;
  std::string link;
  std::string imageUrl;
};

enum class ShareResult { Finished, Cancelled, Failed };

class SocialService {
 public:
  struct Listeners {
    std::function<void()> onLoggedIn = {};
    std::function<void()> onLoggedOut = {};
    std::function<void()> onLogInCancelled = {};
    std::function<void(const std::string& error)> onLogInFailed = {};
  };

  virtual ~SocialService() = default;

  virtual bool isSupported() const = 0;
  virtual void initialise(const std::string& appId, const std::string& urlSchemeSuffix) = 0;
  virtual void setListeners(Listeners listeners) = 0;
  virtual bool isLoggedIn() const = 0;
  virtual void logIn(const std::vector<std::string>& permissions) = 0;
  // Opens the share dialog; `done` gets its outcome once.
  virtual void shareDialog(const ShareContent& content, std::function<void(ShareResult)> done) = 0;
};

}  // namespace vr::services
