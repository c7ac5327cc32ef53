// Leaving the fixture game at many points and continuing it: the view, the inventory,
// the flags and the clock come back from the record, and the game can still be won.
#include <gtest/gtest.h>

#include "engine/game/engine_services.h"
#include "engine/state/game_save.h"
#include "fixture_game.h"
#include "platform/display/text_field.h"
#include "platform/sound/sound_player.h"
#include "walkthrough.h"

namespace vr::engine::testing {
namespace {

// Drives the fixture game through its buttons with a silent sound player. A failed ASSERT in a
// helper ends that helper alone, and the test that called it goes on.
class ContinueTest : public ::testing::Test {
 protected:
  void SetUp() override { engineServices().sound = &player; }
  // The services hold a plain pointer to a member of this fixture, so it is cleared before the
  // fixture is destroyed.
  void TearDown() override { engineServices().sound = nullptr; }

  // Works only without a game in progress: play then opens the instructions, and backbtn leads
  // from there to main1. With a saved game, play opens the pop-up instead.
  static void newGame(FixtureGame& g) {
    g.handOver();
    ASSERT_TRUE(g.tap("playbtn"));
    ASSERT_TRUE(g.tap("backbtn"));
    g.wait(10);
  }
  // The main-menu button of the play screen: the host stores the record.
  static void leave(FixtureGame& g) { ASSERT_TRUE(g.tap("menuBtn.MainMeneumc")); }
  // Needs a record in progress, since Continue is hidden otherwise. The package is loaded anew, so
  // what the test sees afterwards came from the stored record.
  static void resume(FixtureGame& g) {
    g.load();
    g.handOver();
    ASSERT_TRUE(g.at("continuebtn")->visible());
    ASSERT_TRUE(g.tap("continuebtn"));
    ASSERT_EQ(g.label(), "game");
    g.wait(10);
  }

