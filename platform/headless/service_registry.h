// The outside services a driver script can answer for (`service NAME EVENT [ARGS]`):
// a rewarded video watched, a sign-in that fails. The app host registers a handler per
// service name; until it does, every service is unknown.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vr::headless {

struct ServiceReply {
  bool ok = true;
  std::string output;  // printed by the driver when not empty
  std::string error;   // the reason when !ok
};

using ServiceHandler = std::function<ServiceReply(const std::string& event, const std::vector<std::string>& args)>;

class ServiceRegistry {
 public:
  // Registers (or replaces) the handler of `name`.
  void add(std::string name, ServiceHandler handler);
  bool has(std::string_view name) const;
  std::vector<std::string> names() const;
  // Calls the handler of `name`; an unknown service is an error reply naming it.
  ServiceReply call(const std::string& name, const std::string& event, const std::vector<std::string>& args) const;

 private:
  std::map<std::string, ServiceHandler, std::less<>> handlers_;
};

}  // namespace vr::headless
