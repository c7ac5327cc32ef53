// Every screen, panel and pop-up of the shell, shown as a player reaches it, in each of
// the 20 languages: no two of its controls overlap, and no text is drawn smaller than
// its size where at that size it would fit its box. Pictures and contact sheets of
// every view in English, Arabic and Russian are written for a person to look at.
//
// A view's controls are those of one layer of the screen: the screen itself (all that
// is shown, the hosted game's own clips left out), or a pop-up or panel laid over it
// (which covers the screen below by design).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/events.h"
#include "platform/display/stage.h"
#include "platform/text/languages.h"
#include "tests/codec/image_fixtures.h"
#include "tests/net/http_test_server.h"
#include "tests/screen_support/screen_controls.h"
#include "tests/screen_support/screen_support.h"

namespace vr::test {
namespace {

// One view: its name, and the instances whose controls make its layer (none: the
// whole screen).
using Look = std::function<void(ShellHarness& h, const std::string& view, const std::vector<DisplayObject*>& layer)>;

std::string bytesText(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }

// A server with a new-game alert and its two pictures, and a newer version, so that
// the out-now button, the new-game panel and the update pop-up show.
class PromotionServer {
 public:
  PromotionServer() {
    server.route("/icon.png", ScriptedResponse::ok(bytesText(encodePng(patternBitmap(144, 144)))));
    server.route("/banner.png", ScriptedResponse::ok(bytesText(encodePng(patternBitmap(622, 478)))));
    server.route("/newgames/assets/NewGameAlert.xml",
                 ScriptedResponse::ok("<alert><NewAirId id=\"air.com.maker.newgame\"/><outnow_airId "
                                      "id=\"air.com.maker.outnow\"/><Newimgurl144 id=\"" +
                                      server.url("/icon.png") + "\"/><Newimgurl622 id=\"" + server.url("/banner.png") +
                                      "\"/><timestr id=\"stamp-1\"/></alert>"));
    server.route("/verxml/Vorarevir.xml", ScriptedResponse::ok("<v><New id=\"9.0\"/></v>"));
    server.route("/Vorarevir/assets/Game4.vrpk", ScriptedResponse::withStatus(404, "not here"));
  }
  HttpTestServer server;
};

// The instances at `paths`, each of which must be shown.
std::vector<DisplayObject*> named(ShellHarness& h, const std::vector<std::string>& paths) {
  std::vector<DisplayObject*> out;
  for (const std::string& path : paths) {
    DisplayObject* o = h.find(path);
    EXPECT_TRUE(o != nullptr && o->displayed()) << path << " is not shown";
    out.push_back(o);
  }
  return out;
}

// The roots of a view's layer: the whole stage when none is named.
std::vector<DisplayObject*> rootsOf(ShellHarness& h, const std::vector<DisplayObject*>& layer) {
  return layer.empty() ? std::vector<DisplayObject*>{&h.root()} : layer;
}

// Starts the app on `dir` against `server` and waits for its files.
void launch(ShellHarness& h, PromotionServer& promotion) {
  ASSERT_EQ(h.settings.set("remote.base", promotion.server.url("")), "");
  ASSERT_EQ(h.settings.set("app.version", "1.0"), "");
  h.start();
  ASSERT_TRUE(h.waitUntil([&] { return promotion.server.hits("/icon.png") > 0 && h.web.pending() == 0; }, 5000));
}

// The whole tour in the language of tile `tile`: two runs of the app on one folder,
// the first from a fresh install, the second with the choice stored.
void tour(int tile, const Look& look) {
  PromotionServer promotion;
  ScratchDir dir;
  {
    ShellHarness h(dir.path());
    launch(h, promotion);
    h.frames(shell::ShellRootMc::kSplashFrames + 2);
    ASSERT_TRUE(h.waitUntil([&] { return shown(h, "UpdatePopupMc"); }, 5000));
    ASSERT_TRUE(h.tap("UpdatePopupMc.closeBtn"));
    ASSERT_TRUE(h.tap("title_btn"));
    ASSERT_TRUE(h.tap("StartLanguagePanelMc.l" + std::to_string(tile)));
    look(h, "language", {});
    ASSERT_TRUE(h.tap("Titlecontinue"));
    look(h, "grid", {});
    ASSERT_TRUE(h.tap("nextBtn"));
    look(h, "grid page 2", {});
    ASSERT_TRUE(h.tap("prevBtn"));
    ASSERT_TRUE(h.tap("mcmorebtn"));
    look(h, "recommended games", named(h, {"panel1", "recommendbtn", "mcClose1"}));
    ASSERT_TRUE(h.tap("mcClose1"));

    ASSERT_TRUE(openEarnCoins(h));
    look(h, "earn coins", named(h, {"mcEarnCoins"}));
    ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
    h.frames(90);
    look(h, "gift opening", named(h, {"mcEarnCoins"}));
    h.frames(70);
    h.wait(2000);
    look(h, "gift countdown", named(h, {"mcEarnCoins"}));
    ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
    look(h, "gift notice", named(h, {"mcEarnCoins.mcGiftNotFound"}));
    ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftNotFound.btnClose"));
    ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));

