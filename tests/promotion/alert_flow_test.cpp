// The new-game alert end to end: its stamp rule, the two pictures fetched and kept as
// pixel text, rebuilt from that cache after a restart, the new-game panel's show rule,
// and files from outside that are broken or hostile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/browser/web_url.h"
#include "platform/display/bitmap.h"
#include "tests/codec/image_fixtures.h"
#include "tests/net/http_test_server.h"
#include "tests/screen_support/screen_support.h"

namespace vr::test {
namespace {

// Hits are counted by path, although the requests carry a query after it.
const char* kAlertPath = "/newgames/assets/NewGameAlert.xml";

// Copies the bytes one for one, zeros included, because a scripted response takes its body as a
// string.
std::string bytesText(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }

// The server and the directory live as long as one test, while the app is started anew by each
// launch(). Launching twice on the same directory is therefore a restart: stored data carries
// over, and the server's hit counts keep adding up.
class AlertFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sizes matter: 144 by 144 is what the icon must have, and a picture of 145 by 144 is
    // refused in a later test.
    icon = patternBitmap(144, 144);
    banner = patternBitmap(622, 478);
    server.route("/icon.png", ScriptedResponse::ok(bytesText(encodePng(icon))));
    server.route("/banner.png", ScriptedResponse::ok(bytesText(encodePng(banner))));
    serveAlert("stamp-1", "air.com.maker.newgame", "air.com.maker.outnow");
  }

  // Replaces the answer for the next request; a running app is not told. The values go into the
  // attributes as they stand, so a double quote in one would break the XML.
  void serveAlert(const std::string& stamp, const std::string& newId, const std::string& outNowId,
                  const std::string& iconPath = "/icon.png", const std::string& bannerPath = "/banner.png") {
    server.route(kAlertPath, ScriptedResponse::ok("<alert><NewAirId id=\"" + newId + "\"/><outnow_airId id=\"" +
                                                  outNowId + "\"/><Newimgurl144 id=\"" + server.url(iconPath) +
                                                  "\"/><Newimgurl622 id=\"" + server.url(bannerPath) +
                                                  "\"/><timestr id=\"" + stamp + "\"/></alert>"));
  }

  // Starts the app on `dir` against the server and plays the splash; the alert and
  // its pictures are answered meanwhile.
  std::unique_ptr<ShellHarness> launch(const std::filesystem::path& dir) {
    auto h = std::make_unique<ShellHarness>(dir);
    // The setting must be in place before start(), or the app would not ask this server. An empty
    // text is the expected answer for an accepted value.
    EXPECT_EQ(h->settings.set("remote.base", server.url("")), "");
    h->start();
    int before = server.hits(kAlertPath);
    // Besides the alert itself, the pictures it leads to have to be finished, hence the check that
    // no request is pending.
    EXPECT_TRUE(h->waitUntil([&] { return server.hits(kAlertPath) > before && h->web.pending() == 0; }));
    h->frames(shell::ShellRootMc::kSplashFrames + 2);
    // EXPECT is used because the function returns the harness; if the splash did not end, the
    // failure is already reported here.
    EXPECT_EQ(h->root().currentLabel(), "title");
    return h;
  }

  // Null stands for several cases alike: no such holder, a holder that is no container, no child
  // named "picture", or a child that is not a Bitmap.
  static std::shared_ptr<const BitmapData> pictureIn(ShellHarness& h, std::string_view holder) {
    auto* c = h.find(holder) ? h.find(holder)->asContainer() : nullptr;
    auto picture = c ? std::dynamic_pointer_cast<Bitmap>(c->child("picture")) : nullptr;
    return picture ? picture->bitmapData() : nullptr;
  }

  HttpTestServer server;
  ScratchDir dir;
  BitmapData icon, banner;
};

