/*
 * Plays launches of the app against a real folder: bytes are put on the disk, a fresh state goes
 * through readAtStartUp, and the state and the decoded file are then compared with what is
 * expected. Every launch is a new AppRun on the fixture's folder, so a restart is one run dropped
 * and another started, with only the disk carrying anything over. Files are made and checked
 * through the amf3 encoder and decoder, apart from the damaged ones, which go in as raw bytes.
 * Write counts, outcomes and error lines come from the SettingsFile under test.
 */
#include "shell/settings/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/amf3/amf3.h"
#include "tests/storage/temp_dir.h"
#include "tests/support/file_size_limit.h"

namespace vr::shell {
namespace {

namespace fs = std::filesystem;
using vr::testing::TempDir;

// These ids differ from the ones the tests put in files, such as "air.out", so a check can tell a
// start value from one that was read.
const SettingsDefaults kDefaults{"store.id.outnow", "store.id.promoted"};

// One run of the app against a storage folder: a fresh state at its start values.
struct AppRun {
  // The file works on the state it is given, so state must stay declared before it: members are
  // built in the order of their declaration and destroyed in reverse.
  explicit AppRun(const fs::path& dir) : state(kDefaults), file(state, storage::PrivateStorage(dir)) {}
  ShellState state;
  SettingsFile file;
};

class SettingsFileTest : public ::testing::Test {
 protected:
  storage::PrivateStorage storage() const { return storage::PrivateStorage(tmp_.path()); }

  void putFile(const Value& object) const { putBytes(amf3::encode(object)); }
  // A failed ASSERT in a helper leaves the helper only; the test is marked as failed but runs on
  // after the call.
  void putBytes(const std::vector<std::uint8_t>& bytes) const {
    ASSERT_TRUE(storage().writeFile(SettingsFile::kFileName, bytes).ok());
  }
  std::vector<std::uint8_t> fileBytes() const {
    return storage().readFile(SettingsFile::kFileName, SettingsFile::kMaxFileBytes).value;
  }
  // The settings file as it is on the disk now.
  Value fileObject() const {
    // A file that does not decode is reported with the decoder's reason. The check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value, so the caller gets an
    // undefined value and goes on.
    std::string why;
    auto v = amf3::decode(fileBytes(), &why);
    EXPECT_TRUE(v.has_value()) << why;
    return v ? *v : Value();
  }
  // The run lives on the heap so that the state stays at one address while the file uses it, and
  // so that reset() can end a launch in the middle of a test.
  std::unique_ptr<AppRun> start() const {
    auto run = std::make_unique<AppRun>(tmp_.path());
    run->file.readAtStartUp();
    return run;
  }
  std::vector<std::string> keptAsideFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tmp_.path())) {
      std::string n = e.path().filename().string();
      if (n.starts_with(std::string(SettingsFile::kFileName) + ".unreadable-")) names.push_back(n);
    }
    // A folder is listed in no particular order; sorting makes the result the same on every run.
    std::sort(names.begin(), names.end());
    return names;
  }
  const fs::path& dir() const { return tmp_.path(); }

 private:
  TempDir tmp_;
};

Value objectOf(std::initializer_list<std::pair<const char*, Value>> entries) {
  Value o = Value::newObject();
  for (const auto& [k, v] : entries) o.set(k, v);
  return o;
}

TEST_F(SettingsFileTest, FirstInstallCreatesTheFileWithOneWrite) {
  auto run = start();
  EXPECT_EQ(run->file.readOutcome(), SettingsFile::ReadOutcome::NoFile);
  EXPECT_EQ(run->file.writeCount(), 1);
  EXPECT_TRUE(run->file.lastWriteStatus().ok()) << run->file.lastWriteStatus().message;

  Value f = fileObject();
  ASSERT_TRUE(f.isObject());
  EXPECT_EQ(f.get("tcoin"), Value(0));
  EXPECT_EQ(f.get("isGiftBoxAvaiable"), Value(true));
  ASSERT_TRUE(f.get("data").isObject());
  EXPECT_TRUE(f.get("data").object().empty());
  // These keys stay out of the first file, so the checks on the state below see its own start
  // values and not something read back.
  for (const char* absent : {"effectsoundoff", "LangEnter", "languge", "str3"}) {
    EXPECT_FALSE(f.has(absent)) << absent;
  }
  // The app runs on its start values.
  EXPECT_EQ(run->state.languge, "english");
  // True means that the sound is on, whatever the name suggests; switching the sound off stores
  // false.
  EXPECT_TRUE(run->state.effectsoundoff);
  EXPECT_EQ(run->state.outnow_airId, "store.id.outnow");
  EXPECT_EQ(run->state.gameNameAir, "store.id.promoted");
}

