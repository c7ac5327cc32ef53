/*
 * Decides whether the machine has a way out to a network and reports when that changes.
 * probeNetwork() asks for a usable interface first and then for a default route in the kernel's
 * routing tables, which are parsed as text. SystemReachability runs its probe once while it is
 * built and then from an interval timer, and poll() tells the listener only when the result
 * differs from reachable_. The starting state is not announced, so a new listener's owner reads it
 * from isReachable().
 */
#include "platform/services/desktop/system_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/runtime.h"

namespace vr::services {

namespace {

constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT

// Runs of blanks and tabs count as one separator, so no word is empty. The words are views into
// line and hold only as long as the table's text does.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole text has to be a number: "0003" gives 3, while "00x" and an empty text fail.
bool hex(std::string_view text, unsigned long& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return ec == std::errc() && end == text.data() + text.size();
}

bool allZeros(std::string_view text) { return !text.empty() && text.find_first_not_of('0') == std::string_view::npos; }

template <class F>
void forEachLine(std::string_view text, F f) {
  // A last line without a line break is still passed on, and a line break at the very end adds no
  // empty line.
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    f(text.substr(0, nl));
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
}

std::string readSmallFile(const char* path) {
  // Files under /proc report a size of 0, so the text is read to the end of the stream instead of
  // by size. A file that cannot be opened gives an empty text, which holds no route.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  if (text.size() > (1u << 20)) text.resize(1u << 20);
  return text;
}

}  // namespace

bool ipv4TableHasDefaultRoute(std::string_view table) {
  // Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT
  bool found = false;
  forEachLine(table, [&](std::string_view line) {
    std::vector<std::string_view> w = words(line);
    unsigned long flags = 0, mask = 0;
    // Short lines, the heading and loopback routes are passed over; the size test comes first
    // because w[3] and w[7] are read after it.
    if (w.size() < 8 || w[0] == "Iface" || w[0] == "lo" || !hex(w[3], flags) || !hex(w[7], mask)) return;
    // A default route has destination 00000000 and mask 0. With flags 0003 it counts, as the up
    // bit is set; with 0201 it does not, as the reject bit is set too.
    if (allZeros(w[1]) && mask == 0 && (flags & kRouteUp) && !(flags & kRouteReject)) found = true;
  });
  return found;
}

bool ipv6TableHasDefaultRoute(std::string_view table) {
  // dest plen src splen nexthop metric refcnt use flags iface
  bool found = false;
  forEachLine(table, [&](std::string_view line) {
    std::vector<std::string_view> w = words(line);
    unsigned long plen = 1, flags = 0;
    // This table names the interface last and has no heading. The destination is 32 hex digits,
    // and a default route has prefix length 0.
    if (w.size() < 10 || w[9] == "lo" || w[0].size() != 32 || !hex(w[1], plen) || !hex(w[8], flags)) return;
    if (allZeros(w[0]) && plen == 0 && (flags & kRouteUp) && !(flags & kRouteReject)) found = true;
  });
  return found;
}

bool hasUsableInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a != nullptr && !found; a = a->ifa_next) {
    // getifaddrs also lists interfaces that have no address.
    if (a->ifa_addr == nullptr) continue;
    unsigned flags = a->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
    if (a->ifa_addr->sa_family == AF_INET) {
      found = true;
    } else if (a->ifa_addr->sa_family == AF_INET6) {
      const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
      // An interface can give itself a link-local address with no network behind it, so such an
      // address proves nothing.
      if (!IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr)) found = true;
    }
  }
  // The loop has no early return, so the list is freed on every path that obtained it.
  freeifaddrs(list);
  return found;
}

bool probeNetwork() {
  if (!hasUsableInterface()) return false;
  return ipv4TableHasDefaultRoute(readSmallFile("/proc/net/route")) ||
         ipv6TableHasDefaultRoute(readSmallFile("/proc/net/ipv6_route"));
}

SystemReachability::SystemReachability(Runtime& runtime, Probe probe, double pollMs) : probe_(std::move(probe)) {
  // An empty probe reads as unreachable, here and in poll().
  reachable_ = probe_ ? probe_() : false;
  // A pollMs of zero or less falls back to kPollMs. The callback uses this, so the timer is bound
  // to alive_, which ends with the object.
  runtime.setInterval(pollMs > 0 ? pollMs : kPollMs, [this] { poll(); }, Binding::to(alive_));
}

SystemReachability::~SystemReachability() = default;

void SystemReachability::setChangeListener(std::function<void(bool)> onChange) { onChange_ = std::move(onChange); }

void SystemReachability::poll() {
  bool now = probe_ ? probe_() : false;
  if (now == reachable_) return;
  // Stored before the call, so isReachable() agrees with the value the listener gets.
  reachable_ = now;
  if (onChange_) onChange_(now);
}

}  // namespace vr::services