TEST_F(AlertFlow, ANewStampStoresItsIdsAndBothPicturesAsPixelText) {
  auto h = launch(dir.path());
  Value file = h->fileObject();
  EXPECT_EQ(file.get("timeString"), Value("stamp-1"));
  EXPECT_EQ(file.get("gameNameAir"), Value("air.com.maker.newgame"));
  EXPECT_EQ(file.get("outnow_airId"), Value("air.com.maker.outnow"));
  EXPECT_EQ(file.get("newgame_num"), Value(0));
  EXPECT_EQ(file.get("newgame_opened"), Value(false));
  // 144 x 144 pixels of 4 bytes are 82944 bytes, and Base64 turns every 3 bytes into 4 characters:
  // 110592.
  EXPECT_EQ(file.get("encoded1").toString().size(), 110592u);
  // 622 x 478 x 4 is 1189264 bytes, which is not a multiple of 3. It is padded to 396422 groups of
  // 4 characters, giving 1585688.
  EXPECT_EQ(file.get("encoded2").toString().size(), 1585688u);
  // Every remote file is asked for with a fresh query.
  for (const std::string& r : server.requests()) EXPECT_NE(r.find('?'), std::string::npos) << r;
  EXPECT_EQ(server.hits("/icon.png"), 1);
  EXPECT_EQ(server.hits("/banner.png"), 1);

  // The title shows the out-now button with the icon at 115 by 115.
  EXPECT_TRUE(shown(*h, "outNow_btn"));
  auto iconShown = pictureIn(*h, "outNow_btn");
  ASSERT_TRUE(iconShown);
  // The bitmap data keeps its 144 by 144 pixels; the size of 115 checked below comes from scaling
  // the displayed object.
  EXPECT_EQ(iconShown->argb, icon.argb);
  Rect b = h->find("outNow_btn.picture")->getBounds(h->find("outNow_btn"));
  EXPECT_NEAR(b.w, 115, 0.01);
  EXPECT_NEAR(b.x, -55, 0.01);
  EXPECT_GT(shoot(*h, "title-out-now"), 20);
  ASSERT_TRUE(h->tap("outNow_btn"));
  EXPECT_EQ(h->services.analytics.events.back().action, "outNow=====0");
  EXPECT_EQ(h->browser.opened().back(), "https://play.google.com/store/apps/details?id=air.com.maker.outnow");

  // The first entry to game selection of an install shows no new-game panel.
  h->toGrid();
  EXPECT_FALSE(shown(*h, "newGame_panel"));
}

TEST_F(AlertFlow, TheSameStampTakesBothPicturesFromTheCacheAfterARestart) {
  // The temporary harness is gone at the end of this line, so the next launch has just the stored
  // files to go by. Entering the grid uses up the install's first entry, which shows no panel.
  launch(dir.path())->toGrid();
  auto h = launch(dir.path());
  // The alert is asked for on both starts, but with an unchanged stamp the pictures are not: their
  // counts stay at 1.
  EXPECT_EQ(server.hits(kAlertPath), 2);
  EXPECT_EQ(server.hits("/icon.png"), 1);
  EXPECT_EQ(server.hits("/banner.png"), 1);
  auto iconShown = pictureIn(*h, "outNow_btn");
  ASSERT_TRUE(iconShown);
  EXPECT_EQ(iconShown->argb, icon.argb);
  h->toGrid();
  ASSERT_TRUE(shown(*h, "newGame_panel"));
  auto bannerShown = pictureIn(*h, "newGame_panel.Mc");
  ASSERT_TRUE(bannerShown);
  EXPECT_EQ(bannerShown->width, 622);
  // Equal pixel for pixel, so keeping the picture as text loses nothing.
  EXPECT_EQ(bannerShown->argb, banner.argb);
  EXPECT_GT(shoot(*h, "new-game-panel"), 20);
}

