// The real program played at random, as a careless player would: taps on whatever is
// shown, drags from anything to anything, the back key, waits, going idle and to the
// background, the wall clock moved by a day, the program killed at once. Whatever the
// sequence, the program answers every command, never crashes (sanitizer builds report
// any memory fault or undefined behaviour), and the settings file it leaves always
// reads back. When a tap quits the app (the exit panel) or it was killed, it is
// started again on the same data.
//
// Seeded, so a failure names the seed and the last commands that led to it.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/script_player.h"

namespace vr::e2e {
namespace {

using nlohmann::json;

constexpr int kReplyTimeoutMs = 60000;

// The paths a script can name of what is shown, read from the `tree` listing (two
// spaces of indent a level): a chain of named, visible instances from the root, or,
// below an instance without a name (a game package's root), "*." and the names after
// it, which names the first such instance shown.
std::vector<std::string> shownPaths(const std::string& tree) {
  struct Level {
    std::size_t depth;
    std::string name;
    bool shown;  // visible, and so are its parents
  };
  std::vector<Level> chain;  // the root, then the line's parents
  std::vector<std::string> paths;
  std::istringstream lines(tree);
  for (std::string line; std::getline(lines, line);) {
    std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    std::size_t depth = indent / 2;
    std::string name = line.substr(indent, line.find(' ', indent) - indent);
    std::string head = line.substr(0, line.find('"'));  // a text may hold anything
    while (!chain.empty() && chain.back().depth >= depth) chain.pop_back();
    bool shown = depth >= 1 && (depth == 1 || (!chain.empty() && chain.back().shown)) &&
                 head.find("(hidden)") == std::string::npos;
    chain.push_back({depth, name, shown});
    if (!shown || name == "(unnamed)") continue;
    std::size_t from = 1;
    for (std::size_t i = 1; i < chain.size(); ++i)
      if (chain[i].name == "(unnamed)") from = i + 1;
    std::string path = from > 1 ? "*." : "";
    for (std::size_t i = from; i < chain.size(); ++i) path += (i > from ? "." : "") + chain[i].name;
    paths.push_back(path);
  }
  return paths;
}

class RandomPlayer {
 public:
  RandomPlayer(ScriptPlayer& player, unsigned seed) : player_(player), random_(seed) {}

  // Plays `steps` random commands; empty when all went well, else what went wrong.
  std::string play(int steps) {
    if (std::string why = start(); !why.empty()) return why;
    for (int i = 0; i < steps; ++i) {
      if (std::string why = step(); !why.empty()) return why;
    }
    if (std::string why = command("quit").error; !why.empty()) return why;
    return program_ ? ended() : std::string();
  }

  int restarts() const { return restarts_; }
  int inGameCommands() const { return inGameCommands_; }
  int kills() const { return kills_; }

 private:
  struct Reply {
    json value;
    std::string error;  // the program failed
  };

  std::string start() {
    program_ = std::make_unique<vr::testing::ChildProcess>(
        std::vector<std::string>{VR_PROGRAM, "--headless", "--data-dir", player_.dataDir(), "--control", "--set",
                                 "remote.base=" + player_.server().url("")},
        programEnvironment());
    if (!program_->started()) return "the program did not start";
    return command("wait 9000").error;  // the splash
  }

  std::string failure(const std::string& what, const std::string& errors) const {
    std::string text = what + "\nlast commands:";
    std::size_t from = log_.size() > 12 ? log_.size() - 12 : 0;
    for (std::size_t i = from; i < log_.size(); ++i) text += "\n  " + log_[i];
    return text + "\nerror output (end):\n" + (errors.size() > 4000 ? errors.substr(errors.size() - 4000) : errors);
  }

  // Waits for the program's end; empty when it ended cleanly.
  std::string ended() {
    vr::testing::ProcessResult r = program_->finish(kReplyTimeoutMs);
    program_.reset();
    bool reported = r.err.find("ERROR: ") != std::string::npos || r.err.find("runtime error") != std::string::npos;
    if (r.status != 0 || r.timedOut || reported) {
      return failure("the program ended with status " + std::to_string(r.status) + (r.timedOut ? " (timed out)" : ""),
                     r.err);
    }
    return {};
  }

  Reply command(const std::string& line) {
    log_.push_back(line);
    Reply reply;
    auto sent = std::chrono::steady_clock::now();
    std::string answer;
    if (program_->write(line + "\n") && program_->readLine(answer, kReplyTimeoutMs)) {
      reply.value = json::parse(answer, nullptr, /*allow_exceptions=*/false);
      if (!reply.value.is_object()) reply.error = failure("not a JSON reply: " + answer, program_->errorSoFar());
      return reply;
    }
    if (std::chrono::steady_clock::now() - sent >= std::chrono::milliseconds(kReplyTimeoutMs)) {
      reply.error = failure("no reply within a minute", program_->errorSoFar());
      return reply;
    }
    // The output ended: a crash, or the app quit (the exit panel) and starts again.
    reply.error = ended();
    if (reply.error.empty()) {
      ++restarts_;
      log_.push_back("# started again");
      reply.error = start();
    }
    return reply;
  }

  struct Shown {
    std::vector<std::string> all;
    std::vector<std::string> inGame;  // below the game package's root
    std::vector<std::string> wayIn;   // the buttons that lead into the fixture game
    std::string error;                // the program failed while listing them
  };

