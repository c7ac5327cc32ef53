// Opening games: shipped packages after the loading animation, remote packages from a
// real HTTP server on 127.0.0.1 with the percentage bar, failed loads with the error
// text (a remote one's, or the damaged files' of a shipped one), the line on the error
// output that says why, and a retry that succeeds, and packages that are not sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "platform/package/package_file.h"
#include "tests/fixtures/shell_fixture_game/fixture_game.h"
#include "tests/net/http_test_server.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {
namespace {

std::string packageText(int n) {
  std::vector<std::uint8_t> bytes = readBytes(fixturePackagesDir() / ("Game" + std::to_string(n) + ".vrpk"));
  return std::string(bytes.begin(), bytes.end());
}

// The body of the fixture package of game n, to make packages of other kinds from.
std::string fixtureBody(int n) {
  std::vector<std::uint8_t> bytes = readBytes(fixturePackagesDir() / ("Game" + std::to_string(n) + ".vrpk"));
  auto file = package::readPackage(bytes, n);
  return file ? file->body : std::string();
}

std::string packageOf(int n, const std::string& body) {
  auto bytes = package::writePackage(n, body);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class Loading : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(h.settings.set("remote.base", server.url("")), "");
    ASSERT_EQ(h.settings.set("load.stall.ms", "2000"), "");
    h.start();
    h.toGrid();
  }

  bool retryShown() {
    DisplayObject* retry = h.find("refresBtn");
    return retry != nullptr && retry->visible();
  }
  // Taps tile n (on its page) and waits for the error text and the retry button: the
  // damaged files' text for a shipped game, the connection's for a remote one. One
  // line on the error output names the package and why it failed.
  void expectFailure(int n) {
    int writes = h.writes();
    std::size_t lines = h.errorLines.size();
    while (h.root().grid().Fframe() < (n - 1) / 8 + 1) ASSERT_TRUE(h.tap("nextBtn"));
    ASSERT_TRUE(h.tap("TotalLevel.L" + std::to_string(n)));
    ASSERT_TRUE(h.waitUntil([&] { return retryShown(); })) << "no error for game " << n;
    const bool shipped = n <= 3;
    EXPECT_EQ(h.find("txtInfo1")->visible(), !shipped);
    EXPECT_EQ(h.find("txtDamaged")->visible(), shipped);
    EXPECT_FALSE(h.find("loadTxt")->visible());
    const std::string address = h.root().grid().urlstr();
    EXPECT_FALSE(address.empty());
    ASSERT_EQ(h.errorLines.size(), lines + 1);
    EXPECT_EQ(h.errorLines.back(),
              "cannot load the game package " + address + ": " + h.root().packageHost().loader()->lastError());
    EXPECT_FALSE(h.gameOnScreen());
    EXPECT_EQ(h.clip("MC1")->numChildren(), 0);
    EXPECT_EQ(h.root().st().ssst, n);
    EXPECT_EQ(h.writes(), writes) << "a failed load wrote the settings file";
  }
  // Taps retry and waits for the game's start screen.
  void expectRetryLoads() {
    ASSERT_TRUE(h.tap("refresBtn"));
    EXPECT_FALSE(h.find("refresBtn")->visible());
    EXPECT_FALSE(h.find("txtInfo1")->visible());
    EXPECT_FALSE(h.find("txtDamaged")->visible());
    EXPECT_TRUE(h.find("loadTxt")->visible());
    ASSERT_TRUE(h.waitUntil([&] { return h.gameOnScreen(); })) << h.root().packageHost().loader()->lastError();
  }

  HttpTestServer server;
  ShellHarness h;
};

