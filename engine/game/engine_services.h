// What the engine uses of the program beyond its host: the sound player that plays its
// effects, the browser that opens the store and social links, and the two web
// addresses those links are built on (build settings). main() fills it at start-up;
// without a sound player the engine plays into a silent player of its own (logged
// only), and without a browser the links open nothing.
#pragma once

#include <string>

namespace vr {
class Browser;
namespace sound {
class SoundPlayer;
}
}  // namespace vr

namespace vr::engine {

struct EngineServices {
  sound::SoundPlayer* sound = nullptr;
  Browser* browser = nullptr;
  std::string storeWeb = "https://play.google.com";
  std::string socialWeb = "https://www.facebook.com";
};

// The program's services.
EngineServices& engineServices();
// The player the engine plays into: the program's, else the engine's silent one.
sound::SoundPlayer& enginePlayer();

}  // namespace vr::engine
