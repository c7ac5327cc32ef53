#include "platform/sound/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>

namespace vr::sound {

namespace {
constexpr int kChannels = 16;  // sounds that can overlap
}

// The open audio device and the sounds rendered for it, one per recipe.
struct SoundPlayer::Device {
  std::unordered_map<const Recipe*, Mix_Chunk*> chunks;

  ~Device() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    for (auto& [recipe, chunk] : chunks) Mix_FreeChunk(chunk);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Mix_Chunk* chunkFor(const Recipe& recipe) {
    if (auto it = chunks.find(&recipe); it != chunks.end()) return it->second;
    const auto wav = toWav(synthesize(recipe));
    // Loading converts the PCM to the format the device opened with.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk) chunks.emplace(&recipe, chunk);
    return chunk;
  }
};

SoundPlayer::SoundPlayer(SoundBank bank, Output output) : bank_(std::move(bank)), output_(output) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::openDevice() {
  openTried_ = true;
  if (output_ == Output::Silent) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    deviceError_ = std::string("no audio: ") + SDL_GetError();
    return;
  }
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
    deviceError_ = std::string("no audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  device_ = std::make_unique<Device>();
}

void SoundPlayer::play(std::string_view name, double volume) {
  if (!(volume > 0)) volume = 0;  // also NaN
  if (volume > 1) volume = 1;
  if (log_.size() >= kLogLimit) log_.pop_front();
  log_.push_back({std::string(name), volume, false});

  if (!openTried_) openDevice();
  if (!device_) return;
  Mix_Chunk* chunk = device_->chunkFor(bank_.recipeFor(name));
  if (!chunk) return;
  // A free channel takes the volume before it starts; with every channel busy the
  // sound is skipped.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, 0) >= 0) log_.back().onDevice = true;
}

void SoundPlayer::stopAll() {
  ++stopAllCount_;
  if (device_) Mix_HaltChannel(-1);
}

bool SoundPlayer::deviceOpen() const { return device_ != nullptr; }

int SoundPlayer::playingCount() const { return device_ ? Mix_Playing(-1) : 0; }

}  // namespace vr::sound
