/*
 * Checks how a game's state is restored from a saved record, written to one flag by flag and put
 * back to its start values, and how play time turns into a score and a clock text. The state tests
 * each build a GameData over the same small content, change it, make one kind of call and compare
 * the members. The last two tests are plain tables of seconds and results.
 */
#include "engine/state/game_save.h"

#include <gtest/gtest.h>

namespace vr::engine {
namespace {

// Holds one view of each kind and both saved and unsaved flags (deg_ok1 is the unsaved one).
// index() runs last, once flags and views are filled in.
GameContent smallContent() {
  GameContent c;
  c.profile.game = 1;
  c.profile.startLabel = "main1";
  c.flags = {{"key_taken1", true}, {"door_open", true}, {"deg_ok1", false}};
  c.views = {{"main1", 22, ViewKind::Room, "", {}, {}},
             {"zoom1", 26, ViewKind::CloseUp, "main1", {}, {}},
             {"iner1", 81, ViewKind::Inner, "", {}, {}}};
  c.index();
  return c;
}

TEST(SharedfunTest, ChecksWhatItReads) {
  GameContent c = smallContent();
  struct Case {
    const char* name;
    Value label;
    Value time;
    std::string wantLabel;
    std::int64_t wantTime;
  };
  // Room and close-up labels are kept; the other labels here fall back to "main1". Whole times
  // from zero up are kept, even as 42.0, while -3, 2.5, "12" and infinity give 0.
  const Case cases[] = {
      {"room and whole seconds", Value("zoom1"), Value(42), "zoom1", 42},
      {"seconds as a whole double", Value("main1"), Value(42.0), "main1", 42},
      {"inner view", Value("iner1"), Value(5), "main1", 5},
      {"unknown label", Value("zoom99"), Value(5), "main1", 5},
      {"screen label", Value("cong"), Value(5), "main1", 5},
      {"label not a text", Value(3), Value(5), "main1", 5},
      {"no label, no time", Value(), Value(), "main1", 0},
      {"negative time", Value("zoom1"), Value(-3), "zoom1", 0},
      {"fractional time", Value("zoom1"), Value(2.5), "zoom1", 0},
      {"time as text", Value("zoom1"), Value("12"), "zoom1", 0},
      {"time not finite", Value("zoom1"), Value(1.0 / 0.0), "zoom1", 0},
  };
  for (const Case& k : cases) {
    GameData d(c);
    Value rec = Value::newObject();
    rec.set("saved", "saved");
    // An undefined value stands for a key that the record does not have at all.
    if (!k.label.isUndefined()) rec.set("labelname", k.label);
    if (!k.time.isUndefined()) rec.set("timeCount", k.time);
    // Starts off zero so that the check below proves the load clears it.
    d.hintnum = 7;
    sharedfun(rec, d);
    EXPECT_EQ(d.currentlabel, k.wantLabel) << k.name;
    EXPECT_EQ(d.timeCount, k.wantTime) << k.name;
    EXPECT_EQ(d.hintnum, 0) << k.name;
  }
}

TEST(SharedfunTest, FlagsComeFromTheirKeysAndUnsavedFlagsStartFalse) {
  GameContent c = smallContent();
  GameData d(c);
  // Both flags start true, so the false values below must come from the load: door_open has no key
  // in the record, and deg_ok1 has one that is ignored.
  d.setFlag("door_open", true);
  d.setFlag("deg_ok1", true);
  Value rec = Value::newObject();
  rec.set("saved", "saved");
  rec.set("labelname", "zoom1");
  rec.set("key_taken1", true);
  rec.set("deg_ok1", true);
  sharedfun(rec, d);
  EXPECT_TRUE(d.flag("key_taken1"));
  EXPECT_FALSE(d.flag("door_open"));
  EXPECT_FALSE(d.flag("deg_ok1"));
}

TEST(WriteFlagTest, WritesDataThenTheSaveKeyButNotForUnsavedFlags) {
  GameContent c = smallContent();
  GameData d(c);
  Value rec = Value::newObject();
  writeFlag(d, rec, "key_taken1");
  writeFlag(d, rec, "deg_ok1");
  EXPECT_TRUE(d.flag("key_taken1"));
  EXPECT_TRUE(rec.get("key_taken1").asBool());
  EXPECT_TRUE(d.flag("deg_ok1"));
  EXPECT_FALSE(rec.has("deg_ok1"));
}

TEST(ResetsTest, EveryMemberBackToItsStartValue) {
  GameContent c = smallContent();
  GameData d(c);
  // Members are moved off their start values first, or the checks would pass even if resets did
  // nothing.
  d.setFlag("door_open", true);
  d.timeCount = 9;
  d.currentlabel = "zoom1";
  d.langvar = 3;
  d.volumse = 0.2;
  d.resets();
  EXPECT_FALSE(d.flag("door_open"));
  EXPECT_EQ(d.timeCount, 0);
  EXPECT_EQ(d.currentlabel, "main1");
  EXPECT_EQ(d.langvar, 1);
  EXPECT_EQ(d.volumse, 1);
}

TEST(ScoreTest, TableOfPlayTimes) {
  // The scores follow 1000 + 1000000 / s, rounded: 60 gives 1000 + 16666.7, so 17667. Zero and
  // negative times score like one second, and 2000000 is the last time whose half point rounds up
  // to 1001.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 1001000}, {-5, 1001000}, {1, 1001000}, {8, 126000}, {60, 17667}, {400, 3500},
      {3600, 1278}, {2000000, 1001}, {2000001, 1000}, {900000000000LL, 1000},
  };
  for (auto [s, score] : cases) EXPECT_EQ(scoreFor(s), score) << s;
}

TEST(ClockTextTest, MinutesAndSecondsPadded) {
  // Minutes never roll over into hours: 3725 is 62 * 60 + 5, and 6000 needs three digits.
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "00:01"}, {59, "00:59"}, {60, "01:00"}, {425, "07:05"}, {3725, "62:05"}, {6000, "100:00"},
  };
  for (auto [s, text] : cases) EXPECT_EQ(clockText(s), text) << s;
}

}  // namespace
}  // namespace vr::engine