// A start makes one write at least in these cases. A second one comes when a file is there but
// lacks tcoin, or holds tcoin without a true newGift: tcoin 5 with newGift false gives 2, tcoin 5
// with newGift true gives 1, and no file at all gives 1.
TEST_F(SettingsFileTest, WritesOnAStartFollowTheFileFound) {
  struct Case {
    const char* what;
    Value file;  // undefined: no file
    int writes;
    SettingsFile::ReadOutcome outcome;
  } cases[] = {
      {"no file", Value(), 1, SettingsFile::ReadOutcome::NoFile},
      {"tcoin, newGift true", objectOf({{"tcoin", 5}, {"newGift", true}}), 1, SettingsFile::ReadOutcome::Taken},
      {"tcoin, newGift false", objectOf({{"tcoin", 5}, {"newGift", false}}), 2, SettingsFile::ReadOutcome::Taken},
      {"tcoin, no newGift", objectOf({{"tcoin", 5}}), 2, SettingsFile::ReadOutcome::Taken},
      {"no tcoin", objectOf({{"newGift", true}, {"languge", "german"}}), 2, SettingsFile::ReadOutcome::NotTaken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one folder, so the file left by the case before has to go; on the first pass
    // there is none, which remove does not treat as an error.
    fs::remove(dir() / SettingsFile::kFileName);
    if (c.file.isObject()) putFile(c.file);
    auto run = start();
    EXPECT_EQ(run->file.writeCount(), c.writes);
    EXPECT_EQ(run->file.readOutcome(), c.outcome);
    EXPECT_TRUE(fileObject().get("tcoin").isPresent());
  }
}

// Without tcoin the first start leaves the state at its start values, yet it keeps the object it
// found and writes it back with tcoin 0 added. The player's language is therefore still on the
// disk, and the second start takes it.
TEST_F(SettingsFileTest, FileWithoutTcoinIsTakenOnTheNextStart) {
  putFile(objectOf({{"languge", "german"}, {"str3", "5"}, {"LangEnter", true}}));
  auto first = start();
  EXPECT_EQ(first->state.languge, "english");
  EXPECT_FALSE(first->state.LangEnter);
  Value f = fileObject();
  EXPECT_EQ(f.get("tcoin"), Value(0));
  EXPECT_EQ(f.get("languge"), Value("german"));
  first.reset();

  auto second = start();
  EXPECT_EQ(second->file.readOutcome(), SettingsFile::ReadOutcome::Taken);
  EXPECT_EQ(second->state.languge, "german");
  EXPECT_EQ(second->state.str3, "5");
  EXPECT_TRUE(second->state.LangEnter);
}

// Where a start value is known to be true, as for effectsoundoff and isGiftBoxAvaiable, the file
// holds false, and the texts differ from the defaults too, so a key that was not copied shows up.
TEST_F(SettingsFileTest, RetriveDatas1CopiesEveryKnownKey) {
  Value completed = objectOf({{"Game2", true}});
  putFile(objectOf({
      {"tcoin", 120},
      {"outnow_airId", "air.out"},
      {"gameNameAir", "air.game"},
      {"timeString", "20240101"},
      {"newgame_num", 3},
      {"newgame_opened", true},
      {"levels_completed_totally", "3"},
      {"newGift", true},
      {"GtaotalRtime", 500.0},
      {"GsaveTime", 1.7e12},
      {"GofferTimeFinish", false},
      {"effectsoundoff", false},
      {"LangEnter", true},
      {"languge", "french"},
      {"str3", "4"},
      {"isFacebookAvaiable", false},
      {"isGiftBoxAvaiable", false},
      {"completed", completed},
      {"isWalkthroughEnabled_level_id_9", true},
      {"newgame_var", true},
      {"encoded1", "QUJD"},
  }));
  auto run = start();
  const ShellState& s = run->state;
  EXPECT_EQ(s.totalCoins, 120);
  EXPECT_EQ(s.outnow_airId, "air.out");
  EXPECT_EQ(s.gameNameAir, "air.game");
  EXPECT_EQ(s.timeString, "20240101");
  EXPECT_EQ(s.newgame_num, 3);
  EXPECT_TRUE(s.newgame_opened);
  EXPECT_EQ(s.levels_completed_totally, 3);  // from the text "3"
  EXPECT_TRUE(s.newGift);
  EXPECT_EQ(s.GtaotalRtime, 500.0);
  EXPECT_EQ(s.GsaveTime, 1.7e12);
  EXPECT_FALSE(s.GofferTimeFinish);
  EXPECT_FALSE(s.effectsoundoff);
  EXPECT_TRUE(s.LangEnter);
  EXPECT_EQ(s.languge, "french");
  EXPECT_EQ(s.str3, "4");
  EXPECT_FALSE(s.isFacebookAvaiable);
  EXPECT_FALSE(s.isGiftBoxAvaiable);
  EXPECT_TRUE(s.isWalkthroughEnabled(9));
  // Only the key for 9 is in the file; asking for 8 shows that each number has a mark of its own.
  EXPECT_FALSE(s.isWalkthroughEnabled(8));
  // Written only, never read back; the images stay in the settings object only.
  EXPECT_FALSE(s.newgame_var);
  EXPECT_FALSE(s.encoded1.has_value());
  EXPECT_EQ(s.sharedobj3.get("encoded1"), Value("QUJD"));
  // The completed map and the settings key are one object.
  EXPECT_TRUE(s.sharedobj.data.sameAs(s.sharedobj3.get("completed")));
  EXPECT_EQ(s.sharedobj.data.get("Game2"), Value(true));
  EXPECT_EQ(run->file.writeCount(), 1);
}

TEST_F(SettingsFileTest, AbsentKeysLeaveTheStartValues) {
  // Only tcoin: every "only when present" key keeps its start value, and the keys
  // copied always read as their start values too.
  putFile(objectOf({{"tcoin", 1}, {"newGift", true}, {"languge", Value::null()}, {"GsaveTime", Value()}}));
  auto run = start();
  // A state that never met a file serves as the measure, so the test holds even if a start value
  // changes. The null languge and the undefined GsaveTime in the file must count as absent, just
  // like keys that are missing.
  const ShellState fresh(kDefaults);
  const ShellState& s = run->state;
  EXPECT_EQ(s.languge, fresh.languge);
  EXPECT_EQ(s.GsaveTime, fresh.GsaveTime);
  EXPECT_EQ(s.GtaotalRtime, fresh.GtaotalRtime);
  EXPECT_EQ(s.outnow_airId, fresh.outnow_airId);
  EXPECT_EQ(s.timeString, fresh.timeString);
  EXPECT_EQ(s.isGiftBoxAvaiable, fresh.isGiftBoxAvaiable);
  EXPECT_EQ(s.GofferTimeFinish, fresh.GofferTimeFinish);
  EXPECT_EQ(s.isFacebookAvaiable, fresh.isFacebookAvaiable);
  EXPECT_EQ(s.LangEnter, fresh.LangEnter);
  EXPECT_EQ(s.newgame_opened, fresh.newgame_opened);
  EXPECT_TRUE(s.effectsoundoff);
  EXPECT_TRUE(s.sharedobj.data.isObject());
  // With no completed key in the file there is nothing to share: the map is an object of its own,
  // ready for use.
  EXPECT_FALSE(s.sharedobj.data.sameAs(s.sharedobj3.get("completed")));
  // A game without a record reads as an empty object, not as undefined, so callers can set keys on
  // it straight away.
  for (int n = 1; n <= kGameCount; ++n) {
    ASSERT_TRUE(s.game(n).isObject()) << n;
    EXPECT_TRUE(s.game(n).object().empty()) << n;
  }
}

// The balance is a count of coins in a signed 32-bit integer: whatever a damaged or
// edited file holds reads as 0 to 2147483647, and it is written back so.
TEST_F(SettingsFileTest, TheBalanceReadsAsACountOfCoins) {
  // One more than this, 2147483648, would turn negative in a plain cast to 32 bits, so it is tried
  // both as a number and as text and has to stop at the limit.
  const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
  const std::pair<Value, std::int32_t> cases[] = {
      {Value(-5), 0},
      {Value(-1e300), 0},
      {Value("-3"), 0},
      {Value(0), 0},
      {Value("12"), 12},
      {Value(250), 250},
      {Value(std::nan("")), 0},
      {Value(2147483647.0), largest},
      {Value(std::int64_t{2147483648}), largest},
      {Value("2147483648"), largest},
      {Value(std::int64_t{1} << 40), largest},
      {Value(1e300), largest},
  };
  for (const auto& [stored, read] : cases) {
    SCOPED_TRACE(stored.toString());
    putFile(objectOf({{"tcoin", stored}, {"newGift", true}}));
    auto run = start();
    EXPECT_EQ(run->state.totalCoins, read);
    // An AMF 3 integer has only 29 bits, so a balance of 2147483647 travels as a double. Comparing
    // through toNumber works for either kind.
    EXPECT_EQ(fileObject().get("tcoin").toNumber(), static_cast<double>(read));
  }
}

TEST_F(SettingsFileTest, SoundStaysOnUntilThePlayerTurnsItOff) {
  // A first run in which the sound button was never touched...
  start();
  ASSERT_FALSE(fileObject().has("effectsoundoff"));
  // ...and the second start keeps sound on.
  auto second = start();
  EXPECT_TRUE(second->state.effectsoundoff);

  // Once the player has turned it off, it stays off.
  second->state.effectsoundoff = false;
  // The first run left this key out of the file although the field had a value, so setting the
  // field alone is not relied on: the settings object gets the key as well.
  second->state.sharedobj3.set("effectsoundoff", Value(false));
  second->file.storeData1();
  second.reset();
  EXPECT_FALSE(start()->state.effectsoundoff);
}

TEST_F(SettingsFileTest, StoreData1FilesTheRecordUnderTheCurrentGame) {
  auto run = start();
  ShellState& s = run->state;
  // The current game decides where a record goes: with 7 here it is filed as Game7, even though
  // the object is taken from game 2.
  s.ssst = 7;
  s.totalCoins = 42;
  Value record = s.game(2);  // whatever game the object came from
  record.set("saved", Value("saved"));
  record.set("labelname", Value("zoom3"));
  // The start has written already, so the count is taken relative to this point.
  const int before = run->file.writeCount();
  EXPECT_TRUE(run->file.storeData1(record).ok());
  EXPECT_EQ(run->file.writeCount(), before + 1);

  // The object handed over is the field and the settings key, not a copy.
  EXPECT_TRUE(s.game(7).sameAs(record));
  EXPECT_TRUE(s.sharedobj3.get("Game7").sameAs(record));
  record.set("timeCount", Value(30));  // a change in place reaches the next write
  run->file.storeData1();

  Value f = fileObject();
  // The test never touches the tcoin key itself; storeData1 brings it up to date from totalCoins.
  EXPECT_EQ(f.get("tcoin"), Value(42));
  EXPECT_EQ(f.get("Game7").get("labelname"), Value("zoom3"));
  EXPECT_EQ(f.get("Game7").get("timeCount"), Value(30));
  run.reset();

  auto next = start();
  EXPECT_EQ(next->state.game(7).get("saved"), Value("saved"));
  EXPECT_EQ(next->state.totalCoins, 42);
  // Read back, the field and the settings key are one object again.
  EXPECT_TRUE(next->state.game(7).sameAs(next->state.sharedobj3.get("Game7")));
}

TEST_F(SettingsFileTest, StoreData1WithoutAnObjectFilesNoRecord) {
  auto run = start();
  run->state.ssst = 3;
  Value before = run->state.game(3);
  // Neither a number nor null is a record. Game 3 must keep the object it had, and no Game3 key
  // may appear in the settings.
  run->file.storeData1(Value(5));
  run->file.storeData1(Value::null());
  EXPECT_TRUE(run->state.game(3).sameAs(before));
  EXPECT_FALSE(run->state.sharedobj3.has("Game3"));
}

TEST_F(SettingsFileTest, AnUnwritableRecordFailsTheWriteAndKeepsTheFile) {
  auto run = start();
  const auto before = fileBytes();
  run->state.ssst = 4;
  Value record = Value::newObject();
  Value odd = Value::newArray();
  odd.array().keyed.set("", Value(1));  // AMF 3 cannot carry an empty array key
  record.set("inven1", odd);
  // The value that cannot be encoded sits deep inside, in the record's inven1, and still fails the
  // whole write. The returned status and lastWriteStatus must agree on that.
  storage::Status s = run->file.storeData1(record);
  EXPECT_FALSE(s.ok());
  EXPECT_FALSE(run->file.lastWriteStatus().ok());
  EXPECT_EQ(fileBytes(), before);
}

// A failed write is never silent: each one is said on the error output, the shell is
// told when writes start failing (once, not at every write), the old file stays as
// it was, and the next write tries again.
TEST_F(SettingsFileTest, AFailedWriteIsSaidAndTheShellToldWhenWritesStartFailing) {
  auto run = start();
  std::vector<std::string> said;
  int told = 0;
  // Both hooks are set after the start, so said and told count the writes below and not the one
  // made at start-up.
  run->file.setErrorOutput([&](const std::string& line) { said.push_back(line); });
  run->file.setWriteFailedListener([&] { ++told; });
  // This text alone is longer than the 4096 bytes allowed below, which makes the writes fail. The
  // bytes kept in before are the small file from the start, without this key.
  run->state.sharedobj3.set("big", std::string(10000, 'x'));
  const auto before = fileBytes();
  {
    // The limit holds to the end of this block; the write after it must find room again.
    test::FileSizeLimit limit(4096);
    EXPECT_FALSE(run->file.storeData1().ok());
    EXPECT_FALSE(run->file.storeData1().ok());
  }
  EXPECT_EQ(told, 1);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE(said[0].find("cannot write Vorarevir.conf: "), std::string::npos) << said[0];
  EXPECT_NE(said[0].find("File too large; the file keeps what it held, and the next write tries again"),
            std::string::npos)
      << said[0];
  EXPECT_TRUE(run->file.lastWriteFailed());
  EXPECT_EQ(fileBytes(), before);

  EXPECT_TRUE(run->file.storeData1().ok());
  EXPECT_FALSE(run->file.lastWriteFailed());
  // The first write that works after a failure says so, once more on the error output.
  EXPECT_EQ(said.back(), "Vorarevir.conf is written again");
  EXPECT_EQ(fileObject().get("big").toString().size(), 10000u);
  {
    test::FileSizeLimit limit(4096);
    run->file.storeData1();
  }
  // The good write in between ended the first spell of failures, so this one is a new spell and
  // the listener hears of it: told goes from 1 to 2.
  EXPECT_EQ(told, 2);
}

TEST_F(SettingsFileTest, InventoryArraysAndUnknownKeysSurviveRestarts) {
  Value slot = Value::newArray();
  for (Value v : {Value(true), Value(true), Value(5), Value("i5")}) slot.array().dense.push_back(v);
  Value record = objectOf({{"saved", "saved"}, {"inven1", slot}, {"inven2", Value::newArray()}, {"key_taken", true}});
  Value future = objectOf({{"nested", objectOf({{"deep", 1.5}})}});
  putFile(objectOf({{"tcoin", 9}, {"newGift", true}, {"Game1", record}, {"futureKey", future}, {"n", 5}}));

  // Each start writes the file, so the second pass reads what the first one wrote. A value that
  // changed on its way through the app would show there.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    auto run = start();
    Value g = run->state.game(1);
    ASSERT_TRUE(g.get("inven1").isArray());
    EXPECT_TRUE(g.get("inven1").deepEquals(slot));
    // An empty array has to come back as an array; as an object or a missing key it would no
    // longer be a usable inventory slot.
    ASSERT_TRUE(g.get("inven2").isArray());
    EXPECT_TRUE(g.get("inven2").array().dense.empty());
    Value f = fileObject();
    EXPECT_TRUE(f.get("Game1").deepEquals(record));
    EXPECT_TRUE(f.get("futureKey").deepEquals(future));
    EXPECT_EQ(f.get("n"), Value(5));
  }
}

