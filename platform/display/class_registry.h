// Classes that give symbols their behaviour, registered by name: the shell, the engine
// and the games register their clip classes ("PickupMc", "GameMc_1", ...) and a symbol
// of a library names the class its instances are made of.
//
// Register classes from code that runs at start-up (a register function that main()
// calls), not from static initialisers of a static library, which the linker may drop.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class MovieClip;

using ClipFactory = std::function<std::shared_ptr<MovieClip>()>;

class ClassRegistry {
 public:
  // The program's registry, which libraries use unless told otherwise.
  static ClassRegistry& global();

  // Registers (or replaces) a class. A factory must return a new object each call.
  void add(std::string name, ClipFactory factory);
  template <class T>
  void add(std::string name) {
    add(std::move(name), [] { return std::make_shared<T>(); });
  }
  bool has(std::string_view name) const;
  // A new object of the class, or null when no such class is registered.
  std::shared_ptr<MovieClip> make(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, ClipFactory, std::less<>> factories_;
};

}  // namespace vr
