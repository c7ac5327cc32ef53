// Frame 1 of the root: the start-up steps, in their order, and the splash that leads
// to the title.
#include <memory>

#include "shell/root/shell_root.h"

namespace vr::shell {

void ShellRootMc::startUp() {
  // 1. The language and the language table (LanguageArray is the platform's table).
  state_.languge = "english";

  // 2. The back key: the exit panel starts hidden.
  backKey_.startUp();

  // 3. The loading animation that nothing shows; the root rests on frame 1.
  if (auto anim = clipNamed("LoaderAnim")) anim->setVisible(false);
  stop();
  grid_.startUp();

  // 4. An empty save record for every game.
  for (int n = 1; n <= kGameCount; ++n) state_.setGame(n, Value::newObject());

  // 5. Exact-fit scaling of the stage is the window's: it always stretches the stage
  //    to the whole window.

  // 6. The ad service with its listeners.
  services_.a_startFun();

  // 7. Idle after 40 seconds (a build setting) and deactivation pause the app.
  hostedGame_.listenForPause();

  // 8. The pause pop-up, hidden, with its two buttons (on press).
  hostedGame_.armPausePopup();

  // 9. The new-game alert file.
  promotion_.load_newgamefun1();

  // 10. The rating prompt.
  services_.setUpRating();

  // 11. Every setting's default (the state holds them), the read of the settings file,
  //     and the gift made ready while game selection was never shown.
  file_.readAtStartUp();
  coins_.takeBackShareTiles();

  // 12-16. Push, the social service, analytics with the home screen view, game
  //        services with the sign-in, and reachability last.
  services_.registerPush();
  services_.start_facebook();
  analytics_.startAnalytics();
  services_.setUpGameServices();
  services_.setUpReachability();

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
