/*
 * Plays sounds through SoundPlayer and checks what it reports: the device state, the number of
 * sounds playing and the log of requests. The fixture selects SDL's dummy audio driver through the
 * environment, which must happen before a player's first play(), since that is when the device is
 * opened. Requests are logged whether or not they reach a device, so the log can be checked in
 * silent runs as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/sound/sound_player.h"

namespace vr::sound {
namespace {

// Sounds long enough to be still playing when a test looks.
SoundBank longSounds() {
  SoundBank bank;
  // A steady 440 Hz tone with no delay, lasting 5000 ms at level 0.3.
  bank.add("long", Recipe{{Voice{Wave::Sine, 440, 440, 0, 5000, 0.3, Envelope{}}}});
  bank.add("longer", Recipe{{Voice{Wave::Sine, 330, 330, 0, 8000, 0.3, Envelope{}}}});
  return bank;
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
  // Keeps the driver choice, including one a test body set itself, from reaching later tests.
  void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SoundPlayerTest, PlaysOnTheDummyDeviceAndStopsAll) {
  SoundPlayer player(longSounds());
  EXPECT_FALSE(player.deviceOpen());  // opened lazily
  // The bank has no "long_1"; the number suffix is dropped and "long" plays. The short default
  // click could end before the count is taken.
  player.play("long_1", 0.8);
  ASSERT_TRUE(player.deviceOpen()) << player.deviceError();
  player.play("longer", 0.8);
  EXPECT_EQ(player.playingCount(), 2);
  player.stopAll();
  EXPECT_EQ(player.playingCount(), 0);
  EXPECT_EQ(player.stopAllCount(), 1);
  // Playing again after a stop works.
  player.play("long", 1);
  EXPECT_EQ(player.playingCount(), 1);
}

TEST_F(SoundPlayerTest, LogsNamesWithClampedVolumes) {
  SoundPlayer player;
  player.play("itemcollect_2", 0.8);
  player.play("arrowsnd_2", 3.5);
  player.play("arrowsnd_2", -1);
  // NaN compares false with every bound, so a plain clamp can let it through; it must come out as
  // 0.
  player.play("arrowsnd_2", std::nan(""));
  player.play("never_heard_of", 1);  // the default click, logged by its own name
  // The unknown name plays too (the default click).
  EXPECT_EQ(player.log(), (std::deque<PlayedSound>{{"itemcollect_2", 0.8, true},
                                                   {"arrowsnd_2", 1.0, true},
                                                   {"arrowsnd_2", 0.0, true},
                                                   {"arrowsnd_2", 0.0, true},
                                                   {"never_heard_of", 1.0, true}}));
  player.clearLog();
  EXPECT_TRUE(player.log().empty());
}

TEST_F(SoundPlayerTest, LogKeepsTheNewestEntries) {
  SoundPlayer player(SoundBank::builtIn(), SoundPlayer::Output::Silent);
  // Plays s0 up to s(kLogLimit + 2), three more than fit, so s0, s1 and s2 drop out and s3 becomes
  // the oldest.
  for (std::size_t i = 0; i < SoundPlayer::kLogLimit + 3; ++i) player.play("s" + std::to_string(i), 1);
  ASSERT_EQ(player.log().size(), SoundPlayer::kLogLimit);
  EXPECT_EQ(player.log().front().name, "s3");
  EXPECT_EQ(player.log().back().name, "s" + std::to_string(SoundPlayer::kLogLimit + 2));
}

TEST_F(SoundPlayerTest, WithoutADeviceEverythingIsSilentAndNothingFails) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SoundPlayer player;
  player.play("itemcollect_1", 0.8);
  // A second request after the failed open must be just as harmless as the first.
  player.play("itemcollect_1", 0.8);
  player.stopAll();
  EXPECT_FALSE(player.deviceOpen());
  EXPECT_FALSE(player.deviceError().empty());
  EXPECT_EQ(player.playingCount(), 0);
  ASSERT_EQ(player.log().size(), 2u);
  // The request is still logged, and onDevice tells that it was not heard.
  EXPECT_FALSE(player.log()[0].onDevice);

  // Silent output is a choice rather than a failure, but it logs in the same way.
  SoundPlayer silent(SoundBank::builtIn(), SoundPlayer::Output::Silent);
  silent.play("arrowsnd_1", 0.5);
  EXPECT_FALSE(silent.deviceOpen());
  EXPECT_EQ(silent.log().size(), 1u);
}

TEST_F(SoundPlayerTest, MoreSoundsThanChannelsAreSkippedQuietly) {
  SoundPlayer player(longSounds());
  for (int i = 0; i < 40; ++i) player.play("long", 1);
  ASSERT_TRUE(player.deviceOpen());
  // Each sound lasts 5 s, so no channel frees up during the loop: plays 0 to 15 take the 16
  // channels, and the other 24 are logged with onDevice false.
  EXPECT_EQ(player.playingCount(), 16);
  ASSERT_EQ(player.log().size(), 40u);
  EXPECT_TRUE(player.log()[15].onDevice);
  EXPECT_FALSE(player.log()[16].onDevice);
}

}  // namespace
}  // namespace vr::sound