  Shown paths() {
    static const std::vector<std::string> kWayIn = {"title_btn", "Titlecontinue", "closebtn", "nextBtn",
                                                    "TotalLevel.L9", "playbtn",       "continuebtn"};
    Shown shown;
    Reply r = command("tree");
    shown.error = r.error;
    if (!r.value.is_object()) return shown;
    shown.all = shownPaths(r.value.value("output", ""));
    for (const std::string& p : shown.all) {
      if (p.rfind("*.", 0) == 0) shown.inGame.push_back(p);
      for (const std::string& end : kWayIn)
        if (p.size() >= end.size() && p.compare(p.size() - end.size(), end.size(), end) == 0) shown.wayIn.push_back(p);
    }
    return shown;
  }

  // The program killed at once (a crash, a phone taking the app away), then started
  // again on the same data: the settings file must still read back.
  std::string killAndStartAgain() {
    log_.push_back("# killed");
    ::kill(program_->pid(), SIGKILL);
    program_->finish(kReplyTimeoutMs);
    program_.reset();
    ++kills_;
    if (!player_.settingsFile().is_object()) return failure("the settings file does not read back after a kill", {});
    return start();
  }

  double uniform() { return std::uniform_real_distribution<double>(0, 1)(random_); }

  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
  }

  // One random command.
  std::string step() {
    static const std::vector<std::string> kWaits = {"wait 50", "wait 300", "wait 1000", "wait 3000", "wait 10000"};
    static const std::vector<std::string> kLifeCycle = {"idle", "background", "foreground", "clock +60",
                                                        "clock +3600", "clock +86400"};
    double r = uniform(), choice = uniform();
    Reply reply;
    if (r < 0.72) {
      Shown shown = paths();
      if (!shown.error.empty()) return shown.error;
      // Inside the game mostly, once it shows; else often the way into it.
      if (!shown.inGame.empty() && choice < 0.7) {
        ++inGameCommands_;
        reply = command("tap " + pick(shown.inGame));
      } else if (!shown.wayIn.empty() && choice < 0.85) {
        reply = command("tap " + pick(shown.wayIn));
      } else if (!shown.all.empty()) {
        reply = command("tap " + pick(shown.all));
      }
    } else if (r < 0.77) {
      reply = command("key back");
    } else if (r < 0.87) {
      reply = command(pick(kWaits));
    } else if (r < 0.92) {
      reply = command(pick(kLifeCycle));
    } else if (r < 0.97) {
      Shown shown = paths();
      if (!shown.error.empty()) return shown.error;
      const std::vector<std::string>& from = shown.inGame.size() > 1 ? shown.inGame : shown.all;
      if (!from.empty()) reply = command("drag " + pick(from) + " " + pick(from));
    } else if (r < 0.975) {
      return killAndStartAgain();
    } else {
      reply = command("settings");
      if (reply.value.is_object() && reply.value.value("ok", false)) {
        json settings = json::parse(reply.value.value("output", ""), nullptr, /*allow_exceptions=*/false);
        if (!settings.is_object()) return failure("`settings` printed no object", {});
      }
    }
    return reply.error;
  }

  ScriptPlayer& player_;
  std::mt19937 random_;
  std::unique_ptr<vr::testing::ChildProcess> program_;
  std::vector<std::string> log_;
  int restarts_ = 0;
  int inGameCommands_ = 0;
  int kills_ = 0;
};

TEST(RandomPlay, ShownPathsAreTheNamedVisibleChains) {
  const std::string tree =
      "(unnamed) [clip] x=0 y=0 (frame 2/6 \"title\")\n"
      "  (unnamed) [clip] x=0 y=0\n"
      "    inner [clip] x=0 y=0\n"
      "      deep [clip] x=0 y=0\n"
      "  title_btn [clip] x=280 y=330 (frame 1/20 \"english\")\n"
      "    txt [text] x=0 y=0 \"Start (hidden)\"\n"
      "  panel2 [clip] x=140 y=160 (frame 1/1) (hidden)\n"
      "    v1 [clip] x=20 y=40 (frame 1/1)\n"
      "  linkA [clip] x=20 y=402 (frame 1/1)\n";
  EXPECT_EQ(shownPaths(tree),
            (std::vector<std::string>{"*.inner", "*.inner.deep", "title_btn", "title_btn.txt", "linkA"}));
}

TEST(RandomPlay, AnySequenceKeepsTheProgramAnsweringAndItsFileReadable) {
  int restarts = 0, gameLoads = 0, inGame = 0, kills = 0;
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ScriptPlayer player;
    RandomPlayer random(player, seed);
    std::string why = random.play(400);
    ASSERT_EQ(why, "");
    json file = player.settingsFile();
    ASSERT_TRUE(file.is_object()) << "the settings file does not read back";
    EXPECT_TRUE(file.contains("LangEnter"));
    restarts += random.restarts();
    gameLoads += player.server().hits(kPackagePath);
    inGame += random.inGameCommands();
    kills += random.kills();
  }
  // The play went where it matters: into the game, and out through the exit panel.
  EXPECT_GT(gameLoads, 0);
  EXPECT_GT(inGame, 20);
  EXPECT_GT(restarts, 0);
  EXPECT_GT(kills, 0);
}

}  // namespace
}  // namespace vr::e2e
