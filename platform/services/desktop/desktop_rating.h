// The store rating prompt of the desktop: a dialog with the app's title and message
// that offers to rate now (the app's store page opens in the browser) or later. Once
// rated, the version counts as rated in later runs too (a small file in the app's
// private folder remembers it).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/rating_service.h"
#include "platform/storage/private_storage.h"

namespace vr {
class Browser;
class Runtime;
}  // namespace vr

namespace vr::services {

class ServiceDialog;

class DesktopRating final : public RatingService {
 public:
  static constexpr const char* kFileName = "rating.state";

  // `ratingPage`: the app's store page; `storage`: where the rated mark is kept (none:
  // it lasts for the run only).
  DesktopRating(Runtime& runtime, Browser* browser, std::string ratingPage,
                std::optional<storage::PrivateStorage> storage = std::nullopt);
  ~DesktopRating() override;

  bool isSupported() const override { return true; }
  void setup(const std::string& appId, const std::string& title, const std::string& message) override;
  void setAutoPrompt(bool on) override { autoPrompt_ = on; }
  bool ratedThisVersion() const override { return rated_; }
  // One prompt at a time; a second asked for while one shows is not shown.
  void showPrompt(const std::string& title, const std::string& message) override;
  void openRatingPage() override;

  bool promptShown() const { return dialog_ != nullptr; }

 private:
  void closeDialog();

  Runtime& runtime_;
  Browser* browser_;
  std::string ratingPage_;
  std::optional<storage::PrivateStorage> storage_;
  bool autoPrompt_ = true;
  bool rated_ = false;
  std::shared_ptr<ServiceDialog> dialog_;
};

}  // namespace vr::services
