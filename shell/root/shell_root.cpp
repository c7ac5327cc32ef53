#include "shell/root/shell_root.h"

#include <utility>
#include <vector>

#include "platform/config/build_settings.h"
#include "platform/display/runtime.h"
#include "shell/clips/language_label.h"

namespace vr::shell {

namespace {

SettingsDefaults defaultsFrom(const config::BuildSettings* settings) {
  SettingsDefaults d;
  if (settings != nullptr) {
    d.outnow_airId = settings->text("store.pellucine.id");
    d.gameNameAir = settings->text("store.hollisfen.id");
  }
  return d;
}

}  // namespace

ShellRootMc::ShellRootMc(ShellContext context)
    : context_(std::move(context)), state_(defaultsFrom(context_.settings)), file_(state_, context_.storage) {
  // The balance refresh that ends the read of the settings file shows the balance too.
  file_.setUpdateCoins([this] { coins_.updateCoins(); });
  // Nothing stored is lost in silence: a settings file kept aside and a failed write
  // are said on the error output, and when writes start failing the player sees the
  // notice (in the current language) over whatever screen is showing.
  file_.setErrorOutput(context_.reportError);
  file_.setWriteFailedListener([this] { showPopup("saveNotice"); });
}

ShellRootMc::~ShellRootMc() = default;

void ShellRootMc::init() {
  stop();
  // Each screen's script works on clips that have run their own first frames (a
  // pop-up hides itself there, a panel marks its tile), so those run first.
  auto screen = [this](void (ShellRootMc::*script)()) {
    return [this, script] {
      readyChildren();
      (this->*script)();
    };
  };
  addFrameScript(1, screen(&ShellRootMc::startUp));
  addFrameScript(2, screen(&ShellRootMc::titleEntry));
  addFrameScript(3, screen(&ShellRootMc::gameSelectionEntry));
  addFrameScript(4, screen(&ShellRootMc::gameHostEntry));
  addFrameScript(5, screen(&ShellRootMc::languageEntry));
  addFrameScript(6, screen(&ShellRootMc::playPanelEntry));
}

void ShellRootMc::readyChildren() {
  std::vector<DisplayObjectPtr> now = children();
  for (const DisplayObjectPtr& c : now) {
    if (MovieClip* m = c->asClip(); m != nullptr && m->scriptPending()) m->runPendingScripts();
  }
}

ShellRootMc* ShellRootMc::of(DisplayObject& obj) {
  for (DisplayObject* o = &obj; o != nullptr; o = o->parent()) {
    if (auto* root = dynamic_cast<ShellRootMc*>(o)) return root;
  }
  return nullptr;
}

std::shared_ptr<MovieClip> ShellRootMc::clipNamed(std::string_view name) const { return childClip(name); }

void ShellRootMc::relabel(const std::shared_ptr<MovieClip>& label) const { showLanguage(label.get(), state_.languge); }

void ShellRootMc::relabelTexts(DisplayObjectContainer* popup) const {
  if (popup == nullptr) return;
  for (const DisplayObjectPtr& c : popup->children()) {
    if (dynamic_cast<LanguageLabelMc*>(c.get()) != nullptr) {
      relabel(std::static_pointer_cast<MovieClip>(c));
    } else if (DisplayObjectContainer* inner = c->asContainer()) {
      relabelTexts(inner);
    }
  }
}

void ShellRootMc::showPopup(std::string_view name) {
  if (auto popup = clipNamed(name)) {
    relabelTexts(popup.get());
    popup->setVisible(true);
  }
}

void ShellRootMc::exitApp() {
  if (context_.exitApp) {
    context_.exitApp();
  } else if (Runtime* rt = runtime()) {
    rt->lifecycle().requestExit();
  }
}

// ---- the host interface: each member goes to its concern ----

void ShellRootMc::responseFun() { analytics_.levelLoadingEvent(state_.ssst); }

Value ShellRootMc::gameRecord(int n) { return state_.game(n); }

void ShellRootMc::storeData1(const Value& record) { file_.storeData1(record); }

void ShellRootMc::mutefun() { soundButton_.mutefun(); }

void ShellRootMc::shared_object(int n) { hostedGame_.shared_object(n); }

void ShellRootMc::MainMenu() { hostedGame_.MainMenu(); }

void ShellRootMc::checkRFun() { services_.checkRFun(); }

void ShellRootMc::rFun() { services_.rFun(); }

void ShellRootMc::walkthroughFun(int n) { hostedGame_.walkthroughFun(n); }

void ShellRootMc::main_langfun() { languages_.main_langfun(); }

// ---- the clip families' host ----

void ShellRootMc::languagePanelStarted(LanguagePanelKind kind) { languages_.languagePanelStarted(kind); }

void ShellRootMc::languageTileTapped(LanguagePanelKind kind, int tile) { languages_.languageTileTapped(kind, tile); }

void ShellRootMc::loginRequested() { services_.login(); }

}  // namespace vr::shell
