// Loading files over http and https without blocking: libcurl's multi interface,
// driven from the frame loop on the app's one thread. `poll` does the work that is
// ready and fires the callbacks, on the calling thread and never from inside a load
// or cancel call.
//
// A load ends in reasonable time or fails: when nothing arrives for a while (the
// stall time), when the body comes slower than a low speed over a span of time (as
// libcurl's low-speed limit), and when the whole load takes longer than its time
// limit; all on the loader's clock.
//
// Redirects are followed only within the host of the address asked for (any port),
// and never from https down to plain http: the files come from one storage address,
// and a redirect must not send a load to another machine, or off encryption.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vr::net {

inline constexpr double kDefaultStallTimeoutMs = 30000;
inline constexpr double kDefaultTimeLimitMs = 300000;
inline constexpr std::uint64_t kDefaultLowSpeedBytesPerSecond = 1024;
inline constexpr double kDefaultLowSpeedWindowMs = 30000;
inline constexpr std::size_t kDefaultMaxBytes = std::size_t{64} << 20;
inline constexpr long kMaxRedirects = 5;

struct WebResponse {
  int status = 0;                   // the HTTP status of the last answer (2xx or 3xx)
  std::vector<std::uint8_t> bytes;  // the body
  std::string url;                  // the address the body came from, after redirects
};

struct WebError {
  std::string message;  // a clear text for the player or the log
  int status = 0;       // the HTTP status when the server answered with an error, else 0
};

struct WebRequest {
  std::string url;  // http or https only
  // A body larger than this fails, as soon as a Content-Length or the bytes received
  // show it.
  std::size_t maxBytes = kDefaultMaxBytes;
  // A transfer that receives nothing for this long (on the loader's clock) fails.
  double stallTimeoutMs = kDefaultStallTimeoutMs;
  // A transfer still running this long after it started fails (0: no limit).
  double timeLimitMs = kDefaultTimeLimitMs;
  // A transfer whose body arrives slower than this many bytes a second, on average
  // over a span of lowSpeedWindowMs, fails (0: no limit). The spans follow each other
  // from the start of the load.
  std::uint64_t lowSpeedBytesPerSecond = kDefaultLowSpeedBytesPerSecond;
  double lowSpeedWindowMs = kDefaultLowSpeedWindowMs;
  // Bytes loaded so far and the total; the total is 0 while the server has not given
  // it. Fired from `poll` when the numbers change.
  std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;
  std::function<void(const WebResponse&)> onComplete;
  std::function<void(const WebError&)> onError;
};

// Why a redirect from the address `from` to the address `to` is not followed (the
// error text of the load), or empty when it is: `to` must be http or https, on the
// host of `from` (any port), and not plain http when `from` is https.
std::string redirectRefusal(const std::string& from, const std::string& to);

// Names a request; 0 names none.
using RequestId = std::uint64_t;

class WebLoader {
 public:
  // `nowMs` is the clock of the stall check (the app's clock, virtual in headless
  // runs); without one the machine's steady clock is used.
  explicit WebLoader(std::function<double()> nowMs);
  ~WebLoader();
  WebLoader(const WebLoader&) = delete;
  WebLoader& operator=(const WebLoader&) = delete;

  // Starts a request. An address that is not http or https fails without touching
  // the network: its error fires on the next `poll`, which then does not wait.
  RequestId load(WebRequest request);

  // Stops a request; none of its callbacks fires after this. False when `id` names
  // no request that is still running.
  bool cancel(RequestId id);

  // Does the work that is ready and fires the callbacks that follow from it. Waits
  // for network activity at most `maxWaitMs` (0: not at all), and not at all when
  // there are no requests or a callback has fired.
  void poll(int maxWaitMs);

  // Requests still running (started and neither finished nor cancelled).
  std::size_t pending() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vr::net