TEST_F(SettingsFileTest, UpdateCoinsCanBeReplaced) {
  putFile(objectOf({{"tcoin", 1}, {"newGift", true}}));
  // start() is not used here because the replacement has to be in place before readAtStartUp runs.
  AppRun run(dir());
  int calls = 0;
  run.file.setUpdateCoins([&] {
    ++calls;
    run.file.storeData1();
    run.file.storeData1();
  });
  run.file.readAtStartUp();
  EXPECT_EQ(calls, 1);
  // With tcoin and a true newGift a start writes once. Here the replacement stores twice and the
  // count is exactly 2, so that one write is updateCoins' own and the replacement takes its place.
  EXPECT_EQ(run.file.writeCount(), 2);
}

TEST_F(SettingsFileTest, DamagedFileIsKeptAsideAndDefaultsUsed) {
  Value good = objectOf({{"tcoin", 77}, {"languge", "german"}, {"newGift", true}});
  std::vector<std::uint8_t> truncated = amf3::encode(good);
  // Half of a good encoding begins like a real file but ends too early. It was made with 77 coins
  // and German, so the start values checked below also show that nothing half read gets through.
  truncated.resize(truncated.size() / 2);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"garbage", {'n', 'o', 't', ' ', 'a', 'm', 'f', 0xff, 0x00, 0x13}},
      {"truncated", truncated},
      {"a string, not an object", amf3::encode(Value("just text"))},
      {"an array, not an object", amf3::encode(Value::newArray())},
      {"empty", {}},
  };
  // The folder is not emptied between the cases, so the files kept aside add up from 1 to 5.
  std::size_t kept = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    putBytes(c.bytes);
    auto run = start();
    // A file of no bytes is unreadable too, which is not the same as NoFile: it is also set aside.
    EXPECT_EQ(run->file.readOutcome(), SettingsFile::ReadOutcome::Unreadable);
    EXPECT_FALSE(run->file.readError().empty());
    EXPECT_EQ(run->state.languge, "english");
    EXPECT_EQ(run->state.totalCoins, 0);
    EXPECT_EQ(run->file.writeCount(), 1);  // the defaults' write, as with no file
    // The damaged bytes are kept whole under their own name; no earlier one is lost.
    ASSERT_TRUE(run->file.keptAsideName().has_value());
    auto names = keptAsideFiles();
    EXPECT_EQ(names.size(), ++kept);
    auto keptBytes = storage().readFile(*run->file.keptAsideName(), 1 << 20);
    ASSERT_TRUE(keptBytes.ok());
    EXPECT_EQ(keptBytes.value, c.bytes);
    // The new file is whole and readable.
    EXPECT_EQ(fileObject().get("tcoin"), Value(0));
  }
}

TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileIsMovedAside) {
  // A file cannot be renamed over a folder, so the name has to be freed before the defaults can be
  // written.
  fs::create_directory(dir() / SettingsFile::kFileName);
  auto run = start();
  EXPECT_EQ(run->file.readOutcome(), SettingsFile::ReadOutcome::Unreadable);
  EXPECT_TRUE(run->file.lastWriteStatus().ok()) << run->file.lastWriteStatus().message;
  EXPECT_EQ(keptAsideFiles().size(), 1u);
  EXPECT_TRUE(fileObject().isObject());
}

}  // namespace
}  // namespace vr::shell