TEST_F(Loading, AShippedGameShowsTheWholeAnimationAndLoadsOnItsFrame102) {
  ASSERT_TRUE(h.tap("TotalLevel.L3"));
  EXPECT_EQ(h.root().currentFrame(), 4);
  MovieClip* animation = h.clip("LoaderBar1");
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(animation->visible());
  EXPECT_FALSE(h.find("LoaderBar")->visible());
  // Nothing is read before frame 102 of the animation.
  ASSERT_TRUE(h.waitUntil([&] { return animation->currentFrame() >= 101; }));
  EXPECT_EQ(animation->currentFrame(), 101);
  EXPECT_EQ(h.clip("MC1")->numChildren(), 0);
  EXPECT_FALSE(h.root().packageHost().loader()->loading());
  ASSERT_TRUE(h.waitUntil([&] { return h.gameOnScreen(); }));
  EXPECT_GE(animation->currentFrame(), 102);
  // The animation runs on to frame 131 and hides itself.
  ASSERT_TRUE(h.waitUntil([&] { return !animation->visible(); }));
  EXPECT_EQ(animation->currentFrame(), 131);

  // The hand-over: the options carry ycon, the language, the loading event.
  auto* root = dynamic_cast<FixtureGameRootMc*>(h.root().packageHost().MainRefMc().get());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->accesses, 1);
  EXPECT_EQ(root->obj.get("ycon"), Value(true));
  EXPECT_EQ(root->languge, "english");
  EXPECT_TRUE(root->obj.sameAs(h.root().packageHost().obj()));
  ASSERT_EQ(h.services.analytics.count("Vorarevir-Levelloading"), 1);
  EXPECT_EQ(h.services.analytics.events.back(),
            (services::RecordingAnalytics::Event{"Vorarevir-Levelloading", "Level3", "LevelNum3", 3}));
}

TEST_F(Loading, ARemoteGameLoadsFromTheStorageAddressWithTheBar) {
  server.route("/Vorarevir/assets/Game4.vrpk", ScriptedResponse::ok(packageText(4)));
  ASSERT_TRUE(h.tap("TotalLevel.L4"));
  EXPECT_FALSE(h.find("LoaderBar1")->visible());
  EXPECT_TRUE(h.find("LoaderBar")->visible());
  ASSERT_TRUE(h.waitUntil([&] { return h.gameOnScreen(); })) << h.root().packageHost().loader()->lastError();
  EXPECT_EQ(server.hits("/Vorarevir/assets/Game4.vrpk"), 1);
  EXPECT_EQ(h.clip("LoaderBar")->currentFrame(), 100);
  EXPECT_FALSE(h.find("LoaderBar")->visible());
}

TEST_F(Loading, ASlowLoadMovesTheBarAndAnUnknownTotalFillsIt) {
  ScriptedResponse slow = ScriptedResponse::ok(packageText(5));
  slow.chunkBytes = 400;
  slow.chunkDelayMs = 20;
  server.route("/Vorarevir/assets/Game5.vrpk", slow);
  ASSERT_TRUE(h.tap("TotalLevel.L5"));
  std::set<int> framesSeen;
  ASSERT_TRUE(h.waitUntil([&] {
    framesSeen.insert(h.clip("LoaderBar")->currentFrame());
    return h.gameOnScreen();
  }));
  EXPECT_GE(framesSeen.size(), 4u) << "the bar did not move";
  h.root().MainMenu();

  // Without a length the total is 0: the first bytes fill the bar, which hides.
  ScriptedResponse unknown = ScriptedResponse::ok(packageText(6));
  unknown.framing = ScriptedResponse::Framing::Chunked;
  unknown.chunkBytes = 500;
  unknown.chunkDelayMs = 10;
  server.route("/Vorarevir/assets/Game6.vrpk", unknown);
  ASSERT_TRUE(h.tap("TotalLevel.L6"));
  EXPECT_EQ(h.clip("LoaderBar")->currentFrame(), 1);
  ASSERT_TRUE(h.waitUntil([&] { return !h.find("LoaderBar")->visible() || h.gameOnScreen(); }));
  EXPECT_EQ(h.clip("LoaderBar")->currentFrame(), 100);
  ASSERT_TRUE(h.waitUntil([&] { return h.gameOnScreen(); }));
}

TEST_F(Loading, FailedTransfersShowTheErrorAndARetrySucceeds) {
  struct Case {
    const char* what;
    ScriptedResponse failing;
  };
  ScriptedResponse drop = ScriptedResponse::ok(packageText(4));
  drop.dropAfterBytes = 1000;
  ScriptedResponse stall = ScriptedResponse::ok(packageText(4));
  stall.stallAfterBytes = 1000;
  std::vector<Case> cases = {{"404", ScriptedResponse::withStatus(404, "not here")},
                             {"500", ScriptedResponse::withStatus(500, "broken")},
                             {"dropped", drop},
                             {"stalled", stall}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.route("/Vorarevir/assets/Game4.vrpk", c.failing);
    expectFailure(4);
    server.route("/Vorarevir/assets/Game4.vrpk", ScriptedResponse::ok(packageText(4)));
    expectRetryLoads();
    h.root().MainMenu();
    ASSERT_EQ(h.root().currentLabel(), "gameselection");
  }
}