TEST_F(AlertFlow, ThreeClosesOrOneFollowEndThePanelUntilANewStamp) {
  launch(dir.path())->toGrid();  // the install's first entry: no panel
  // Each round is a restart, so the count of closes has to come from the stored file: 1, 2, then
  // 3.
  for (int close = 1; close <= 3; ++close) {
    auto h = launch(dir.path());
    h->toGrid();
    ASSERT_TRUE(shown(*h, "newGame_panel")) << close;
    ASSERT_TRUE(h->tap("newGame_panel.closebtn"));
    EXPECT_FALSE(shown(*h, "newGame_panel"));
    EXPECT_EQ(h->fileObject().get("newgame_num"), Value(close));
    // Dismissed: not again in this run.
    ASSERT_TRUE(h->tap("TotalLevel.L1"));
    ASSERT_TRUE(h->waitUntil([&] { return h->gameOnScreen(); }));
    // Goes back to game selection within the same run. The count alone would still allow the panel
    // after the first and second close, so this checks a separate rule.
    h->root().MainMenu();
    EXPECT_FALSE(shown(*h, "newGame_panel")) << close;
  }
  {
    // The fourth start finds newgame_num at 3, and the panel no longer opens.
    auto h = launch(dir.path());
    h->toGrid();
    EXPECT_FALSE(shown(*h, "newGame_panel"));
  }
  // A new stamp starts again; its banner arrives during the splash.
  serveAlert("stamp-2", "air.com.maker.second", "");
  {
    auto h = launch(dir.path());
    // The new stamp has set the count back from 3 to 0, which is what lets the panel show again.
    EXPECT_EQ(h->fileObject().get("newgame_num"), Value(0));
    EXPECT_EQ(server.hits("/banner.png"), 2);
    h->toGrid();
    ASSERT_TRUE(shown(*h, "newGame_panel"));
    ASSERT_TRUE(h->tap("newGame_panel.play_Game"));
    EXPECT_FALSE(shown(*h, "newGame_panel"));
    EXPECT_EQ(h->services.analytics.events.back().action, "promotion=====0");
    EXPECT_EQ(h->browser.opened().back(), "https://play.google.com/store/apps/details?id=air.com.maker.second");
    // Following the promotion is remembered by its own flag, apart from the count of closes.
    EXPECT_EQ(h->fileObject().get("newgame_opened"), Value(true));
    // The out-now id is empty: the button opens the publisher search.
    h->root().gotoAndStop("title");
    ASSERT_TRUE(h->tap("outNow_btn"));
    EXPECT_EQ(h->services.analytics.events.back().action, "store=====0");
    EXPECT_EQ(h->browser.opened().back(),
              "https://play.google.com/store/search?q=pub%3A%20Brindlewick&c=apps&hl=en");
  }
  // Still stamp-2, and its panel was not closed once, so it is the follow that keeps the panel
  // away here.
  auto h = launch(dir.path());
  h->toGrid();
  EXPECT_FALSE(shown(*h, "newGame_panel"));  // followed once
}

TEST_F(AlertFlow, ABannerArrivingWhileTheGridShowsOpensThePanel) {
  launch(dir.path())->toGrid();
  serveAlert("stamp-2", "air.com.maker.second", "air.com.maker.outnow");
  ScriptedResponse slow = ScriptedResponse::ok(bytesText(encodePng(banner)));
  // The delay gives the app time to reach the grid before the banner is there.
  slow.headerDelayMs = 300;
  server.route("/banner.png", slow);
  // launch() is not used, because it waits until no request is pending and the banner would then
  // arrive before the grid shows.
  auto h = std::make_unique<ShellHarness>(dir.path());
  ASSERT_EQ(h->settings.set("remote.base", server.url("")), "");
  h->start();
  h->frames(shell::ShellRootMc::kSplashFrames + 2);
  h->toGrid();
  closeNewGamePanel(*h);  // the entry's own rule showed it; closed, it stays closed ...
  EXPECT_FALSE(shown(*h, "newGame_panel"));
  // ... until the new banner arrives, which shows it again.
  ASSERT_TRUE(h->waitUntil([&] { return shown(*h, "newGame_panel"); }, 20000));
  EXPECT_TRUE(pictureIn(*h, "newGame_panel.Mc"));
}