    ASSERT_TRUE(h.tap("mcgameSelect1"));  // signed out
    look(h, "sign-in pop-up", named(h, {"loginpopup"}));
    ASSERT_TRUE(h.tap("loginpopup.clbtn"));
    ASSERT_EQ(h.services.script("reachability", "offline"), "");
    look(h, "offline notice", named(h, {"internetPopup"}));
    ASSERT_TRUE(h.tap("internetPopup.btnClose"));
    ASSERT_EQ(h.services.script("reachability", "online"), "");
    h.root().showPopup("saveNotice");
    look(h, "save notice", named(h, {"saveNotice"}));
    ASSERT_TRUE(h.tap("saveNotice.btnClose"));
    h.runtime.lifecycle().deactivate();
    look(h, "pause", named(h, {"popupMc"}));
    ASSERT_TRUE(h.tap("popupMc.continu"));
    for (int frame = 1; frame <= 3; ++frame) {
      backKey(h);
      ASSERT_EQ(h.clip("exit_panel")->currentFrame(), frame);
      look(h, "exit panel " + std::to_string(frame), named(h, {"exit_panel"}));
      backKey(h);
    }

    h.root().playfun();
    h.frames(600);
    look(h, "play panel", {});
    h.root().skipfun();

    ASSERT_TRUE(h.tap("TotalLevel.L1"));
    h.frames(40);
    look(h, "loading", {});
    ASSERT_TRUE(h.waitUntil([&] { return h.gameOnScreen(); }));
    ASSERT_TRUE(h.tap("*.btnPlay"));
    ASSERT_TRUE(h.tap("*.lang"));
    look(h, "in-game language", named(h, {"languagePanel", "Titlecontinue5"}));
    ASSERT_TRUE(h.tap("Titlecontinue5"));
    ASSERT_EQ(h.services.script("gameservices", "signin"), "");
    ASSERT_TRUE(h.tap("*.win"));
    GameEngineClip* engine = h.root().packageHost().engineClip();
    ASSERT_TRUE(engine != nullptr && h.root().hostedGame().overlayShown());
    // The promotion overlay, on top of the finished game.
    DisplayObject* overlay = engine->clip().getChildAt(engine->clip().numChildren() - 1).get();
    look(h, "game completed", {h.find("socialPopUps"), overlay});
    h.root().MainMenu();

    ASSERT_TRUE(h.tap("TotalLevel.L4"));
    look(h, "remote loading", {});
    ASSERT_TRUE(h.waitUntil([&] { return shown(h, "refresBtn"); }));
    look(h, "load error", {});
  }
  ShellHarness h(dir.path());
  launch(h, promotion);
  h.frames(shell::ShellRootMc::kSplashFrames - 7);
  look(h, "splash", {});
  h.frames(9);
  ASSERT_TRUE(h.waitUntil([&] { return shown(h, "UpdatePopupMc"); }, 5000));
  look(h, "update pop-up", named(h, {"UpdatePopupMc"}));
  ASSERT_TRUE(h.tap("UpdatePopupMc.closeBtn"));
  ASSERT_TRUE(shown(h, "outNow_btn"));
  look(h, "title", {});
  ASSERT_TRUE(h.tap("mcmorebtn2"));
  look(h, "title recommended games", named(h, {"panel2", "recommendbtn2", "mcClose12"}));
  ASSERT_TRUE(h.tap("mcClose12"));
  ASSERT_TRUE(h.tap("title_btn"));
  ASSERT_TRUE(shown(h, "newGame_panel"));
  look(h, "new-game panel", named(h, {"newGame_panel"}));
}

TEST(ShellTexts, NoTwoControlsOfAShellScreenOverlapInAnyLanguage) {
  ScreenControls controls;
  int views = 0;
  for (int tile = 1; tile <= kLanguageCount; ++tile) {
    const std::string language(LanguageArray[static_cast<std::size_t>(tile)]);
    const bool pictures = language == "english" || language == "arabic" || language == "russian";
    ContactSheet sheet;
    tour(tile, [&](ShellHarness& h, const std::string& view, const std::vector<DisplayObject*>& layer) {
      ++views;
      std::vector<Control> found = controls.controlsOf(rootsOf(h, layer), h.find("MC1"));
      EXPECT_GE(found.size(), 1u) << view << " in " << language << " shows no control";
      for (const std::string& overlap : ScreenControls::overlaps(found)) {
        ADD_FAILURE() << view << " in " << language << ": " << overlap;
      }
      if (pictures) {
        sheet.add(h, view);
        shoot(h, "shell-" + language + "-" + view);
      }
    });
    if (pictures) {
      EXPECT_TRUE(sheet.save("shell-screens-" + language));
    }
  }
  EXPECT_EQ(views, 26 * kLanguageCount) << "the tour stopped early";
}

TEST(ShellTexts, NoShellTextIsDrawnSmallerThanItsSizeWhereItWouldFit) {
  ScreenControls controls;
  int texts = 0;
  for (int tile = 1; tile <= kLanguageCount; ++tile) {
    const std::string language(LanguageArray[static_cast<std::size_t>(tile)]);
    tour(tile, [&](ShellHarness& h, const std::string& view, const std::vector<DisplayObject*>& layer) {
      for (const DrawnText& text : controls.textsOf(rootsOf(h, layer), h.find("MC1"))) {
        ++texts;
        std::string why;
        if (controls.setSmallerWithoutNeed(text, why)) {
          ADD_FAILURE() << view << " in " << language << ": " << why;
        }
      }
    });
  }
  EXPECT_GT(texts, 1000);
}

}  // namespace
}  // namespace vr::test
