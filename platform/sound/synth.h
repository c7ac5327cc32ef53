// A small synthesiser for the app's placeholder sounds: each sound is a recipe of
// voices (a tone, a sweep or a noise burst, shaped by an envelope) that is rendered
// into 16-bit mono PCM.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vr::sound {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Linear attack to full level, decay to the sustain level, and a release that ends
// with the voice. Attack and release are shortened together when the voice is too
// short for both.
struct Envelope {
  double attackMs = 2;
  double decayMs = 0;
  double sustain = 1;  // level after the decay, 0..1
  double releaseMs = 20;
};

struct Voice {
  Wave wave = Wave::Sine;
  // A tone when both are equal, a sweep (exponential glide) when they differ. For
  // noise, the cut-off of a one-pole low-pass filter (0 = white noise).
  double startHz = 440;
  double endHz = 440;
  double delayMs = 0;  // from the start of the sound
  double durationMs = 100;
  double gain = 0.5;  // 0..1
  Envelope envelope;
};

struct Recipe {
  std::vector<Voice> voices;

  // Length of the sound: the end of its last voice.
  double lengthMs() const;
};

// Renders the recipe; voices are summed and the sum is clipped to the 16-bit range.
// The same recipe always gives the same samples (noise comes from a fixed seed).
std::vector<std::int16_t> synthesize(const Recipe& recipe, int sampleRate = kSampleRate);

// A RIFF WAVE file (PCM, 16-bit, mono) holding `samples`.
std::vector<std::uint8_t> toWav(std::span<const std::int16_t> samples, int sampleRate = kSampleRate);

}  // namespace vr::sound
