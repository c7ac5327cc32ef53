// Frame 1 of the root: the start-up steps, in their order, and the splash that leads
// to the title.
#include <memory>

#include "platform/config/build_settings.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/text/languages.h"
#include "shell/clips/popups.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void ShellRootMc::startUp() {
  // 1. The language and the language table (LanguageArray is the platform's table).
  state_.languge = "english";

  // 2. The back key: the exit panel starts hidden.
  Exit_count = 0;
  if (auto panel = clipNamed("exit_panel")) panel->setVisible(false);
  if (Runtime* rt = runtime(); rt != nullptr && backKeyListener_ == 0) {
    backKeyListener_ = rt->stage().addEventListener(events::kKeyDown, [this](Event& e) { buttonPressed(e); });
  }

  // 3. The loading animation that nothing shows; the root rests on frame 1.
  if (auto anim = clipNamed("LoaderAnim")) anim->setVisible(false);
  stop();
  Fframe = 1;

  // 4. An empty save record for every game.
  for (int n = 1; n <= kGameCount; ++n) state_.setGame(n, Value::newObject());

  // 5. Exact-fit scaling of the stage is the window's: it always stretches the stage
  //    to the whole window.

  // 6. The ad service with its listeners.
  a_startFun();

  // 7. Idle after 40 seconds (a build setting) and deactivation pause the app.
  if (Runtime* rt = runtime()) {
    double idle = context_.settings != nullptr ? static_cast<double>(context_.settings->integer("idle.seconds")) : 40;
    rt->lifecycle().setIdleThreshold(idle);
    if (lifecycleIdle_ == 0) lifecycleIdle_ = rt->lifecycle().on(Lifecycle::Event::UserIdle, [this] { userIdele(); });
    if (lifecycleDeactivate_ == 0) {
      lifecycleDeactivate_ = rt->lifecycle().on(Lifecycle::Event::Deactivate, [this] { deActivate(); });
    }
  }

  // 8. The pause pop-up, hidden, with its two buttons (on press).
  if (auto popup = clipNamed("popupMc")) {
    popup->setVisible(false);
    if (auto quit = popup->child("quit")) {
      quit->setButtonMode(true);
      quit->addEventListener(events::kMouseDown, [this](Event&) { quitFun(); });
    }
    if (auto continu = popup->child("continu")) {
      continu->setButtonMode(true);
      continu->addEventListener(events::kMouseDown, [this](Event&) { continueFun(); });
    }
  }

  // 9. The new-game alert file.
  load_newgamefun1();

  // 10. The rating prompt.
  setUpRating();

  // 11. Every setting's default (the state holds them), the read of the settings file,
  //     and the gift made ready while game selection was never shown.
  file_.readAtStartUp();
  // The second share tile's state is taken back when the file that was taken holds it.
  if (file_.readOutcome() == SettingsFile::ReadOutcome::Taken) {
    if (Value twitter = state_.sharedobj3.get("isTwitterAvaiable"); twitter.isPresent()) {
      isTwitterAvaiable = twitter.toBoolean();
    }
  }

  // 12-16. Push, the social service, analytics with the home screen view, game
  //        services with the sign-in, and reachability last.
  registerPush();
  start_facebook();
  startAnalytics();
  setUpGameServices();
  setUpReachability();

  // The splash plays meanwhile; its last frame leads to the title.
  if (auto splash = clipNamed("SplashMc")) {
    MovieClip* s = splash.get();
    splash->addFrameScript(kSplashFrames, [this, s] {
      // The splash leaves the display with the frame it ends: keep it until its
      // script is done.
      std::shared_ptr<DisplayObject> keep = s->shared();
      s->stop();
      s->setVisible(false);
      gotoAndStop("title");
    });
  }
}

}  // namespace vr::shell
