// Reachability read from the kernel's routing tables.
#include <gtest/gtest.h>

#include "platform/services/desktop/system_reachability.h"

namespace vr::services {
namespace {

// Gives the two route parsers texts laid out like the kernel's own tables and checks which ones
// count as having a default route. A route counts only if it covers every destination, is up, does
// not reject, and does not leave through loopback; the cases each break one or more of these. The
// last test asks the real machine.
const char* kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(SystemReachability, Ipv4DefaultRoute) {
  std::string withDefault = std::string(kHeader) +
                            "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                            "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  EXPECT_TRUE(ipv4TableHasDefaultRoute(withDefault));
  std::string onlyLan = std::string(kHeader) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  EXPECT_FALSE(ipv4TableHasDefaultRoute(onlyLan));
  // Flags 0002 have the gateway bit but lack the up bit 0001, so this default route is not in use.
  // The accepted one above has 0003, both bits.
  std::string down = std::string(kHeader) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
  EXPECT_FALSE(ipv4TableHasDefaultRoute(down));
  std::string loopback = std::string(kHeader) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n";
  EXPECT_FALSE(ipv4TableHasDefaultRoute(loopback));
  // Empty or malformed text reads as no route, not as an error.
  EXPECT_FALSE(ipv4TableHasDefaultRoute(""));
  EXPECT_FALSE(ipv4TableHasDefaultRoute("garbage\nmore garbage zz 00 11\n"));
}

TEST(SystemReachability, Ipv6DefaultRoute) {
  // An IPv6 address is 32 hex digits here. All zeros with prefix length 00 is the default route.
  const std::string zeros(32, '0');
  std::string viaEth = zeros + " 00 " + zeros + " 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n";
  EXPECT_TRUE(ipv6TableHasDefaultRoute(viaEth));
  // The kernel's unreachable default on loopback, and a rejecting route, do not count.
  std::string unreachable = zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200200       lo\n";
  EXPECT_FALSE(ipv6TableHasDefaultRoute(unreachable));
  // Flags 00000201 are up (1) plus reject (200), so being up is not enough.
  std::string reject = zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00000201     eth0\n";
  EXPECT_FALSE(ipv6TableHasDefaultRoute(reject));
  // Prefix length 40 is hexadecimal for 64 bits: the route covers one network only.
  std::string prefix = "fd000000000000000000000000000000 40 " + zeros + " 00 " + zeros + " 00000100 00000001 00000000 00000001     eth0\n";
  EXPECT_FALSE(ipv6TableHasDefaultRoute(prefix));
}

TEST(SystemReachability, TheMachineCanBeAsked) {
  // Whatever this machine's network is, asking it works and gives one answer.
  bool first = probeNetwork();
  // Either answer passes, as the test cannot know the machine's network.
  EXPECT_EQ(first, probeNetwork());
}

}  // namespace
}  // namespace vr::services
