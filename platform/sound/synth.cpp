/*
 * Turns recipes into samples and samples into a WAVE file. synthesize sizes a buffer from the
 * recipe's length, lets each voice add its wave times gain and envelope to it, then clips the sum
 * once and converts it to 16 bits. Voices share nothing but that buffer, and each starts with its
 * own phase, filter and noise state. toWav puts a 44-byte header before the samples.
 */
#include "platform/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vr::sound {

// A voice delayed 70 ms and lasting 180 ms ends at 250 ms. Negative times count as 0.
double Recipe::lengthMs() const {
  double end = 0;
  for (const Voice& v : voices) end = std::max(end, std::max(0.0, v.delayMs) + std::max(0.0, v.durationMs));
  return end;
}

namespace {

// Level of the envelope at `t` ms into a voice of `duration` ms.
double envelopeAt(const Envelope& e, double t, double duration) {
  double attack = std::max(0.0, e.attackMs);
  double release = std::max(0.0, e.releaseMs);
  // An attack of 15 and a release of 90 in a 70 ms voice are both scaled by 2/3, to 10 and 60 ms.
  if (attack + release > duration && attack + release > 0) {
    double scale = duration / (attack + release);
    attack *= scale;
    release *= scale;
  }
  const double decay = std::max(0.0, e.decayMs);
  const double sustain = std::clamp(e.sustain, 0.0, 1.0);
  double level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    // With attack 3, decay 40 and sustain 0.6, the level at 23 ms is 1 - 0.4 * 20 / 40 = 0.8. A
    // decay of 0 never gets here, so there is no division by zero.
    level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  const double untilEnd = duration - t;
  // The release multiplies the level reached so far, so it also fades a voice that is still
  // decaying. With a release of 90 ms, 45 ms before the end halves the level.
  if (untilEnd < release) level *= std::max(0.0, untilEnd / release);
  return level;
}

// xorshift32: a fixed, repeatable noise source.
struct Noise {
  // The state must not be 0, because xorshift would then stay at 0. Each voice starts from this
  // seed, so noise voices draw the same sequence.
  std::uint32_t state = 0x9E3779B9u;
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483647.5 - 1.0;
  }
};

void renderVoice(const Voice& v, int rate, std::vector<double>& mix) {
  if (v.durationMs <= 0 || v.gain <= 0) return;
  // At 44100 Hz a delay of 70 ms starts at sample 3087, and 180 ms make 7938 samples.
  const std::size_t first = static_cast<std::size_t>(std::max(0.0, v.delayMs) * rate / 1000.0);
  const std::size_t count = static_cast<std::size_t>(v.durationMs * rate / 1000.0);
  const double gain = std::min(v.gain, 1.0);
  const double f0 = std::max(0.0, v.startHz);
  const double f1 = std::max(0.0, v.endHz);
  // The exponential glide needs both ends above 0, since it divides by f0 and would stick at 0;
  // otherwise the pitch moves linearly. From 520 to 260 Hz it passes about 368 Hz halfway, not
  // 390.
  const bool glide = f0 > 0 && f1 > 0 && f0 != f1;
  double phase = 0;  // in cycles
  double filtered = 0;
  Noise noise;
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    // Dividing by count - 1 lets the last sample reach endHz; a single sample stays at startHz.
    const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    const double hz = glide ? f0 * std::pow(f1 / f0, progress) : f0 + (f1 - f0) * progress;
    double sample = 0;
    switch (v.wave) {
      case Wave::Sine:
        sample = std::sin(2 * std::numbers::pi * phase);
        break;
      case Wave::Square:
        sample = phase < 0.5 ? 1.0 : -1.0;
        break;
      case Wave::Triangle:
        sample = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        break;
      case Wave::Saw:
        sample = 2 * phase - 1;
        break;
      case Wave::Noise: {
        const double white = noise.next();
        if (hz <= 0) {
          sample = white;
        } else {
          // Nearer 1 the filter follows the noise more closely: a cut-off of 4000 Hz at 44100 Hz
          // gives about 0.43.
          const double alpha = 1.0 - std::exp(-2 * std::numbers::pi * hz / rate);
          filtered += alpha * (white - filtered);
          sample = filtered;
        }
        break;
      }
    }
    // The phase is summed step by step, so a changing pitch does not make the wave jump. Dropping
    // whole cycles keeps it in the 0 to 1 range that the wave formulas expect.
    phase += hz / rate;
    phase -= std::floor(phase);
    const double t = 1000.0 * static_cast<double>(i) / rate;
    mix[first + i] += gain * envelopeAt(v.envelope, t, v.durationMs) * sample;
  }
}

// Lowest byte first: 0x1234 in two bytes becomes 34 12.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::int16_t> synthesize(const Recipe& recipe, int sampleRate) {
  if (sampleRate <= 0) return {};
  // Rounded up, so a fraction of a sample at the end still has room.
  const auto total = static_cast<std::size_t>(std::ceil(recipe.lengthMs() * sampleRate / 1000.0));
  std::vector<double> mix(total, 0.0);
  for (const Voice& v : recipe.voices) renderVoice(v, sampleRate, mix);
  std::vector<std::int16_t> out(total);
  std::transform(mix.begin(), mix.end(), out.begin(), [](double s) {
    // Clamping comes before the conversion, so loud overlaps flatten at the limit instead of
    // wrapping: a sum of 1.5 becomes 32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
  });
  return out;
}

std::vector<std::uint8_t> toWav(std::span<const std::int16_t> samples, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // Counts what follows the first 8 bytes: 100 samples make 200 data bytes, a value of 236 and a
  // file of 244 bytes.
  putLe(out, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  putLe(out, 16, 4);  // size of the format block
  putLe(out, 1, 2);   // PCM
  putLe(out, 1, 2);   // mono
  putLe(out, static_cast<std::uint32_t>(sampleRate), 4);
  putLe(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
  putLe(out, 2, 2);                                          // bytes per frame
  putLe(out, 16, 2);                                         // bits per sample
  tag("data");
  putLe(out, dataBytes, 4);
  for (std::int16_t s : samples) putLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace vr::sound
