// Push registration. Nothing of push is used beyond registering at start-up.
#pragma once

#include <string>

namespace vr::services {

class PushService {
 public:
  virtual ~PushService() = default;

  virtual bool isSupported() const = 0;
  // Whether the device offers notifications to this app.
  virtual bool notificationsAvailable() const = 0;
  // Registers with the push app id and the cloud-messaging project number;
  // `autoRegister` is the service's own switch for prompting at once.
  virtual void registerDevice(const std::string& appId, const std::string& projectNumber, bool autoRegister) = 0;
};

}  // namespace vr::services
