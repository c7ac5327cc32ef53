/*
 * Renders recipes to 16-bit samples and measures the result instead of comparing it with stored
 * audio: zero crossings stand for pitch and peaks for loudness. The remaining tests check the WAV
 * bytes built from such samples and how the sound bank resolves a name to a recipe. Sample ranges
 * are worked out from the rate each test passes, so changing a rate means recomputing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/sound/sound_bank.h"
#include "platform/sound/synth.h"

namespace vr::sound {
namespace {

// Counts sign changes between neighbours in [from, to), with zero taken as positive. A sine gives
// two per cycle.
int zeroCrossings(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

int peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int p = 0;
  // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
  for (std::size_t i = from; i < to; ++i) p = std::max(p, std::abs(static_cast<int>(s[i])));
  return p;
}

TEST(Synth, ToneHasItsLengthPitchDelayAndEnvelope) {
  // At 8000 samples a second 1 ms is 8 samples: the tone starts at 400, its attack ends at 440,
  // its release begins at 1120 and it ends at 1200. The window 480 to 960 is therefore all steady
  // tone.
  Recipe r{{Voice{Wave::Sine, 1000, 1000, 50, 100, 0.5, Envelope{5, 0, 1, 10}}}};
  const int rate = 8000;  // eight samples a cycle: one lands on each crest
  auto s = synthesize(r, rate);
  ASSERT_EQ(s.size(), 1200u);  // 150 ms
  EXPECT_EQ(peak(s, 0, 400), 0);  // silent before its delay
  // 1000 Hz over the steady 60 ms between attack and release: 120 crossings.
  EXPECT_NEAR(zeroCrossings(s, 480, 960), 120, 2);
  EXPECT_NEAR(peak(s, 480, 960), 0.5 * 32767, 2);
  // These 8 samples are the first 1 ms of the 5 ms attack, so they must stay under half the steady
  // peak.
  EXPECT_LT(peak(s, 400, 408), 0.25 * 32767);  // attack rises from 0
  EXPECT_LT(std::abs(s.back()), 400);             // release ends near 0
}

TEST(Synth, SweepRisesAndVoicesAreClippedNotWrapped) {
  const int rate = 20000;
  auto sweep = synthesize(Recipe{{Voice{Wave::Sine, 200, 2000, 0, 1000, 0.5, Envelope{0, 0, 1, 0}}}}, rate);
  // Compares the first and last 100 ms: near 200 Hz that holds about 40 crossings, near 2000 Hz
  // about 400.
  EXPECT_LT(zeroCrossings(sweep, 0, 2000) * 3, zeroCrossings(sweep, 18000, 20000));

  // Three full-scale squares add up far past the 16-bit range.
  Voice loud{Wave::Square, 100, 100, 0, 100, 1.0, Envelope{0, 0, 1, 0}};
  auto clipped = synthesize(Recipe{{loud, loud, loud}}, rate);
  // A wrapped sum would flip its sign instead of resting at the limit. The limits are symmetric,
  // so the lowest sample is -32767, not -32768.
  EXPECT_EQ(*std::max_element(clipped.begin(), clipped.end()), 32767);
  EXPECT_EQ(*std::min_element(clipped.begin(), clipped.end()), -32767);
}

TEST(Synth, NoiseIsRepeatableAndFilterable) {
  Recipe white{{Voice{Wave::Noise, 0, 0, 0, 50, 0.8, Envelope{0, 0, 1, 0}}}};
  auto a = synthesize(white, 20000);
  // Two renders must match sample for sample, so the noise cannot depend on state left by an
  // earlier call.
  EXPECT_EQ(a, synthesize(white, 20000));
  EXPECT_GT(peak(a, 0, a.size()), 10000);
  Recipe dull{{Voice{Wave::Noise, 200, 200, 0, 50, 0.8, Envelope{0, 0, 1, 0}}}};
  auto b = synthesize(dull, 20000);
  EXPECT_LT(zeroCrossings(b, 0, b.size()) * 3, zeroCrossings(a, 0, a.size()));
}

TEST(Synth, WavHeaderDescribesThePcm) {
  std::vector<std::int16_t> pcm{0, 1000, -1000, 32767};
  auto wav = toWav(pcm, 22050);
  ASSERT_EQ(wav.size(), 44u + 8u);
  auto u32 = [&](std::size_t at) {
    // The top byte is cast before its shift, since shifting a large byte by 24 would reach the
    // sign bit of an int.
    return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | static_cast<std::uint32_t>(wav[at + 3]) << 24;
  };
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  // The RIFF size leaves out its own first 8 bytes: 52 - 8 = 44.
  EXPECT_EQ(u32(4), 44u);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(u32(24), 22050u);
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(u32(40), 8u);
  EXPECT_EQ(wav[44 + 4], 0x18);  // -1000 = 0xFC18, little-endian
  EXPECT_EQ(wav[44 + 5], 0xFC);
}

TEST(SoundBank, FindsByGameSuffixAndFallsBackToTheClick) {
  SoundBank bank = SoundBank::builtIn();
  const Recipe* collect = bank.find("itemcollect");
  ASSERT_NE(collect, nullptr);
  EXPECT_EQ(bank.find("itemcollect_2"), collect);
  EXPECT_EQ(bank.find("itemcollect_101"), collect);
  EXPECT_NE(bank.find("arrowsnd_1"), nullptr);
  // A suffix counts only as an underscore with digits after a known base, so "itemcollect_x" fails
  // although "itemcollect" exists.
  for (const char* unknown : {"nosuch", "nosuch_2", "itemcollect_", "itemcollect_x", "_2", ""}) {
    EXPECT_EQ(bank.find(unknown), nullptr) << unknown;
    EXPECT_EQ(&bank.recipeFor(unknown), &SoundBank::defaultClick()) << unknown;
  }
  // A recipe of its own wins over the base name's.
  bank.add("itemcollect_3", Recipe{{Voice{}}});
  EXPECT_NE(bank.find("itemcollect_3"), collect);
  // Every placeholder makes sound, briefly.
  for (const Recipe* r : {collect, bank.find("arrowsnd"), &SoundBank::defaultClick()}) {
    auto pcm = synthesize(*r);
    EXPECT_GT(peak(pcm, 0, pcm.size()), 3000);
    EXPECT_LT(r->lengthMs(), 400);
  }
}

}  // namespace
}  // namespace vr::sound
