/*
 * Both accessors rest on function-local statics built at first use; the sound pointer is read
 * again per call, so a player set later takes over.
 */
#include "engine/game/engine_services.h"

#include "platform/sound/sound_player.h"

namespace vr::engine {

EngineServices& engineServices() {
  static EngineServices services;
  return services;
}

sound::SoundPlayer& enginePlayer() {
  if (engineServices().sound != nullptr) return *engineServices().sound;
  static sound::SoundPlayer silent(sound::SoundBank::builtIn(), sound::SoundPlayer::Output::Silent);
  return silent;
}

}  // namespace vr::engine
