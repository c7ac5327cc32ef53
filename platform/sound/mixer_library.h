// SDL_mixer, loaded when the first sound plays rather than when the program starts:
// with its decoders it is the largest library the program uses, and a run that plays
// no sound (or a start-up before its first sound) need not map it.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace vr::sound {

// The functions of SDL_mixer that the player calls.
struct MixerLibrary {
  decltype(&::Mix_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&::Mix_CloseAudio) closeAudio = nullptr;
  decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&::Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&::Mix_FreeChunk) freeChunk = nullptr;
  decltype(&::Mix_HaltChannel) haltChannel = nullptr;
  decltype(&::Mix_GroupAvailable) groupAvailable = nullptr;
  decltype(&::Mix_Volume) volume = nullptr;
  decltype(&::Mix_PlayChannelTimed) playChannelTimed = nullptr;
  decltype(&::Mix_Playing) playing = nullptr;
};

// The library, loaded on the first call and kept for the rest of the run; null when
// it cannot be loaded, with `error` saying why.
const MixerLibrary* mixerLibrary(std::string& error);

}  // namespace vr::sound
