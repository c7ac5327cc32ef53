// Network reachability from the machine itself: the network counts as reachable while
// a network interface other than loopback is up and running with an address, and a
// default route (IPv4 or IPv6) leads out through such an interface. The state is
// looked at when the service starts and then polled on the app's clock; a change
// tells the listener.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/services/reachability.h"

namespace vr {
class Runtime;
}

namespace vr::services {

// Whether the kernel's IPv4 routing table (the text of /proc/net/route) holds a
// default route that is up, on an interface other than loopback.
bool ipv4TableHasDefaultRoute(std::string_view procNetRoute);
// The same for the IPv6 table (/proc/net/ipv6_route); rejecting routes do not count.
bool ipv6TableHasDefaultRoute(std::string_view procNetIpv6Route);
// Whether an interface other than loopback is up and running with an IPv4 address or
// an IPv6 address beyond its link (getifaddrs).
bool hasUsableInterface();
// The whole test on this machine.
bool probeNetwork();

class SystemReachability final : public Reachability {
 public:
  using Probe = std::function<bool()>;
  static constexpr double kPollMs = 1000;

  explicit SystemReachability(Runtime& runtime, Probe probe = probeNetwork, double pollMs = kPollMs);
  ~SystemReachability() override;

  bool isSupported() const override { return true; }
  bool isReachable() const override { return reachable_; }
  void setChangeListener(std::function<void(bool reachable)> onChange) override;

  // Looks at the network now; tells the listener when the state changed.
  void poll();

 private:
  Probe probe_;
  bool reachable_ = false;
  std::function<void(bool)> onChange_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace vr::services
