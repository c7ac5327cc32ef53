/*
 * Asks the player for a rating in a dialog and remembers the answer. The constructor reads the
 * stored mark into rated_, which together with dialog_ decides whether showPrompt() does anything.
 * "Rate now" sets and stores the mark and opens the page; "Later" only closes, so the prompt can
 * be shown again.
 */
#include "platform/services/desktop/desktop_rating.h"

#include <string_view>

#include "platform/browser/browser.h"
#include "platform/display/runtime.h"
#include "platform/services/desktop/service_dialog.h"

namespace vr::services {

namespace {
constexpr std::string_view kRatedMark = "rated\n";
}

DesktopRating::DesktopRating(Runtime& runtime, Browser* browser, std::string ratingPage,
                             std::optional<storage::PrivateStorage> storage)
    : runtime_(runtime), browser_(browser), ratingPage_(std::move(ratingPage)), storage_(std::move(storage)) {
  // Only the exact mark counts; a failed read or any other content leaves the version unrated.
  if (storage_) {
    auto file = storage_->readFile(kFileName, 64);
    rated_ = file.ok() && std::string_view(reinterpret_cast<const char*>(file.value.data()), file.value.size()) ==
                              kRatedMark;
  }
}

DesktopRating::~DesktopRating() { closeDialog(); }

void DesktopRating::setup(const std::string& appId, const std::string& title, const std::string& message) {
  (void)appId;
  (void)title;
  (void)message;
}

// Empties dialog_ before closing, so a second call finds nothing to do; the destructor relies on
// this when no prompt is up.
void DesktopRating::closeDialog() {
  if (!dialog_) return;
  std::shared_ptr<ServiceDialog> d = std::move(dialog_);
  dialog_.reset();
  d->close();
}

void DesktopRating::showPrompt(const std::string& title, const std::string& message) {
  if (dialog_ || rated_) return;
  dialog_ = ServiceDialog::make("desktopRating", title, message,
                                {{"rateNow", "Rate now",
                                  [this] {
                                    closeDialog();
                                    rated_ = true;
                                    // The write's result is dropped: if it fails, rated_ still
                                    // holds for this run and the page opens all the same.
                                    if (storage_) {
                                      auto bytes = reinterpret_cast<const std::uint8_t*>(kRatedMark.data());
                                      (void)storage_->writeFile(kFileName, {bytes, kRatedMark.size()});
                                    }
                                    openRatingPage();
                                  }},
                                 {"later", "Later", [this] { closeDialog(); }}});
  dialog_->show(runtime_.stage());
}

void DesktopRating::openRatingPage() {
  // Without a browser or a page address the call does nothing.
  if (browser_ != nullptr && !ratingPage_.empty()) browser_->open(ratingPage_);
}

}  // namespace vr::services
