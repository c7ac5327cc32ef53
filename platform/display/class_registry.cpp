/*
 * Keeps a map from class name to factory, from which clips are made on demand.
 */
#include "platform/display/class_registry.h"

#include "platform/display/movie_clip.h"

namespace vr {

ClassRegistry& ClassRegistry::global() {
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::add(std::string name, ClipFactory factory) {
  // An empty factory is dropped and leaves an earlier entry in place, so make() can call whatever
  // it finds without a check.
  if (factory) factories_[std::move(name)] = std::move(factory);
}

bool ClassRegistry::has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::shared_ptr<MovieClip> ClassRegistry::make(std::string_view name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, f] : factories_) out.push_back(name);
  return out;
}

}  // namespace vr
