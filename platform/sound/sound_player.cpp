/*
 * Plays named sounds through SDL_mixer and logs each request. The first play tries to open the
 * device; after that a name goes to its recipe, the recipe to a rendered chunk kept for reuse, and
 * the chunk to a free channel. If a step fails, play returns quietly and the log entry stays
 * marked as not on the device.
 */
#include "platform/sound/sound_player.h"

#include <SDL.h>

#include <cmath>
#include <unordered_map>

#include "platform/sound/mixer_library.h"

namespace vr::sound {

namespace {
constexpr int kChannels = 16;  // sounds that can overlap
}

// The open audio device and the sounds rendered for it, one per recipe.
struct SoundPlayer::Device {
  explicit Device(const MixerLibrary& m) : mix(m) {}

  const MixerLibrary& mix;
  std::unordered_map<const Recipe*, Mix_Chunk*> chunks;

  // Playback is halted before the chunks are freed, so no channel still reads them. The last call
  // balances the SDL_InitSubSystem in openDevice.
  ~Device() {
    mix.haltChannel(-1);
    mix.closeAudio();
    for (auto& [recipe, chunk] : chunks) mix.freeChunk(chunk);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The recipe's address is the key. That holds because the player's bank is not changed after
  // construction, map entries do not move, and the default click is static. A failed load is not
  // cached, so the next play tries again.
  Mix_Chunk* chunkFor(const Recipe& recipe) {
    if (auto it = chunks.find(&recipe); it != chunks.end()) return it->second;
    // The buffer must outlive the load call below, because the stream reads straight from it.
    const auto wav = toWav(synthesize(recipe));
    // Loading converts the PCM to the format the device opened with.
    Mix_Chunk* chunk = mix.loadWavRw(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk) chunks.emplace(&recipe, chunk);
    return chunk;
  }
};

SoundPlayer::SoundPlayer(SoundBank bank, Output output) : bank_(std::move(bank)), output_(output) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::openDevice() {
  // Set before the first attempt, so a machine without audio does not pay for a new try on each
  // play.
  openTried_ = true;
  if (output_ == Output::Silent) return;
  std::string why;
  const MixerLibrary* mix = mixerLibrary(why);
  if (mix == nullptr) {
    deviceError_ = "no audio: " + why;
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    deviceError_ = std::string("no audio: ") + SDL_GetError();
    return;
  }
  if (mix->openAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
    deviceError_ = std::string("no audio device: ") + SDL_GetError();  // Mix_GetError is SDL_GetError
    // No Device exists yet whose destructor would do this.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  mix->allocateChannels(kChannels);
  device_ = std::make_unique<Device>(*mix);
}

void SoundPlayer::play(std::string_view name, double volume) {
  if (!(volume > 0)) volume = 0;  // also NaN
  if (volume > 1) volume = 1;
  if (log_.size() >= kLogLimit) log_.pop_front();
  // Logged as silent first; the last line of play changes the flag once a channel has started.
  log_.push_back({std::string(name), volume, false});

  if (!openTried_) openDevice();
  if (!device_) return;
  Mix_Chunk* chunk = device_->chunkFor(bank_.recipeFor(name));
  if (!chunk) return;
  // A free channel takes the volume before it starts; with every channel busy the
  // sound is skipped.
  const MixerLibrary& mix = device_->mix;
  // -1 asks for a free channel from the whole set, not from one group.
  const int channel = mix.groupAvailable(-1);
  if (channel < 0) return;
  // A channel keeps its volume between sounds, so it is set for each play. With MIX_MAX_VOLUME at
  // 128, a volume of 0.5 gives 64.
  mix.volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  // 0 means no repeats and -1 means no time limit.
  if (mix.playChannelTimed(channel, chunk, 0, -1) >= 0) log_.back().onDevice = true;
}

// The count goes up even when no device is open.
void SoundPlayer::stopAll() {
  ++stopAllCount_;
  if (device_) device_->mix.haltChannel(-1);
}

bool SoundPlayer::deviceOpen() const { return device_ != nullptr; }

int SoundPlayer::playingCount() const { return device_ ? device_->mix.playing(-1) : 0; }

}  // namespace vr::sound
