// Network reachability with a change event.
#pragma once

#include <functional>

namespace vr::services {

class Reachability {
 public:
  virtual ~Reachability() = default;

  virtual bool isSupported() const = 0;
  virtual bool isReachable() const = 0;
  // `onChange` gets the new state on every change; one listener, a new one replaces it.
  virtual void setChangeListener(std::function<void(bool reachable)> onChange) = 0;
};

}  // namespace vr::services
