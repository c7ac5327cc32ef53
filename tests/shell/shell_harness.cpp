/*
 * Runs the real shell inside the test process, with recording services, a clock the tests move and
 * a data folder per harness. A test builds the harness, may change settings, calls start, then
 * drives the shell through taps, frames and waits, which also poll the web client so that loads
 * can move on. Instances are looked up by path from the shell's root, so the lookups need a
 * started app. What the shell has stored is read back from its file rather than from memory.
 */
#include "tests/shell/shell_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/amf3/amf3.h"
#include "platform/display/path_lookup.h"
#include "platform/display/stage.h"
#include "shell/config/shell_settings.h"
#include "shell/grid/grid_rules.h"
#include "tests/fixtures/shell_fixture_game/fixture_game.h"

namespace vr::test {

ScratchDir::ScratchDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vr-shell-XXXXXX").string();
  // mkdtemp makes the folder and writes its unique name over the X's in tmpl's own buffer, so
  // tests running side by side do not share data. Without a folder no test could go on, hence the
  // abort.
  if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
  path_ = tmpl;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The overload with an error code does not throw on a failed removal, which a destructor must
  // not let out; a folder that cannot be removed is left behind.
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path fixturePackagesDir() { return std::filesystem::path(VR_SHELL_FIXTURE_DIR) / "packages"; }
std::filesystem::path fixtureBigPackage() { return std::filesystem::path(VR_SHELL_FIXTURE_DIR) / "big/Game7.vrpk"; }

// A file that cannot be opened gives an empty vector, the same as an empty file; fileObject relies
// on that.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// With a given folder the caller owns it and it outlives the harness, which is how tests play a
// second start. Without one the harness makes a scratch folder and removes it at its end. Settings
// made here can still be overridden before start.
ShellHarness::ShellHarness(std::optional<std::filesystem::path> dataDir)
    : settings({config::platformSettings(), shell::shellSettings()}) {
  if (dataDir) {
    dataDir_ = *dataDir;
  } else {
    scratch_ = std::make_unique<ScratchDir>();
    dataDir_ = scratch_->path();
  }
  registerFixtureGameClasses(packageClasses);
  EXPECT_EQ(settings.set("packages.dir", fixturePackagesDir().string()), "");
  // No test reaches past this machine: remote games fail at once unless a test serves them.
  EXPECT_EQ(settings.set("remote.base", "http://127.0.0.1:9"), "");
}

// The app holds pointers to the harness's settings, sound, browser and web client, so it is
// stopped and destroyed here, while those members still exist. A harness that was never started
// has no app to stop.
ShellHarness::~ShellHarness() {
  if (app_) app_->stop();
  app_.reset();
}

void ShellHarness::start() {
  shell::ShellContext context;
  context.settings = &settings;
  context.storage = storage::PrivateStorage(dataDir_);
  context.sound = &sound;
  context.browser = &browser;
  context.web = &web;
  context.services = services.services();
  context.programDir = std::filesystem::path(VR_SHELL_FIXTURE_DIR);
  context.packageClasses = &packageClasses;
  // These callbacks capture this, so the harness must stay where it is while the app runs.
  context.exitApp = [this] { exitRequested = true; };
  context.reportError = [this](const std::string& line) { errorLines.push_back(line); };
  app_ = std::make_unique<shell::ShellApp>(std::move(context));
  std::string error = app_->start(runtime);
  // A fatal assert in a helper leaves just this function; the calling test goes on unless it
  // checks for failure itself.
  ASSERT_EQ(error, "");
}

shell::ShellRootMc& ShellHarness::root() { return *app_->root(); }

DisplayObject* ShellHarness::find(std::string_view path) { return findByPath(root(), path); }

// Gives null for a missing instance and for one that is not a clip.
MovieClip* ShellHarness::clip(std::string_view path) {
  DisplayObject* o = find(path);
  return o != nullptr ? o->asClip() : nullptr;
}

// Presses and releases at the centre of the bounds: a box at x 10 with width 40 is hit at x 30.
// The stage decides what receives the pointer, so something lying on top can take the tap while
// this still returns true. No frames run here; a test that needs animation calls frames or wait
// afterwards.
bool ShellHarness::tap(std::string_view path) {
  DisplayObject* o = find(path);
  if (o == nullptr) {
    ADD_FAILURE() << "no instance at " << path;
    return false;
  }
  if (!o->displayed()) {
    ADD_FAILURE() << path << " is not displayed";
    return false;
  }
  Rect b = o->getBounds();
  Point centre{b.x + b.w / 2, b.y + b.h / 2};
  runtime.stage().pointerMove(centre);
  runtime.stage().pointerDown(centre);
  runtime.stage().pointerUp(centre);
  web.poll(0);
  return true;
}

// Steps one frame at a time so that web results are handed over between frames and not after the
// whole run.
void ShellHarness::frames(int n) {
  for (int i = 0; i < n; ++i) {
    runtime.runFrames(1);
    web.poll(0);
  }
}

void ShellHarness::wait(double ms) {
  double end = clock.monotonicMs() + ms;
  while (clock.monotonicMs() < end) {
    web.poll(web.pending() > 0 ? 2 : 0);
    // The last step is cut to what is left, so the clock does not run past the end: 100 ms is two
    // steps of about 41.7 and one of about 16.7.
    runtime.advance(std::min(1000.0 / 24, end - clock.monotonicMs()));
  }
  web.poll(0);
}

// Two limits apply: virtual time for the shell's own pace, and 20 real seconds so that a transfer
// that never ends cannot hang the run. The condition is tested before the limits, so one that
// already holds runs no frame, and one met on the last frame still counts.
bool ShellHarness::waitUntil(const std::function<bool()>& done, double maxVirtualMs) {
  auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  double end = clock.monotonicMs() + maxVirtualMs;
  while (!done()) {
    if (clock.monotonicMs() >= end || std::chrono::steady_clock::now() > realEnd) return false;
    web.poll(web.pending() > 0 ? 2 : 0);
    runtime.runFrames(1);
  }
  return true;
}

void ShellHarness::toGrid(int tile) {
  frames(shell::ShellRootMc::kSplashFrames + 2);
  ASSERT_EQ(root().currentLabel(), "title");
  ASSERT_TRUE(tap("title_btn"));
  // A folder with a confirmed language goes straight from the title to the grid, and tile is then
  // ignored.
  if (root().currentLabel() == "lang") {
    ASSERT_TRUE(tap("StartLanguagePanelMc.l" + std::to_string(tile)));
    ASSERT_TRUE(tap("Titlecontinue"));
  }
  ASSERT_EQ(root().currentLabel(), "gameselection");
}

// Tries the fixed path first, then looks for gameMc under MC1's first child. An engine that exists
// but is not displayed does not count.
bool ShellHarness::gameOnScreen() {
  MovieClip* engine = clip("MC1.GameRootMc.gameMc");
  if (engine == nullptr) {
    // The root's instance name is its own: find the engine below MC1 by name.
    MovieClip* holder = clip("MC1");
    if (holder == nullptr || holder->numChildren() == 0) return false;
    auto* root = holder->getChildAt(0)->asContainer();
    engine = root != nullptr ? root->findClip("gameMc").get() : nullptr;
  }
  return engine != nullptr && engine->displayed();
}

bool ShellHarness::openGame(int n) {
  // With eight tiles a page, 8 gives page 1, 9 gives page 2 and 101 gives page 13. The integer
  // division needs n counted from 1.
  int page = (n - 1) / shell::kTilesPerPage + 1;
  while (root().grid().Fframe() < page) {
    if (!tap("nextBtn")) return false;
  }
  while (root().grid().Fframe() > page) {
    if (!tap("prevBtn")) return false;
  }
  if (!tap("TotalLevel.L" + std::to_string(n))) return false;
  return waitUntil([this] { return gameOnScreen(); });
}

// Decodes the file afresh on each call, so changes the shell has not written yet do not show. A
// missing, empty or undecodable file gives a default Value.
Value ShellHarness::fileObject() const {
  std::vector<std::uint8_t> bytes = readBytes(dataDir_ / "Vorarevir.conf");
  if (bytes.empty()) return Value();
  std::optional<Value> v = amf3::decode(bytes);
  return v ? *v : Value();
}

}  // namespace vr::test
