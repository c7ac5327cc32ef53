/*
 * Puts the log-in and share prompts on the stage as dialogs, with dialog_ as the one slot both
 * use. While the slot is taken, a log-in returns silently and a share is answered Failed from a
 * timer. A button press empties the slot and then reports through the listeners or the share's
 * callback, so the code that hears the answer finds the slot free.
 */
#include "platform/services/desktop/desktop_social.h"

#include "platform/display/runtime.h"
#include "platform/services/desktop/service_dialog.h"

namespace vr::services {

DesktopSocial::DesktopSocial(Runtime& runtime) : runtime_(runtime) {}

DesktopSocial::~DesktopSocial() {
  // The button actions hold this, so an open dialog has to leave the stage before the service
  // goes.
  if (dialog_) dialog_->close();
}

void DesktopSocial::initialise(const std::string& appId, const std::string& urlSchemeSuffix) {
  (void)appId;
  (void)urlSchemeSuffix;
}

void DesktopSocial::setListeners(Listeners listeners) { listeners_ = std::move(listeners); }

void DesktopSocial::closeDialog() {
  if (!dialog_) return;
  // Moved to a local so that dialogOpen() is already false while close() runs, and the dialog
  // lives until this returns.
  std::shared_ptr<ServiceDialog> d = std::move(dialog_);
  dialog_.reset();
  d->close();
}

void DesktopSocial::logIn(const std::vector<std::string>& permissions) {
  if (dialog_) return;
  std::string asked;
  // The separator goes in once asked holds text: {"a", "b"} gives "a, b".
  for (const std::string& p : permissions) asked += (asked.empty() ? "" : ", ") + p;
  dialog_ = ServiceDialog::make("desktopLogIn", "Log in",
                                "The app asks to log you in with: " + (asked.empty() ? std::string("nothing") : asked),
                                {{"logIn", "Log in",
                                  [this] {
                                    closeDialog();
                                    // Set before the listener runs, so isLoggedIn() is true inside
                                    // it.
                                    loggedIn_ = true;
                                    if (listeners_.onLoggedIn) listeners_.onLoggedIn();
                                  }},
                                 {"cancel", "Cancel", [this] {
                                    closeDialog();
                                    if (listeners_.onLogInCancelled) listeners_.onLogInCancelled();
                                  }}});
  dialog_->show(runtime_.stage());
}

void DesktopSocial::shareDialog(const ShareContent& content, std::function<void(ShareResult)> done) {
  if (dialog_) {
    // One dialog at a time: the second one fails, as the real dialog would.
    runtime_.setTimeout(
        1,
        [done = std::move(done)] {
          if (done) done(ShareResult::Failed);
        },
        Binding::to(alive_));
    return;
  }
  // Both buttons get a copy of answer, so the callback sits in one shared slot: emptying it
  // through one copy empties it for the other, and done runs at most once.
  auto shared = std::make_shared<std::function<void(ShareResult)>>(std::move(done));
  auto answer = [this, shared](ShareResult r) {
    closeDialog();
    // Taken out first: the answer may open another dialog.
    std::function<void(ShareResult)> f = std::move(*shared);
    *shared = nullptr;
    if (f) f(r);
  };
  std::string body = content.caption + "\n" + content.link + "\nPicture: " + content.imageUrl;
  dialog_ = ServiceDialog::make("desktopShare", "Share: " + content.title, body,
                                {{"share", "Post", [answer] { answer(ShareResult::Finished); }},
                                 {"cancel", "Cancel", [answer] { answer(ShareResult::Cancelled); }}});
  dialog_->show(runtime_.stage());
}

}  // namespace vr::services