TEST_F(AlertFlow, BrokenAlertFilesChangeNothing) {
  launch(dir.path());
  // Taken after a restart, as the later snapshots are, so both sides of the comparison have gone
  // through the stored file.
  Value before = launch(dir.path())->fileObject();
  // Well formed and with a stamp of its own, so its size is the one thing that can keep it from
  // being taken.
  const std::string big = "<alert>" + std::string(70000, ' ') + "<timestr id=\"x\"/></alert>";
  // stamp-9 differs from the stored stamp-1, so an answer taken by mistake would show in
  // timeString. The 404 carries a complete alert: the status has to count, not just the body.
  const std::vector<ScriptedResponse> answers = {
      ScriptedResponse::ok("not xml"),
      ScriptedResponse::ok("<alert><timestr id=\"stamp-9\"/>"),  // truncated
      ScriptedResponse::ok(big),
      ScriptedResponse::withStatus(404, "<alert><timestr id=\"stamp-9\"/></alert>"),
      ScriptedResponse::withStatus(500),
  };
  // The rounds share one directory, so a change let in by one answer would still be seen in the
  // rounds after it.
  for (const ScriptedResponse& answer : answers) {
    server.route(kAlertPath, answer);
    auto h = launch(dir.path());
    Value after = h->fileObject();
    for (const char* key : {"timeString", "gameNameAir", "outnow_airId", "encoded1", "encoded2", "newgame_num"})
      EXPECT_TRUE(after.get(key).deepEquals(before.get(key))) << key << " after " << answer.body.substr(0, 30);
    // The cached icon still shows; the title works.
    EXPECT_TRUE(pictureIn(*h, "outNow_btn"));
    ASSERT_TRUE(h->tap("title_btn"));
  }
}

TEST_F(AlertFlow, BrokenPicturesKeepThePreviousPicture) {
  launch(dir.path());
  const std::string oldIcon = launch(dir.path())->fileObject().get("encoded1").toString();
  std::vector<std::uint8_t> png = encodePng(patternBitmap(144, 144));
  // The second entry is a good PNG with one column too many, so it gets past the decoder and must
  // be refused for its size. The banner stays good throughout.
  const std::vector<std::string> icons = {
      "not a picture",
      bytesText(encodePng(patternBitmap(145, 144))),              // wrong size
      bytesText(png).substr(0, png.size() / 2),                    // truncated
      std::string(5u << 20, 'x'),                                  // too large
  };
  // Incremented before use, giving stamp-11 to stamp-14. Each round needs a new stamp, since an
  // unchanged one would use the cached icon and not ask for /bad.png.
  int stamp = 10;
  for (const std::string& body : icons) {
    server.route("/bad.png", ScriptedResponse::ok(body));
    serveAlert("stamp-" + std::to_string(++stamp), "air.com.maker.newgame", "air.com.maker.outnow", "/bad.png");
    auto h = launch(dir.path());
    Value file = h->fileObject();
    // The new stamp's ids are taken; the icon stays the one before.
    EXPECT_EQ(file.get("timeString"), Value("stamp-" + std::to_string(stamp)));
    EXPECT_EQ(file.get("encoded1").toString(), oldIcon);
    auto shownIcon = pictureIn(*h, "outNow_btn");
    ASSERT_TRUE(shownIcon);
    EXPECT_EQ(shownIcon->argb, icon.argb);
  }
}

TEST_F(AlertFlow, ACachedTextThatDoesNotDecodeGivesNoPictureAndTheScreenGoesOn) {
  {
    auto h = launch(dir.path());
    h->toGrid();
    // Both texts are spoiled in different ways: this one has valid characters but too little data,
    // the next has characters outside the Base64 alphabet.
    h->root().st().sharedobj3.set("encoded1", "bm90IGEgcGljdHVyZQ==");  // Base64, far too short
    h->root().st().sharedobj3.set("encoded2", "***");
    // Writes the spoiled texts out, so that the restart below meets them.
    h->root().storeData1();
  }
  // With no alert to be had, the cached texts are the sole source for the pictures.
  server.route(kAlertPath, ScriptedResponse::withStatus(404));
  auto h = launch(dir.path());
  // The two places differ: without an icon the button stays hidden, while the panel below opens
  // with its holder empty.
  EXPECT_FALSE(shown(*h, "outNow_btn"));
  h->toGrid();
  // The panel's rule still holds; it shows with an empty holder, and the grid is set up.
  EXPECT_TRUE(shown(*h, "newGame_panel"));
  EXPECT_FALSE(pictureIn(*h, "newGame_panel.Mc"));
  closeNewGamePanel(*h);
  EXPECT_TRUE(shown(*h, "TotalLevel"));
  // The grid's own text is there, so a picture that fails to decode does not stop the rest of the
  // screen from being set up.
  EXPECT_EQ(textAt(*h, "TotalLevel.L1.Txt"), "1");
}

