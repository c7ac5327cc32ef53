/*
 * Opens SDL_mixer with dlopen and looks up the functions of the table by name. Both outcomes are
 * kept, so a failed load is not tried again and later calls report the same error.
 */
#include "platform/sound/mixer_library.h"

#include <dlfcn.h>

namespace vr::sound {

namespace {

// The soname the Debian package installs (the one a link against -lSDL2_mixer names).
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

struct Loaded {
  MixerLibrary functions;
  std::string error;
  bool ok = false;
};

// F is deduced from the table's field, so the cast takes its type from SDL_mixer's own
// declaration. An error already in `error` is kept.
template <class F>
bool resolve(void* handle, const char* name, F& out, std::string& error) {
  out = reinterpret_cast<F>(dlsym(handle, name));
  if (out == nullptr && error.empty()) error = std::string(kSoname) + " has no " + name;
  return out != nullptr;
}

Loaded load() {
  Loaded l;
  // RTLD_NOW makes unresolved symbols fail here rather than in the middle of a sound.
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    l.error = std::string("cannot load ") + kSoname + (why ? std::string(": ") + why : std::string());
    return l;
  }
  MixerLibrary& f = l.functions;
  // The chain stops at the first missing function and leaves the later pointers null, so the table
  // is only handed out when `ok` is set.
  l.ok = resolve(handle, "Mix_OpenAudioDevice", f.openAudioDevice, l.error) &&
         resolve(handle, "Mix_CloseAudio", f.closeAudio, l.error) &&
         resolve(handle, "Mix_AllocateChannels", f.allocateChannels, l.error) &&
         resolve(handle, "Mix_LoadWAV_RW", f.loadWavRw, l.error) &&
         resolve(handle, "Mix_FreeChunk", f.freeChunk, l.error) &&
         resolve(handle, "Mix_HaltChannel", f.haltChannel, l.error) &&
         resolve(handle, "Mix_GroupAvailable", f.groupAvailable, l.error) &&
         resolve(handle, "Mix_Volume", f.volume, l.error) &&
         resolve(handle, "Mix_PlayChannelTimed", f.playChannelTimed, l.error) &&
         resolve(handle, "Mix_Playing", f.playing, l.error);
  // The handle stays open for the rest of the run: chunks and the device live in it.
  return l;
}

}  // namespace

const MixerLibrary* mixerLibrary(std::string& error) {
  // Initialised once, even when threads race to make the first call.
  static const Loaded loaded = load();
  if (!loaded.ok) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace vr::sound
