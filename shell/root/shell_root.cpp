#include "shell/root/shell_root.h"

#include <utility>

#include "platform/config/build_settings.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/net/web_loader.h"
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
  file_.setUpdateCoins([this] { updateCoins(); });
  if (context_.settings != nullptr) Airid = context_.settings->text("store.app.id");
}

ShellRootMc::~ShellRootMc() {
  if (More) removeOverlay();
  // The services outlive the root: none of their events may reach it any more.
  if (services::supported(context_.services.ads)) context_.services.ads->setListeners({});
  if (services::supported(context_.services.gameServices)) context_.services.gameServices->setListeners({});
  if (services::supported(context_.services.reachability)) context_.services.reachability->setChangeListener({});
  if (Runtime* rt = runtime()) {
    rt->lifecycle().off(lifecycleIdle_);
    rt->lifecycle().off(lifecycleDeactivate_);
    if (backKeyListener_ != 0) rt->stage().removeEventListener(backKeyListener_);
  }
  // A load in flight must not call back into a root that is gone.
  loader.reset();
  if (context_.web != nullptr) {
    for (std::uint64_t id : requests_) context_.web->cancel(id);
  }
}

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

// ---- the host interface's simple members ----

void ShellRootMc::responseFun() { levelLoadingEvent(state_.ssst); }

Value ShellRootMc::gameRecord(int n) { return state_.game(n); }

void ShellRootMc::storeData1(const Value& record) { file_.storeData1(record); }

void ShellRootMc::mutefun() {
  state_.effectsoundoff = !state_.effectsoundoff;
  state_.sharedobj3.set("effectsoundoff", state_.effectsoundoff);
  storeData1();
}

void ShellRootMc::storeHostedGame() {
  if (GameEngineClip* engine = engineClip()) storeData1(engine->saveRecord());
}

}  // namespace vr::shell
