// The shell with the desktop's own services, as a person uses them in the window: the
// placeholder video watched to its end, the share dialog posted, the leaderboard
// shown, each through its dialog on the stage.
#include <gtest/gtest.h>

#include <memory>

#include "platform/browser/recording_browser.h"
#include "platform/display/path_lookup.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/graphics/canvas.h"
#include "platform/net/web_loader.h"
#include "platform/services/desktop/desktop_services.h"
#include "platform/services/desktop/service_dialog.h"
#include "platform/sound/sound_player.h"
#include "shell/config/shell_settings.h"
#include "shell/root/shell_app.h"
#include "shell/root/shell_root.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {
namespace {

class DesktopShell : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(settings.set("remote.base", "http://127.0.0.1:9"), "");
    ASSERT_EQ(settings.set("packages.dir", fixturePackagesDir().string()), "");
    services::DesktopOptions options;
    options.dataDir = dir.path();
    options.browser = &browser;
    options.ratingPage = "https://play.google.com/store/apps/details?id=air.com.vorarevir.escape";
    options.videoSeconds = 3;
    options.probe = [] { return true; };
    desktop = std::make_unique<services::DesktopServices>(runtime, std::move(options));
    shell::ShellContext context;
    context.settings = &settings;
    context.storage = storage::PrivateStorage(dir.path());
    context.sound = &sound;
    context.browser = &browser;
    context.web = &web;
    context.services = desktop->services();
    context.programDir = std::filesystem::path(VR_SHELL_FIXTURE_DIR);
    app = std::make_unique<shell::ShellApp>(std::move(context));
    ASSERT_EQ(app->start(runtime), "");
  }
  void TearDown() override {
    app.reset();
    desktop.reset();
  }

  // A dialog of the desktop services on the stage, or one of its buttons.
  DisplayObject* find(std::string_view path) { return findByPath(runtime.stage(), path); }
  // An instance of the shell.
  DisplayObject* shell(std::string_view path) { return app->root()->find(path).get(); }
  bool tap(DisplayObject* o) {
    if (o == nullptr || !o->displayed()) {
      ADD_FAILURE() << "not on the display";
      return false;
    }
    Rect b = o->getBounds();
    Point p{b.x + b.w / 2, b.y + b.h / 2};
    runtime.stage().pointerDown(p);
    runtime.stage().pointerUp(p);
    return true;
  }
  // Renders the stage into shots/NAME.png for a person to look at.
  void shot(const std::string& name) {
    Canvas canvas(800, 480);
    canvas.setStrings(&app->strings());
    runtime.stage().invalidateAll();
    runtime.render(canvas);
    std::filesystem::create_directories("shots");
    EXPECT_TRUE(canvas.savePng("shots/" + name + ".png"));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.runFrames(1);
  }

  ScratchDir dir;
  config::BuildSettings settings{config::platformSettings(), shell::shellSettings()};
  VirtualClock clock;
  Runtime runtime{clock};
  sound::SoundPlayer sound{sound::SoundBank::builtIn(), sound::SoundPlayer::Output::Silent};
  net::WebLoader web{[this] { return clock.monotonicMs(); }};
  RecordingBrowser browser;
  std::unique_ptr<services::DesktopServices> desktop;
  std::unique_ptr<shell::ShellApp> app;
};

TEST_F(DesktopShell, AVideoWatchedInItsDialogPaysTenAndAShareItsFifty) {
  shell::ShellRootMc& root = *app->root();
  frames(shell::ShellRootMc::kSplashFrames + 2);
  root.st().LangEnter = true;
  root.gotoAndStop("gameselection");
  ASSERT_TRUE(tap(shell("earnbtn")));
  ASSERT_TRUE(shell("mcEarnCoins")->visible());

  // The video: the app pauses while it shows and pays at its end.
  ASSERT_TRUE(tap(shell("mcEarnCoins.mcWatchVideo")));
  runtime.advance(services::DesktopAds::kLoadMs + 100);
  ASSERT_TRUE(find("desktopAdVideo"));
  EXPECT_TRUE(shell("popupMc")->visible());
  runtime.advance(1500);
  shot("desktop-video");
  runtime.advance(1600);
  EXPECT_EQ(root.st().totalCoins, 10);
  ASSERT_TRUE(tap(find("desktopAdVideo.closeVideo")));
  EXPECT_FALSE(shell("popupMc")->visible());
  EXPECT_FALSE(find("desktopAdVideo"));

  // The share: log in, then post.
  ASSERT_TRUE(tap(shell("mcEarnCoins.mcFBShare.btnFBShare")));
  ASSERT_TRUE(tap(find("desktopLogIn.logIn")));
  ASSERT_TRUE(tap(shell("mcEarnCoins.mcFBShare.btnFBShare")));
  shot("desktop-share");
  ASSERT_TRUE(tap(find("desktopShare.share")));
  EXPECT_EQ(root.st().totalCoins, 60);
  EXPECT_EQ(shell("mcEarnCoins.mcFBShare")->asClip()->currentFrame(), 2);
  ASSERT_TRUE(tap(shell("mcEarnCoins.btnClose")));

  // The leaderboard: the local player was signed in a moment after the start; the
  // view shows the count of completed games.
  ASSERT_TRUE(tap(shell("mcgameSelect1")));
  auto* board = dynamic_cast<services::ServiceDialog*>(find("desktopLeaderboard"));
  ASSERT_TRUE(board);
  EXPECT_NE(board->body().find(": 0"), std::string::npos) << board->body();
  ASSERT_TRUE(tap(find("desktopLeaderboard.closeLeaderboard")));
  EXPECT_FALSE(find("desktopLeaderboard"));
}

}  // namespace
}  // namespace vr::test