TEST_F(Loading, AStalledTransferFailsAfterTheStallTimeNotBefore) {
  ScriptedResponse stall = ScriptedResponse::ok(packageText(4));
  stall.stallAfterBytes = 10;
  server.route("/Vorarevir/assets/Game4.vrpk", stall);
  ASSERT_TRUE(h.tap("TotalLevel.L4"));
  // Let the first bytes arrive, then virtual time runs without any more.
  ASSERT_TRUE(h.waitUntil([&] { return server.hits("/Vorarevir/assets/Game4.vrpk") == 1; }));
  h.wait(1500);
  EXPECT_FALSE(retryShown());
  ASSERT_TRUE(h.waitUntil([&] { return retryShown(); }, 5000));
}

// A server that trickles a byte at a time never stalls; the load still fails within
// the limit set (the whole time, or the low speed over its span) and retry loads.
TEST_F(Loading, ATricklingServerEndsOnTheRetryPathWithinTheLimit) {
  ScriptedResponse trickle = ScriptedResponse::ok(packageText(4));
  trickle.chunkBytes = 1;
  trickle.chunkDelayMs = 5;
  const struct {
    const char* what;
    std::vector<std::pair<const char*, const char*>> settings;
    double limitMs;
    const char* error;
  } cases[] = {
      {"time limit",
       {{"load.time.limit.ms", "20000"}, {"load.low.speed.bytes", "0"}},
       20000,
       "The load did not finish within 20 seconds"},
      {"low speed",
       {{"load.time.limit.ms", "300000"}, {"load.low.speed.bytes", "1024"}, {"load.low.speed.ms", "10000"}},
       10000,
       "The file arrived slower than 1024 bytes a second for 10 seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(h.settings.set("load.stall.ms", "600000"), "");  // bytes keep coming: this never fires
    for (const auto& [name, value] : c.settings) ASSERT_EQ(h.settings.set(name, value), "");
    server.route("/Vorarevir/assets/Game4.vrpk", trickle);
    const double tapped = h.clock.monotonicMs();
    expectFailure(4);
    const double failedAfter = h.clock.monotonicMs() - tapped;
    EXPECT_GE(failedAfter, c.limitMs);
    EXPECT_LT(failedAfter, c.limitMs + 500);
    EXPECT_NE(h.root().packageHost().loader()->lastError().find(c.error), std::string::npos) << h.root().packageHost().loader()->lastError();
    server.route("/Vorarevir/assets/Game4.vrpk", ScriptedResponse::ok(packageText(4)));
    expectRetryLoads();
    h.root().MainMenu();
  }
}

TEST_F(Loading, PackagesThatAreNotSoundFailLikeAFailedLoad) {
  std::string body = fixtureBody(4);
  ASSERT_FALSE(body.empty());
  std::string good = packageText(4);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a package", "<html>hello</html>"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"another game", packageText(5)},
      {"unknown class", packageOf(4, replaced(body, "FixtureGameMc", "NoSuchClassMc"))},
      {"no root", packageOf(4, replaced(body, "\"GameRootMc\"", "\"OtherRootMc\""))},
      {"root not a game", packageOf(4, replaced(body, "\"class\":\"FixtureGameRootMc\",", ""))},
      {"no engine clip", packageOf(4, replaced(body, "\"name\":\"gameMc\"", "\"name\":\"otherMc\""))},
      {"bad symbols", packageOf(4, replaced(body, "\"frames\":3", "\"frames\":-3"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.route("/Vorarevir/assets/Game4.vrpk", ScriptedResponse::ok(c.bytes));
    expectFailure(4);
    EXPECT_FALSE(h.root().packageHost().loader()->lastError().empty());
    server.route("/Vorarevir/assets/Game4.vrpk", ScriptedResponse::ok(good));
    expectRetryLoads();
    h.root().MainMenu();
  }
}

TEST_F(Loading, APackageOverTheSizeLimitFails) {
  ASSERT_EQ(h.settings.set("load.max.bytes", "2048"), "");
  server.route("/Vorarevir/assets/Game4.vrpk", ScriptedResponse::ok(packageText(4)));
  expectFailure(4);
  ASSERT_EQ(h.settings.set("load.max.bytes", "67108864"), "");
  // The limit is taken on each entry to the game host: back and in again.
  h.root().MainMenu();
  ASSERT_TRUE(h.tap("TotalLevel.L4"));
  ASSERT_TRUE(h.waitUntil([&] { return h.gameOnScreen(); }));
}

// A package of the app's own files that cannot be read says so: the game's files are
// damaged (no connection mends them), and the error output says which file and why.
// Once the file is whole, retry loads it.
TEST_F(Loading, AShippedPackageThatCannotBeReadSaysTheGamesFilesAreDamaged) {
  std::string good = packageText(2);
  std::string otherFormat = good;
  otherFormat[8] = '\x09';  // the format version
  const struct {
    const char* what;
    std::optional<std::string> bytes;
    const char* why;
  } cases[] = {
      {"missing", std::nullopt, "The file cannot be opened (No such file or directory)."},
      {"empty", "", "The package file is empty."},
      {"truncated", good.substr(0, good.size() / 2), "The package declares"},
      {"not a package", "<html><body>Hello, there.</body></html>", "The file is not a game package."},
      {"another format", otherFormat, "The package has format version 9"},
  };
  ScratchDir shipped;
  ASSERT_EQ(h.settings.set("packages.dir", shipped.path().string()), "");
  const std::filesystem::path file = shipped.path() / "Game2.vrpk";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(file);
    if (c.bytes) std::ofstream(file, std::ios::binary) << *c.bytes;
    expectFailure(2);
    EXPECT_NE(h.errorLines.back().find(file.string() + ": " + c.why), std::string::npos) << h.errorLines.back();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << good;
    expectRetryLoads();
    h.root().MainMenu();
  }
}

// A redirect that is not followed says why on the error output; the player reads the
// remote game's usual text.
TEST_F(Loading, ARefusedRedirectSaysWhyOnTheErrorOutput) {
  HttpTestServer other;
  const struct {
    const char* what;
    ScriptedResponse redirect;
    const char* why;
  } cases[] = {
      {"another host", ScriptedResponse::redirect(302, "http://localhost:" + std::to_string(other.port()) + "/Game4.vrpk"),
       "The server redirected to another host (localhost)"},
      {"too many", ScriptedResponse::redirect(302, "/Vorarevir/assets/Game4.vrpk"), "redirected more than 5 times"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.route("/Vorarevir/assets/Game4.vrpk", c.redirect);
    expectFailure(4);
    EXPECT_NE(h.errorLines.back().find(c.why), std::string::npos) << h.errorLines.back();
    EXPECT_EQ(other.hits("/Game4.vrpk"), 0);
    server.route("/Vorarevir/assets/Game4.vrpk", ScriptedResponse::ok(packageText(4)));
    expectRetryLoads();
    h.root().MainMenu();
  }
}

TEST_F(Loading, EachEntryGetsANewLoaderAndOptionsObject) {
  ASSERT_TRUE(h.openGame(1));
  Value first = h.root().packageHost().obj();
  h.root().MainMenu();
  ASSERT_TRUE(h.openGame(2));
  EXPECT_FALSE(h.root().packageHost().obj().sameAs(first));
  EXPECT_EQ(h.root().packageHost().obj().get("ycon"), Value(true));
}

TEST_F(Loading, TheBarFrameFollowsTheBytes) {
  // The progress listener on its own, as the loader calls it.
  server.route("/Vorarevir/assets/Game4.vrpk", ScriptedResponse::withStatus(404));
  ASSERT_TRUE(h.tap("TotalLevel.L4"));
  MovieClip* bar = h.clip("LoaderBar");
  h.root().packageHost().progressListener(37000, 100000);
  EXPECT_EQ(bar->currentFrame(), 37);
  h.root().packageHost().progressListener(500, 100000);
  EXPECT_EQ(bar->currentFrame(), 1);
  h.root().packageHost().progressListener(100000, 100000);
  EXPECT_EQ(bar->currentFrame(), 100);
  EXPECT_FALSE(bar->visible());
}

}  // namespace
}  // namespace vr::test
