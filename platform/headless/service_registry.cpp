/*
 * Keeps one handler per service name and passes calls on to it, answering unknown names with an
 * error that lists the registered ones.
 */
#include "platform/headless/service_registry.h"

namespace vr::headless {

void ServiceRegistry::add(std::string name, ServiceHandler handler) { handlers_[std::move(name)] = std::move(handler); }

bool ServiceRegistry::has(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }

std::vector<std::string> ServiceRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, h] : handlers_) out.push_back(name);
  return out;
}

ServiceReply ServiceRegistry::call(const std::string& name, const std::string& event,
                                   const std::vector<std::string>& args) const {
  auto it = handlers_.find(name);
  // Calling an empty std::function would throw, so a name registered without a callable gets the
  // same reply as an unknown one.
  if (it == handlers_.end() || !it->second) {
    std::string known;
    for (const auto& [n, h] : handlers_) known += (known.empty() ? "" : ", ") + n;
    return {false, {}, "unknown service \"" + name + "\"" + (known.empty() ? " (no services are registered)" : " (services: " + known + ")")};
  }
  return it->second(event, args);
}

}  // namespace vr::headless
