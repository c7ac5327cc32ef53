// A write killed at any moment leaves the old or the new whole settings file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/amf3/amf3.h"
#include "shell/settings/settings_file.h"
#include "tests/storage/temp_dir.h"
#include "tests/support/settings_fixture.h"

namespace vr::shell {
namespace {

constexpr std::int64_t kCoinsA = 1111;
constexpr std::int64_t kCoinsB = 2222;

// Writes B and A in turn until killed; says on `ready` when the first write is done.
[[noreturn]] void writeForever(const std::filesystem::path& dir, const Value& a, const Value& b, int ready) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  ShellState state;
  SettingsFile file(state, storage::PrivateStorage(dir));
  for (std::uint64_t i = 0;; ++i) {
    const bool useB = i % 2 == 0;
    state.sharedobj3 = useB ? b : a;
    state.totalCoins = useB ? kCoinsB : kCoinsA;
    file.storeData1();
    if (i == 0) {
      const char done = 'w';
      (void)!::write(ready, &done, 1);
    }
  }
}

// The full settings object, in two versions that differ throughout.
Value version(bool b) {
  Value so = vr::test::makeSettingsObject();
  so.set("tcoin", Value(b ? kCoinsB : kCoinsA));
  if (b) {
    so.set("encoded2", Value(vr::test::makePictureText(vr::test::kEncoded2Length, 3)));
    for (int n = 1; n <= vr::test::kGameCount; n += 10) so.get("Game" + std::to_string(n)).set("timeCount", Value(n));
    so.set("languge", Value("french"));
  }
  return so;
}

TEST(SettingsKillSafety, EveryKillLeavesTheOldOrTheNewWholeFile) {
  vr::testing::TempDir tmp;
  const Value a = version(false);
  const Value b = version(true);
  ASSERT_FALSE(a.deepEquals(b));
  const std::vector<std::uint8_t> bytesA = amf3::encode(a);
  const std::vector<std::uint8_t> bytesB = amf3::encode(b);

  // Start from A, and time one write so that the kills can be spread over the
  // child's writes however fast this build and machine are.
  ShellState state;
  SettingsFile file(state, storage::PrivateStorage(tmp.path()));
  state.sharedobj3 = a;
  state.totalCoins = kCoinsA;
  ASSERT_TRUE(file.storeData1().ok());
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(file.storeData1().ok());
  const auto writeTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
  storage::PrivateStorage storage(tmp.path());

  constexpr int kKills = 100;
  int sawA = 0, sawB = 0;
  std::size_t interruptedWrites = 0;
  for (int k = 0; k < kKills; ++k) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) writeForever(tmp.path(), a, b, ready[1]);
    // Every other kill counts from the child's first finished write, so that it lands
    // in the steady stream of writes whatever the start-up costs; the rest count from
    // the fork and also hit the first write. The delays, from 0 to about two writes,
    // spread the kills over every phase of a write (encoding, writing, flushing,
    // renaming).
    if (k % 2 == 0) {
      char done = 0;
      ASSERT_EQ(::read(ready[0], &done, 1), 1);
    }
    ::close(ready[0]);
    ::close(ready[1]);
    std::this_thread::sleep_for(writeTime * 2 * ((k * 7919) % 1000) / 1000);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto bytes = storage.readFile(SettingsFile::kFileName, SettingsFile::kMaxFileBytes);
    ASSERT_TRUE(bytes.ok()) << "kill " << k << ": " << bytes.status.message;
    const bool isA = bytes.value == bytesA;
    const bool isB = bytes.value == bytesB;
    ASSERT_TRUE(isA || isB) << "kill " << k << ": the file is neither whole version (" << bytes.value.size()
                            << " bytes)";
    // What the app will read back: the first time each version shows, and now and then.
    if ((isA && sawA == 0) || (isB && sawB == 0) || k % 25 == 0) {
      std::string why;
      auto read = amf3::decode(bytes.value, &why);
      ASSERT_TRUE(read.has_value()) << "kill " << k << ": " << why;
      EXPECT_TRUE(read->deepEquals(isA ? a : b)) << "kill " << k;
    }
    (isA ? sawA : sawB)++;
    interruptedWrites += storage.removeStaleTemporaries(SettingsFile::kFileName);
  }
  // The child really was writing both versions, and kills did land inside writes.
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);
  EXPECT_GT(interruptedWrites, 0u);
  RecordProperty("write_time_us", static_cast<int>(writeTime.count()));
  RecordProperty("interrupted_writes", static_cast<int>(interruptedWrites));
  RecordProperty("saw_old", sawA);
  RecordProperty("saw_new", sawB);
}

}  // namespace
}  // namespace vr::shell
