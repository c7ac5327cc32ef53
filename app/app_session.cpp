/*
 * Runs a session from start to end: a script is parsed first, setUp() builds the parts in the
 * order they depend on each other and starts the host, and then a script, commands from standard
 * input or the plain frame loop takes control. The parts live together in one struct behind
 * parts_, so the methods that touch the runtime, the loop or the canvas need a setUp() that got
 * far enough to create them. The session passes itself both to the Driver, as the target of
 * commands, and to the FrameLoop, as the receiver of window input, so both routes act on the same
 * runtime. Steps that fail are reported on the error stream and become an exit status.
 */
#include "app/app_session.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/adjustable_clock.h"
#include "app/frame_loop.h"
#include "platform/config/build_settings.h"
#include "platform/display/events.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/graphics/canvas.h"
#include "platform/headless/script_command.h"
#include "platform/json/value_json.h"
#include "platform/net/web_loader.h"
#include "platform/sound/sound_player.h"
#include "platform/storage/data_dir.h"
#include "platform/time/clock.h"
#include "platform/window/sdl_window.h"

namespace vr::app {
namespace {

// Scripts larger than this are surely not scripts.
constexpr std::size_t kMaxScriptBytes = 16u << 20;
// A control line longer than this is refused (and skipped up to its end).
constexpr std::size_t kMaxControlLine = 1u << 20;

// Reads the file in chunks of 64 KiB and gives up as soon as the total passes the limit, so a huge
// file is never held whole. `text` is set only on success; on failure `why` holds the reason. An
// empty file is a success with empty text.
bool readTextFile(const std::string& path, std::string& text, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = std::strerror(errno);
    return false;
  }
  std::ostringstream s;
  char buf[65536];
  // The last chunk is usually short: read() then reports failure although bytes arrived, so
  // gcount() decides whether they are still written. A file of 70000 bytes gives one chunk of
  // 65536 and one of 4464, and the next round ends the loop.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    s.write(buf, in.gcount());
    if (static_cast<std::size_t>(s.tellp()) > kMaxScriptBytes) {
      why = "larger than 16 MiB";
      return false;
    }
  }
  // The loop ends alike at the end of the file and on a device error; only bad() tells them apart.
  if (in.bad()) {
    why = "read error";
    return false;
  }
  text = s.str();
  return true;
}

}  // namespace

// Members are destroyed from the last to the first, so their order is a rule: the clocks stand
// before the runtime and the web loader that read them, and the loop and the context, which hold
// references to other parts, come after those parts and go before them.
struct AppSession::Parts {
  std::optional<config::BuildSettings> settings;
  std::filesystem::path dataDir;
  std::unique_ptr<VirtualClock> virtualClock;
  std::unique_ptr<AdjustableClock> realClock;
  std::unique_ptr<Runtime> runtime;
  // The window goes after the sound player, so the last one out ends SDL.
  std::unique_ptr<window::SdlWindow> window;
  std::unique_ptr<sound::SoundPlayer> sound;
  std::unique_ptr<net::WebLoader> web;
  std::unique_ptr<Canvas> canvas;
  std::unique_ptr<FrameLoop> loop;
  std::unique_ptr<AppContext> context;
  headless::ServiceRegistry services;
  bool started = false;
};

AppSession::AppSession(Options options, AppHost& host, std::FILE* out, std::FILE* err)
    : options_(std::move(options)), host_(host), out_(out), err_(err), parts_(std::make_unique<Parts>()) {}

AppSession::~AppSession() {
  // The host's objects go before the runtime they live in.
  if (parts_ && parts_->started) host_.stop();
}