  sound::SoundPlayer player{sound::SoundBank::builtIn(), sound::SoundPlayer::Output::Silent};
};

TEST_F(ContinueTest, LeftAfterAnyStepTheGameResumesWhereItWasAndCanBeWon) {
  const auto& steps = walkthrough();
  // Each step but the last is a leaving point, as the game is won after the last. Adding 1 on the
  // left avoids the wrap that size() - 1 would give for an empty list.
  for (std::size_t leaveAfter = 0; leaveAfter + 1 < steps.size(); ++leaveAfter) {
    SCOPED_TRACE("left after: " + steps[leaveAfter].name);
    // A new host and game for each leaving point keep one round's record out of the next.
    TestHost host(kFixtureGame);
    FixtureGame g(host);
    newGame(g);
    for (std::size_t i = 0; i <= leaveAfter; ++i) ASSERT_TRUE(steps[i].run(g)) << steps[i].name;
    std::string view = g.label();
    std::vector<int> held = g.held();
    std::int64_t seconds = g.engine().data().timeCount;
    // A deep copy, so that leaving and loading cannot change the values the flags are compared
    // with.
    Value flags = deepCopy(g.engine().saveRecord());
    leave(g);
    // The record the host stored is the game's, written to the file.
    ASSERT_TRUE(inProgress(host.file.get("Game9")));
    EXPECT_EQ(host.file.get("Game9").get("timeCount").toInt(), seconds);

    resume(g);
    EXPECT_EQ(g.label(), view);
    EXPECT_EQ(g.held(), held);
    EXPECT_EQ(g.engine().data().timeCount, seconds);
    // Flags declared with `saved` false are not expected back and are skipped.
    for (const FlagEntry& f : g.engine().content().flags)
      if (f.saved) {
        EXPECT_EQ(g.engine().flag(f.name), flags.get(f.name).toBoolean()) << f.name;
      }
    for (std::size_t i = leaveAfter + 1; i < steps.size(); ++i) ASSERT_TRUE(steps[i].run(g)) << steps[i].name;
    // Lets time pass before the label is read, as the end screen need not be up when the last step
    // returns.
    g.wait(1100);
    EXPECT_EQ(g.label(), "cong");
    EXPECT_TRUE(host.file.get("completed").get("Game9").toBoolean());
  }
}

TEST_F(ContinueTest, AGameLeftInAnInnerViewResumesInTheViewItWasOpenedFrom) {
  TestHost host(kFixtureGame);
  FixtureGame g(host);
  newGame(g);
  ASSERT_TRUE(walkthrough()[0].run(g));
  ASSERT_TRUE(walkthrough()[1].run(g));
  ASSERT_TRUE(g.goTo("zoom1"));
  ASSERT_TRUE(g.pressSlot(2));
  // Released where it was pressed, so item 2 is examined in iner1 and not dragged onto a target.
  g.releaseAt(g.stage().pointer());
  ASSERT_EQ(g.label(), "iner1");
  EXPECT_FALSE(g.at("mcContent.mcContainer.i2")->visible());
  leave(g);
  resume(g);
  EXPECT_EQ(g.label(), "zoom1");
  // The examined item is back in its slot, shown.
  EXPECT_EQ(g.held(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(g.at("mcContent.mcContainer.i2")->visible());
}

TEST_F(ContinueTest, AGameLeftInTheFirstRoomBeforeAnythingStartsAnew) {
  TestHost host(kFixtureGame);
  FixtureGame g(host);
  newGame(g);
  // No second counted and no other view: nothing marks the game in progress.
  leave(g);
  EXPECT_FALSE(inProgress(host.file.get("Game9")));
  g.load();
  g.handOver();
  EXPECT_FALSE(g.at("continuebtn")->visible());
}

TEST_F(ContinueTest, PlayOnASavedGameOffersThePopUpInTheCurrentLanguage) {
  TestHost host(kFixtureGame);
  FixtureGame g(host);
  newGame(g);
  ASSERT_TRUE(walkthrough()[0].run(g));
  // Moves away from main1, where a new game begins, so that resuming in main2 proves the view came
  // from the record.
  ASSERT_TRUE(g.goTo("main2"));
  leave(g);
  g.load();
  g.handOver("french");
  ASSERT_TRUE(g.tap("playbtn"));
  EXPECT_EQ(g.label(), "start");
  ASSERT_TRUE(g.at("sharedPopup")->visible());
  for (const char* c : {"sharedPopup.lang1", "sharedPopup.btnContinue", "sharedPopup.btnPlay"})
    EXPECT_EQ(g.at(c)->asClip()->currentLabel(), "french") << c;
  // Its continue resumes at the saved view.
  ASSERT_TRUE(g.tap("sharedPopup.btnContinue"));
  g.wait(10);
  EXPECT_EQ(g.label(), "main2");
  EXPECT_EQ(g.held(), std::vector<int>{1});

  // Its new game empties the record and shows the instructions.
  leave(g);
  g.load();
  g.handOver();
  ASSERT_TRUE(g.tap("playbtn"));
  ASSERT_TRUE(g.tap("sharedPopup.btnPlay"));
  EXPECT_EQ(g.label(), "inst");
  // The record stays in the host's settings as an empty object; it is emptied as soon as the new
  // game is chosen, before anything is left or saved again.
  EXPECT_TRUE(host.settings.get("Game9").object().empty());
  ASSERT_TRUE(g.tap("backbtn"));
  g.wait(10);
  EXPECT_EQ(g.label(), "main1");
  EXPECT_TRUE(g.held().empty());
  EXPECT_FALSE(g.engine().flag("key_taken"));
}

TEST_F(ContinueTest, ALanguageChangeDuringPlayChangesNothingOfTheGame) {
  TestHost host(kFixtureGame);
  FixtureGame g(host);
  newGame(g);
  ASSERT_TRUE(walkthrough()[0].run(g));
  ASSERT_TRUE(g.goTo("zoom1"));
  // Lets the clock run first, so that a handover that set it back would show.
  g.wait(3000);
  std::int64_t seconds = g.engine().data().timeCount;
  Value record = g.engine().saveRecord();
  g.handOver("japanese");
  // One call for the handover in newGame and one for the language change.
  EXPECT_EQ(host.count("responseFun"), 2);
  EXPECT_EQ(g.label(), "zoom1");
  EXPECT_EQ(g.held(), std::vector<int>{1});
  EXPECT_EQ(g.engine().data().timeCount, seconds);
  EXPECT_TRUE(g.engine().saveRecord().sameAs(record));
  // The next pick-up still lands in the host's record.
  ASSERT_TRUE(walkthrough()[1].run(g));
  EXPECT_TRUE(host.settings.get("Game9").get("box_taken").toBoolean());
}

TEST_F(ContinueTest, ALanguageChangeOnTheStartScreenPreparesItAgain) {
  TestHost host(kFixtureGame);
  FixtureGame g(host);
  newGame(g);
  ASSERT_TRUE(walkthrough()[0].run(g));
  leave(g);
  g.load();
  g.handOver();
  ASSERT_TRUE(g.at("continuebtn")->visible());
  // Handed over again without a load: Continue must stay offered, and the pop-up opened next must
  // use the newer language.
  g.handOver("korean");
  EXPECT_TRUE(g.at("continuebtn")->visible());
  ASSERT_TRUE(g.tap("playbtn"));
  EXPECT_EQ(g.at("sharedPopup.btnPlay")->asClip()->currentLabel(), "korean");
}

TEST_F(ContinueTest, PlayAgainStartsAFreshUnlinkedRecordAndHidesContinue) {
  TestHost host(kFixtureGame);
  FixtureGame g(host);
  newGame(g);
  for (const Step& s : walkthrough()) ASSERT_TRUE(s.run(g)) << s.name;
  g.wait(1100);
  ASSERT_EQ(g.label(), "cong");
  ASSERT_TRUE(g.tap("playagnbtn"));
  EXPECT_EQ(g.label(), "start");
  EXPECT_FALSE(g.at("continuebtn")->visible());
  // The finished game's record in the host must not be the one the engine now writes to.
  EXPECT_FALSE(g.engine().saveRecord().sameAs(host.settings.get("Game9")));
  // The next load offers no Continue either.
  g.load();
  g.handOver();
  EXPECT_FALSE(g.at("continuebtn")->visible());
}

TEST_F(ContinueTest, APackageLoadedTwiceStartsClean) {
  TestHost hostA(kFixtureGame), hostB(kFixtureGame);
  FixtureGame a(hostA);
  newGame(a);
  ASSERT_TRUE(walkthrough()[0].run(a));
  // Made while the first game is still alive and already holds the key, so state shared between
  // the two would show up here.
  FixtureGame b(hostB);
  newGame(b);
  EXPECT_TRUE(a.engine().flag("key_taken"));
  EXPECT_FALSE(b.engine().flag("key_taken"));
  EXPECT_TRUE(b.held().empty());
  EXPECT_NE(&a.engine().data(), &b.engine().data());
}

}  // namespace
}  // namespace vr::engine::testing
