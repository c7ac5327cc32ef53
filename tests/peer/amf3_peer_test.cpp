// Cross-check with an independent AMF 3 codec (tests/peer/amf3_peer.js, on Node.js):
// the peer reads our settings file with its keys, values and shared records, and we
// read a graph the peer wrote with its sharing (and refuse one holding a cycle).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/amf3/amf3.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/value_graph.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that the child
// gets the same environment.
extern char** environ;

namespace vr {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Built from the source directory, so the tests do not depend on the working directory they are
// started in.
const fs::path kPeerDir = fs::path(VR_SOURCE_DIR) / "tests" / "peer";

// The defaults describe a program that did not start. An exitCode of -1 with `started` true means
// it was ended by a signal.
struct ProcessResult {
  bool started = false;
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs a program found on PATH with `args`, no shell in between; collects its
// standard output, and its standard error through a file.
ProcessResult runProgram(const std::vector<std::string>& args, const fs::path& errFile) {
  ProcessResult r;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These actions run in the child in the order they are added: the pipe's write end becomes
  // standard output, then the read end, which belongs to the parent, is closed.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  // With errors in a file there is a single pipe to drain, so the child cannot block on a full
  // error pipe while the parent reads its output.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // argv borrows the strings in `args`, which live until the call returns, and must end with a
  // null pointer.
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its write end before reading; while it stays open, read() does not
  // report the end and the loop below would hang.
  close(pipeFds[1]);
  if (rc == 0) {
    r.started = true;
    char buf[65536];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<std::size_t>(n));
    int status = 0;
    // Waits only after the pipe is drained. The other way round, a child with more output than the
    // pipe holds would block in its write and not exit.
    waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(pipeFds[0]);
  // If the spawn failed before the file was made, the stream yields nothing and `err` is empty.
  std::ifstream errIn(errFile);
  r.err.assign(std::istreambuf_iterator<char>(errIn), {});
  return r;
}

class Peer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name holds the process id alone, so the tests of one process use the same path in turn,
    // and TearDown clears it between them.
    dir = fs::temp_directory_path() / ("vr-amf3-peer-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // A fatal failure in SetUp skips the test body, so a missing install gives this one message
    // and no follow-up errors.
    ASSERT_TRUE(fs::exists(kPeerDir / "node_modules" / "amf3-ts" / "package.json"))
        << "The AMF 3 peer is not installed: run scripts/setup (it runs `npm ci` in " << kPeerDir.string() << ")";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the peer script with a command and a file; fails the test when it cannot.
  std::string peer(const std::string& command, const fs::path& file) {
    // The file is the peer's input or its output, depending on the command. stderr.txt is
    // truncated on each start, so `err` belongs to this call.
    const ProcessResult r = runProgram({"node", (kPeerDir / "amf3_peer.js").string(), command, file.string()}, dir / "stderr.txt");
    EXPECT_TRUE(r.started) << "Node.js is not on PATH: install it (scripts/setup installs the nodejs package)";
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
  }

  fs::path dir;
};

// Our value in the peer's JSON form: an object or array met again is {"$ref": PATH}.
class ToJson {
 public:
  // `path` is where `v` sits, "" for the root. If the object first met at /completed turns up
  // again as sharedobj, the second place becomes {"$ref": "/completed"}. Paths are remembered
  // between calls, so each graph needs a fresh ToJson.
  Json operator()(const Value& v, const std::string& path) {
    switch (v.type()) {
      case Value::Type::Undefined:
        return Json{{"$undefined", true}};
      case Value::Type::Null:
        return nullptr;
      case Value::Type::Boolean:
        return v.asBool();
      case Value::Type::Integer:
        return v.asInteger();
      case Value::Type::Double:
        return v.asDouble();
      case Value::Type::String:
        return v.asString();
      case Value::Type::Date:
        return Json{{"$date", v.asDate().ms}};
      case Value::Type::ByteArray:
        return Json{{"$bytes", "not compared"}};
      case Value::Type::Array:
      case Value::Type::Object:
        break;
    }
    // Identity is the node's address, not its contents: two equal but separate records are both
    // written out in full, which is how wrongly merged records would be noticed.
    const void* node = v.isObject() ? static_cast<const void*>(v.objectPtr().get()) : v.arrayPtr().get();
    if (auto it = seen_.find(node); it != seen_.end()) return Json{{"$ref", it->second}};
    // Recorded before the children are visited, so a node that contains itself would end in a $ref
    // rather than in endless recursion.
    seen_.emplace(node, path);
    if (v.isArray()) {
      Json dense = Json::array();
      for (std::size_t i = 0; i < v.array().dense.size(); ++i) {
        dense.push_back((*this)(v.array().dense[i], path + "/" + std::to_string(i)));
      }
      // An array without string keys stays a plain JSON array; the wrapped form appears only when
      // there are keyed members to show as well.
      if (v.array().keyed.empty()) return dense;
      return Json{{"$array", dense}, {"$keyed", members(v.array().keyed, path)}};
    }
    return members(v.object(), path);
  }