TEST_F(AlertFlow, StoreIdsFromTheAlertOnlyEverBecomeAQueryValue) {
  // Holds the characters that divide a URL. Encoded, they stay inside the id: "&" becomes %26 and
  // starts no second parameter, and "#" does not cut the address off.
  const std::string hostile = "x&hl=de#frag/../?a=https://evil.example";
  serveAlert("stamp-h", "evil.example/?q=1", hostile);
  auto h = launch(dir.path());
  ASSERT_TRUE(h->tap("outNow_btn"));
  const std::string prefix = "https://play.google.com/store/apps/details?id=";
  ASSERT_FALSE(h->browser.opened().empty());
  // Comparing the whole address shows that the id is encoded once and that nothing follows it.
  EXPECT_EQ(h->browser.opened().back(), prefix + percentEncode(hostile));
}

TEST(UpdatePopUp, ShowsOnlyForANewerVersionNumber) {
  struct Case {
    const char* app;
    std::string file;
    bool shows;
  };
  // Equal versions do not count as newer. A version with two dots is no number on either side, so
  // an app at 1.0.0 shows nothing even against 9.
  const Case cases[] = {
      {"1.0", "<v><New id=\"1.1\"/></v>", true},
      {"1.1", "<v><New id=\"1.0\"/></v>", false},
      {"1.0", "<v><New id=\"1.0\"/></v>", false},
      {"1.0", "<v><New id=\"1.2.3\"/></v>", false},  // two dots: no number
      {"1.0", "this is not xml", false},
      {"1.0.0", "<v><New id=\"9\"/></v>", false},     // the app's own three-part version
  };
  for (const Case& c : cases) {
    // A new server and a new app for each case, so the wait below can ask for exactly one hit and
    // nothing stored carries over.
    HttpTestServer server;
    server.route("/verxml/Vorarevir.xml", ScriptedResponse::ok(c.file));
    ShellHarness h;
    ASSERT_EQ(h.settings.set("remote.base", server.url("")), "");
    // Set before start(), as the version has to be known when the file's answer is judged.
    ASSERT_EQ(h.settings.set("app.version", c.app), "");
    h.start();
    h.frames(shell::ShellRootMc::kSplashFrames + 2);
    ASSERT_TRUE(h.waitUntil([&] { return server.hits("/verxml/Vorarevir.xml") == 1 && h.web.pending() == 0; }));
    // One more frame after the answer, so the pop-up has had its chance to appear before the
    // check, in the cases that expect none as well.
    h.frames(1);
    EXPECT_EQ(shown(h, "UpdatePopupMc"), c.shows) << c.app << " " << c.file;
    if (!c.shows) continue;
    EXPECT_EQ(h.clip("UpdatePopupMc.txt1")->currentFrameLabel(), "english");
    EXPECT_GT(shoot(h, "update-pop-up"), 10);
    ASSERT_TRUE(h.tap("UpdatePopupMc.goStoreBtn"));
    EXPECT_EQ(h.browser.opened().back(), "https://play.google.com/store/apps/details?id=air.com.vorarevir.escape");
    // The close button is still there to tap after the visit to the store: opening the store page
    // does not dismiss the pop-up.
    ASSERT_TRUE(h.tap("UpdatePopupMc.closeBtn"));
    EXPECT_FALSE(shown(h, "UpdatePopupMc"));
  }
}

}  // namespace
}  // namespace vr::test
