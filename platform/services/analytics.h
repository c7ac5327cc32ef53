// The analytics service: screen views and events of four fields.
#pragma once

#include <cstdint>
#include <string>

namespace vr::services {

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual bool isSupported() const = 0;
  virtual void start(const std::string& trackingId) = 0;
  virtual void screenView(const std::string& name) = 0;
  virtual void event(const std::string& category, const std::string& action, const std::string& label,
                     std::int64_t value) = 0;
};

}  // namespace vr::services