 private:
  Json members(const Object& o, const std::string& path) {
    Json out = Json::object();
    for (const auto& [k, child] : o) out[k] = (*this)(child, path + "/" + k);
    return out;
  }
  std::unordered_map<const void*, std::string> seen_;
};

TEST_F(Peer, ReadsOurSettingsFileWithItsSharedRecords) {
  Value settings = test::makeSettingsObject();
  // The completed map under a second name, and game 2's record filed under game 5.
  settings.set("sharedobj", settings.get("completed"));
  settings.set("Game5", settings.get("Game2"));
  const fs::path file = dir / "Vorarevir.conf";
  {
    // The inner block closes the stream, so the whole file is written before the peer opens it.
    const auto bytes = amf3::encode(settings);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const std::string printed = peer("decode", file);
  ASSERT_FALSE(printed.empty());
  const Json got = Json::parse(printed);

  EXPECT_EQ(got["sharedobj"], (Json{{"$ref", "/completed"}}));
  EXPECT_EQ(got["Game5"], (Json{{"$ref", "/Game2"}}));
  EXPECT_EQ(got["Game3"]["inven1"].size(), 4u);
  EXPECT_EQ(got["Game3"]["inven66"], Json::array());
  EXPECT_EQ(got["encoded2"].get<std::string>().size(), test::kEncoded2Length);
  // Everything else, key by key in order: every record and slot is an object of its
  // own, nothing else is shared.
  const Json want = ToJson()(settings, "");
  // The loop walks the keys of `want`, so an extra key in the peer's output would be caught by
  // this size check alone.
  ASSERT_EQ(got.size(), want.size());
  for (auto it = want.begin(); it != want.end(); ++it) {
    EXPECT_EQ(got[it.key()], it.value()) << "key " << it.key();
  }
}

TEST_F(Peer, WritesAGraphWeReadWithItsSharingAndOneWithACycleWeRefuse) {
  // The file is named after the command, so the two graphs do not overwrite each other. A file the
  // peer did not write reads as empty, which the callers assert against.
  auto written = [&](const std::string& command) {
    const fs::path file = dir / (command + ".amf3");
    peer(command, file);
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}};
  };
  const std::vector<std::uint8_t> bytes = written("encode");
  ASSERT_FALSE(bytes.empty());

  std::string error;
  const auto read = amf3::decode(bytes, &error);
  ASSERT_TRUE(read) << error;

  // The expected graph is built by hand, and putting the same `record` and `completed` values in
  // two places gives it the sharing the peer is to have written.
  Value record = Value::newObject();
  record.set("saved", "saved");
  record.set("labelname", "main3");
  record.set("timeCount", 321);
  Value slot = Value::newArray();
  slot.array().dense = {true, true, 7, "i7"};
  record.set("inven1", slot);
  record.set("inven2", Value::newArray());
  record.set("key_taken1", true);
  Value completed = Value::newObject();
  completed.set("Game1", true);
  completed.set("Game3", true);
  Value holder = Value::newObject();
  holder.set("data", completed);
  Value want = Value::newObject();
  want.set("tcoin", 250);
  want.set("languge", "french");
  want.set("completed", completed);
  want.set("Game1", record);
  want.set("Game4", record);
  want.set("data", Value::newObject());
  want.set("holder", holder);
  want.set("big", 1073741824.0);  // past 29 bits: a double
  want.set("half", 0.5);
  want.set("neg", -5);
  want.set("text", "Grüße");

  std::string why;
  EXPECT_TRUE(test::sameGraph(*read, want, &why)) << why;
  // States the sharing directly: both names must lead to one node, not to equal copies. The next
  // line does the same for a node shared between two depths.
  EXPECT_TRUE(read->get("Game1").sameAs(read->get("Game4")));
  EXPECT_TRUE(read->get("holder").get("data").sameAs(read->get("completed")));

  const std::vector<std::uint8_t> cyclic = written("encode-cycle");
  ASSERT_FALSE(cyclic.empty());
  // The text is checked as well, so that damaged bytes refused for another reason do not pass for
  // a detected cycle.
  EXPECT_FALSE(amf3::decode(cyclic, &error));
  EXPECT_NE(error.find("(a cycle)"), std::string::npos) << error;
}

}  // namespace
}  // namespace vr