void AppSession::print(const std::string& text) const {
  std::fputs(text.c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

// Builds the line as one string before writing it, prefix and line end included, and flushes so
// that it shows at once even when the stream is buffered.
void AppSession::printError(const std::string& text) const {
  std::fputs(("vorarevir: " + text + "\n").c_str(), err_);
  std::fflush(err_);
}

// Returns kExitOk, or the status to exit with after printing the reason. An early return leaves
// the later parts null, and parts_->started tells the destructor whether the host has to be
// stopped.
int AppSession::setUp() {
  Parts& p = *parts_;
  // The platform's table comes first and the host's follow, and all of them must be in place
  // before the --set values are assigned, since those may name a key of either.
  std::vector<config::Table> tables = {config::platformSettings()};
  for (config::Table t : host_.settingsTables()) tables.push_back(t);
  try {
    p.settings.emplace(tables);
  } catch (const config::TableError& e) {
    printError(std::string("the build settings are faulty: ") + e.what());
    return kExitFailed;
  }
  // The first refused assignment ends the start with the usage status, before the data folder is
  // opened or a window appears.
  for (const std::string& s : options_.sets) {
    if (std::string why = p.settings->assign(s); !why.empty()) {
      printError(why);
      return kExitUsage;
    }
  }

  std::optional<std::filesystem::path> override;
  if (options_.dataDir) override = *options_.dataDir;
  storage::Result<std::filesystem::path> dir = storage::openDataDir(override);
  if (!dir.ok()) {
    printError("cannot open the data folder: " + dir.status.message);
    return kExitFailed;
  }
  p.dataDir = dir.value;

  // Just one of the two clocks is created. The raw pointer is handed to the runtime and captured
  // by the web loader's callback, while Parts keeps the ownership.
  Clock* clock = nullptr;
  if (options_.headless) {
    p.virtualClock = std::make_unique<VirtualClock>();
    clock = p.virtualClock.get();
  } else {
    p.realClock = std::make_unique<AdjustableClock>();
    clock = p.realClock.get();
  }
  p.runtime = std::make_unique<Runtime>(*clock);
  p.sound = std::make_unique<sound::SoundPlayer>(
      sound::SoundBank::builtIn(), options_.headless ? sound::SoundPlayer::Output::Silent : sound::SoundPlayer::Output::Device);
  p.web = std::make_unique<net::WebLoader>([clock] { return clock->monotonicMs(); });
  p.canvas = std::make_unique<Canvas>(Stage::kWidth, Stage::kHeight);

  if (!options_.headless) {
    window::WindowOptions wo;
    wo.title = p.settings->text("window.title");
    wo.width = static_cast<int>(p.settings->integer("window.width"));
    wo.height = static_cast<int>(p.settings->integer("window.height"));
    std::string why;
    p.window = window::SdlWindow::open(wo, why);
    if (!p.window) {
      printError(why + " (--headless runs without a window)");
      return kExitFailed;
    }
  }
  int netWait = static_cast<int>(p.settings->integer("headless.net.wait.ms"));
  // The window pointer is null in a headless run. The loop gets references to the parts, so none
  // of them may be replaced once it exists.
  p.loop = std::make_unique<FrameLoop>(*p.runtime, *p.web, *p.canvas, p.window.get(), this, netWait);

  p.context = std::make_unique<AppContext>(
      AppContext{*p.settings, *p.runtime, *p.sound, *p.web, p.dataDir, options_.headless,
                 [this](const std::string& line) { printError(line); }});
  // `started` is set even when start() returns an error, so that the destructor still calls stop()
  // and the host can take down what it had built by then.
  std::string why = host_.start(*p.context);
  p.started = true;
  if (!why.empty()) {
    printError("cannot start: " + why);
    return kExitFailed;
  }
  host_.registerServices(p.services);
  return kExitOk;
}

// The statuses keep two kinds of failure apart: an unreadable or faulty script gives 2 before
// setUp() runs, while a command that fails during the run gives 1.
int AppSession::run() {
  // A script is read and checked before anything starts, so a typing error costs
  // nothing.
  headless::ParsedScript script;
  if (options_.script) {
    std::string text, why;
    if (!readTextFile(*options_.script, text, why)) {
      printError("cannot read the script " + *options_.script + ": " + why);
      return kExitUsage;
    }
    script = headless::parseScript(text);
    if (!script.ok()) {
      for (const std::string& e : script.errors) printError(*options_.script + ": " + e);
      return kExitUsage;
    }
  }
  if (int status = setUp(); status != kExitOk) return status;

  FrameLoop& loop = *parts_->loop;
  // The first frame: the host's start-up scripts have run; show what they built.
  if (!options_.headless) loop.pass(0);

  int status = kExitOk;
  if (options_.script) {
    headless::Driver driver(*this);
    bool quit = false;
    for (const headless::Command& c : script.commands) {
      // The loop may have been stopped during the previous command, for example by a closed
      // window; the remaining commands are then dropped without an error.
      if (loop.stopped()) break;
      headless::StepResult r = driver.run(c);
      if (!r.output.empty()) print(r.output);
      if (!r.ok) {
        printError(*options_.script + ": " + r.error);
        status = kExitFailed;
        // A failed step also sets `quit`, so that a windowed run ends with status 1 instead of
        // passing to the player, whose loop would replace the status with 0.
        quit = true;
        break;
      }
      if (r.quit) {
        quit = true;
        break;
      }
    }
    // A script that runs out without quit leaves the window to the player; a headless run simply
    // ends. If the loop has already stopped, playByHand() returns at once.
    if (!quit && !options_.headless) status = playByHand();
  } else if (options_.control) {
    status = runControl();
  } else if (!options_.headless) {
    status = playByHand();
  }
  // The host is stopped while the runtime still exists, and clearing `started` keeps the
  // destructor from stopping it a second time.
  host_.stop();
  parts_->started = false;
  return status;
}

int AppSession::playByHand() {
  FrameLoop& loop = *parts_->loop;
  while (!loop.stopped()) loop.pass();
  return kExitOk;
}

// Builds one JSON object on one line; output, error and quit appear only when they apply. A ping
// to the demo service gives {"ok":true,"output":"pong"}.
std::string AppSession::controlReply(const headless::StepResult& r) const {
  std::string reply = std::string("{\"ok\":") + (r.ok ? "true" : "false");
  if (!r.output.empty()) reply += ",\"output\":" + jsonString(r.output);
  if (!r.ok) reply += ",\"error\":" + jsonString(r.error);
  if (r.quit) reply += ",\"quit\":true";
  return reply + "}";
}

// Takes what standard input has ready, without waiting, into whole lines.
void AppSession::readControlInput() {
  while (!controlEof_) {
    pollfd p{0, POLLIN, 0};
    // A timeout of 0 makes poll() return at once, so a frame is never held up waiting for input;
    // read() is called only when there is something to take or the stream has ended.
    if (::poll(&p, 1, 0) <= 0) return;
    char buf[4096];
    ssize_t n = ::read(0, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // The end of the input and a read error are treated alike: text left without a line end
    // becomes the last line, and controlEof_ keeps later calls from touching the stream again. The
    // clear() is needed because a moved-from string has no defined content.
    if (n <= 0) {
      controlEof_ = true;
      if (!controlBuffer_.empty()) controlLines_.push_back(std::move(controlBuffer_));
      controlBuffer_.clear();
      return;
    }
    controlBuffer_.append(buf, static_cast<std::size_t>(n));
    std::size_t nl;
    // One read may hold several lines or part of one. With "idle\nfra" in the buffer, "idle" is
    // queued and "fra" waits for the next read.
    while ((nl = controlBuffer_.find('\n')) != std::string::npos) {
      controlLines_.push_back(controlBuffer_.substr(0, nl));
      controlBuffer_.erase(0, nl + 1);
    }
    if (controlBuffer_.size() > kMaxControlLine) {
      controlLines_.push_back("# a line longer than 1 MiB");
      controlBuffer_.clear();
    }
  }
}

int AppSession::runControl() {
  FrameLoop& loop = *parts_->loop;
  headless::Driver driver(*this);
  int lineNumber = 0;
  // Every line gets exactly one reply, even one that holds no command, so the sender can match
  // replies to lines by counting. The result tells whether the session should end.
  auto execute = [&](const std::string& line) -> bool {
    ++lineNumber;
    headless::ParsedLine parsed = headless::parseLine(line, lineNumber);
    headless::StepResult r;
    if (parsed.kind == headless::ParsedLine::Kind::Error) {
      r.ok = false;
      r.error = parsed.error;
    } else if (parsed.kind == headless::ParsedLine::Kind::Command) {
      r = driver.run(parsed.command);
    }
    print(controlReply(r));
    return r.quit;
  };

  if (options_.headless) {
    // Virtual time stands still between commands, so reading may wait.
    std::string line;
    char buf[4096];
    while (!loop.stopped()) {
      std::size_t nl;
      // Blocks until the buffer holds a whole line. On the end of the input or an error the inner
      // loop breaks with `nl` still npos, which the next test takes as the sign to run the
      // unfinished rest and leave.
      while ((nl = controlBuffer_.find('\n')) == std::string::npos) {
        ssize_t n = ::read(0, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        controlBuffer_.append(buf, static_cast<std::size_t>(n));
      }
      if (nl == std::string::npos) {
        if (!controlBuffer_.empty()) execute(controlBuffer_);
        break;
      }
      line = controlBuffer_.substr(0, nl);
      controlBuffer_.erase(0, nl + 1);
      if (execute(line)) break;
    }
    // A failed command is told in its own reply and does not change the exit status here.
    return kExitOk;
  }

  // In a window the loop keeps running; lines are read between passes.
  loop.setPassHook([this] { readControlInput(); });
  while (!loop.stopped()) {
    if (!controlLines_.empty()) {
      // The text is moved out first because pop_front() destroys the element it came from.
      std::string line = std::move(controlLines_.front());
      controlLines_.pop_front();
      if (execute(line)) break;
      continue;
    }
    loop.pass();
  }
  // The hook captures this session, so it is taken off once commands are no longer read.
  loop.setPassHook({});
  return kExitOk;
}

// ---- input from the window ----

void AppSession::pointerDown(Point p) { parts_->runtime->stage().pointerDown(p); }
void AppSession::pointerMove(Point p) { parts_->runtime->stage().pointerMove(p); }
void AppSession::pointerUp(Point p) { parts_->runtime->stage().pointerUp(p); }
void AppSession::pointerLeave() { parts_->runtime->stage().pointerLeave(); }
void AppSession::backKey() { parts_->runtime->stage().keyDown(keys::kBack); }
void AppSession::enterKey() { parts_->runtime->stage().keyDown(keys::kEnter, 13); }
void AppSession::backspaceKey() { parts_->runtime->stage().keyDown(keys::kBackspace, 8); }
void AppSession::textInput(const std::string& utf8) { parts_->runtime->stage().textInput(utf8); }
void AppSession::deactivate() { parts_->runtime->lifecycle().deactivate(); }
void AppSession::activate() { parts_->runtime->lifecycle().activate(); }
// The desktop ends the app: it passes through the background first, where the hosted
// game's record reaches the file, as on a phone. (The script command quit and the end
// of --control's input end a run without this.)
void AppSession::quit() { parts_->runtime->lifecycle().terminate(); }

// ---- the driver's view ----

Runtime& AppSession::runtime() { return *parts_->runtime; }
DisplayObject* AppSession::root() { return host_.root(); }
void AppSession::runFor(double ms) { parts_->loop->runFor(ms); }
void AppSession::runFrames(int frames) { parts_->loop->runFrames(frames); }

// Only the clock made by setUp() is non-null, so one of the two lines acts. With the real clock,
// 60 seconds add 60000 ms to the wall time and leave the monotonic time, which the web loader
// reads, as it was.
void AppSession::moveWallClock(double seconds) {
  if (parts_->virtualClock) parts_->virtualClock->moveWall(seconds);
  if (parts_->realClock) parts_->realClock->moveWall(seconds);
}

void AppSession::userIdle() {
  // The notice the platform sends once the idle threshold has passed without input:
  // the life cycle is told that time far beyond the threshold has passed.
  parts_->runtime->lifecycle().tick(std::numeric_limits<double>::max());
}

// Draws first, so the picture shows the state after the last command even when no frame has passed
// since. `error` is set only on failure.
bool AppSession::saveShot(const std::string& path, std::string& error) {
  parts_->loop->draw();
  if (!parts_->canvas->savePng(path)) {
    error = "cannot write the file";
    return false;
  }
  return true;
}

Value AppSession::settingsObject() { return host_.settingsObject(); }
const headless::ServiceRegistry& AppSession::services() { return parts_->services; }

}  // namespace vr::app
