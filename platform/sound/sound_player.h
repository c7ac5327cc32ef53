// Plays the app's named sounds once at a volume and stops them all. The audio device
// is opened on the first play; where none can be opened (no sound card, or a
// headless run) playing is silent and nothing fails. Every play is logged (name and
// volume) whether or not it was heard, so tests and the headless driver can read what
// the app played.
//
// This header includes no SDL: the shell and the engine use it as it is.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sound/sound_bank.h"

namespace vr::sound {

struct PlayedSound {
  std::string name;
  double volume = 0;     // as played, clamped to 0..1
  bool onDevice = false;  // it started on the audio device (false when silent)
  bool operator==(const PlayedSound&) const = default;
};

class SoundPlayer {
 public:
  enum class Output {
    Device,  // the audio device, opened on the first play (silent if it cannot be)
    Silent,  // never opens a device; only the log is kept
  };

  // Entries kept in the log; the oldest go first.
  static constexpr std::size_t kLogLimit = 4096;

  explicit SoundPlayer(SoundBank bank = SoundBank::builtIn(), Output output = Output::Device);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Plays `name` once from its start; `volume` is clamped to 0..1 (NaN is 0). A name
  // with no recipe plays the bank's default click.
  void play(std::string_view name, double volume = 1.0);
  // Stops every sound that plays.
  void stopAll();

  const std::deque<PlayedSound>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  int stopAllCount() const { return stopAllCount_; }

  // Whether the audio device is open (false before the first play, in silent mode,
  // and when it could not be opened).
  bool deviceOpen() const;
  // Why the device could not be opened ("" while none was tried or it opened).
  const std::string& deviceError() const { return deviceError_; }
  // Sounds playing on the device now.
  int playingCount() const;

  const SoundBank& bank() const { return bank_; }

 private:
  struct Device;
  void openDevice();

  SoundBank bank_;
  Output output_;
  bool openTried_ = false;
  std::string deviceError_;
  std::unique_ptr<Device> device_;
  std::deque<PlayedSound> log_;
  int stopAllCount_ = 0;
};

}  // namespace vr::sound
