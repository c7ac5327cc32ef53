/*
 * Runs http and https loads on one libcurl multi handle and reports on them through callbacks
 * fired from poll. load puts a LoadTransfer in the map and its easy handle on the multi handle;
 * curl then calls onHeader and onBody, which fill that transfer. step lets curl work, turns what
 * changed into a list of events, and fires them once its walk over the map is over, so a callback
 * may start or cancel loads. A redirect is a finished leg that step checks and starts again on the
 * same easy handle.
 */
#include "platform/net/web_loader.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "platform/browser/web_url.h"

namespace vr::net {
namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// "30 seconds", "1.5 seconds", "250 ms", "5 minutes".
std::string describeDuration(double ms) {
  if (ms < 1000) return std::to_string(static_cast<long long>(ms)) + " ms";
  if (ms >= 120000 && static_cast<long long>(ms) % 60000 == 0) {
    return std::to_string(static_cast<long long>(ms) / 60000) + " minutes";
  }
  // Rounds to tenths: 1540 gives 15 and so "1.5 seconds", 1000 gives 10 and so "1 second".
  long long tenths = static_cast<long long>(ms / 100 + 0.5);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + (tenths == 10 ? " second" : " seconds");
}

std::string tooLargeText(std::size_t limit) {
  return "The file is larger than the limit of " + std::to_string(limit) + " bytes.";
}

}  // namespace

// The state of one request, reached by curl's callbacks through a raw pointer. It lives behind a
// unique_ptr, so its address, and that of errorBuffer, stays the same when the pointer moves into
// the map or out of it.
struct LoadTransfer {
  RequestId id = 0;
  WebRequest request;
  CURL* easy = nullptr;  // null for a request that failed before reaching the network
  std::vector<std::uint8_t> bytes;
  double startMs = 0;
  double lastActivityMs = 0;
  // The span of the low-speed check under way: when it began, and the body bytes then.
  double speedSpanStartMs = 0;
  std::size_t speedSpanStartBytes = 0;
  long redirects = 0;
  std::uint64_t total = 0;  // from the Content-Length of a 2xx answer; 0 when unknown
  std::uint64_t reportedLoaded = 0, reportedTotal = 0;
  bool tooLarge = false;
  std::string earlyError;  // set for a request refused before reaching the network
  char errorBuffer[CURL_ERROR_SIZE] = {};
  const std::function<double()>* nowMs = nullptr;
};

namespace {

long responseCode(CURL* easy) {
  long code = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

// Called by curl for each header line; the blank line ends a response's headers,
// and by then its Content-Length is known.
extern "C" std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<LoadTransfer*>(user);
  const std::size_t length = size * count;
  t->lastActivityMs = (*t->nowMs)();
  bool endOfHeaders = (length == 2 && data[0] == '\r' && data[1] == '\n') || (length == 1 && data[0] == '\n');
  if (endOfHeaders) {
    long code = responseCode(t->easy);
    // Only a 2xx answer describes the file, so the length of a redirect or an error page is
    // neither checked nor kept.
    if (code >= 200 && code < 300) {
      curl_off_t declared = -1;
      curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
      // Fails before a body byte is stored. The flag matters because curl itself reports a
      // callback that stops it only as a write error; errorFor looks at the flag first.
      if (declared > 0 && static_cast<std::uint64_t>(declared) > t->request.maxBytes) {
        t->tooLarge = true;
        return 0;  // stops the transfer
      }
      t->total = declared > 0 ? static_cast<std::uint64_t>(declared) : 0;
      if (t->total > 0) t->bytes.reserve(static_cast<std::size_t>(t->total));
    }
  }
  return length;
}

extern "C" std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<LoadTransfer*>(user);
  const std::size_t length = size * count;
  t->lastActivityMs = (*t->nowMs)();
  // The body of a redirect is not the file.
  if (const long code = responseCode(t->easy); code >= 300 && code < 400) return length;
  // bytes never holds more than maxBytes, so the subtraction cannot wrap, whereas adding the two
  // sizes could. With a limit of 100 and 90 held, 10 more are taken and 11 are refused whole.
  if (length > t->request.maxBytes - t->bytes.size()) {
    t->tooLarge = true;
    return 0;  // stops the transfer
  }
  t->bytes.insert(t->bytes.end(), data, data + length);
  return length;
}

// The scheme and host of an address, lower case; false when it has none.
bool schemeAndHost(const std::string& url, std::string& scheme, std::string& host) {
  CURLU* u = curl_url();
  if (u == nullptr) return false;
  char* s = nullptr;
  char* h = nullptr;
  // The parts are read only when the address parses. A failed step leaves scheme and host
  // untouched, and curl_free accepts the pointers that are still null.
  const bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                  curl_url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK &&
                  curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK;
  if (ok) {
    scheme = s;
    host = h;
    for (std::string* text : {&scheme, &host}) {
      for (char& c : *text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  curl_free(s);
  curl_free(h);
  curl_url_cleanup(u);
  return ok;
}

}  // namespace

std::string redirectRefusal(const std::string& from, const std::string& to) {
  std::string fromScheme, fromHost, toScheme, toHost;
  if (!schemeAndHost(to, toScheme, toHost) || (toScheme != "http" && toScheme != "https")) {
    return "The address, or a redirect from it, is not an http or https address.";
  }
  if (!schemeAndHost(from, fromScheme, fromHost) || toHost != fromHost) {
    return "The server redirected to another host (" + toHost + "); only redirects within " + fromHost +
           " are followed.";
  }
  if (fromScheme == "https" && toScheme == "http") {
    return "The server redirected from https to plain http; the redirect was not followed.";
  }
  return {};
}

struct WebLoader::Impl {
  std::function<double()> nowMs;
  CURLM* multi = nullptr;
  std::map<RequestId, std::unique_ptr<LoadTransfer>> transfers;
  RequestId nextId = 1;

  // Takes a request out of the loader; the caller fires its last callback.
  std::unique_ptr<LoadTransfer> detach(RequestId id) {
    // The one way out of the map, used for the last callback, for cancel and for the destructor.
    // The easy handle leaves the multi handle before it is cleaned up, as libcurl requires.
    auto it = transfers.find(id);
    if (it == transfers.end()) return nullptr;
    std::unique_ptr<LoadTransfer> t = std::move(it->second);
    transfers.erase(it);
    if (t->easy) {
      curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
      t->easy = nullptr;
    }
    return t;
  }

  bool onNetwork() const {
    for (const auto& [id, t] : transfers) {
      if (t->easy) return true;
    }
    return false;
  }

  static WebError errorFor(const LoadTransfer& t, CURLcode code, long status) {
    if (t.tooLarge) return {tooLargeText(t.request.maxBytes), 0};
    std::string detail = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    switch (code) {
      case CURLE_HTTP_RETURNED_ERROR:
        return {"The server answered with HTTP status " + std::to_string(status) + ".", static_cast<int>(status)};
      case CURLE_UNSUPPORTED_PROTOCOL:
        return {"The address, or a redirect from it, is not an http or https address.", 0};
      case CURLE_TOO_MANY_REDIRECTS:
        return {"The server redirected more than " + std::to_string(kMaxRedirects) + " times.", 0};
      case CURLE_PARTIAL_FILE:
      case CURLE_RECV_ERROR:
      case CURLE_GOT_NOTHING:
        return {"The connection closed before the whole file arrived (" + detail + ").", 0};
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY:
        return {"The server could not be found (" + detail + ").", 0};
      case CURLE_COULDNT_CONNECT:
        return {"Could not connect to the server (" + detail + ").", 0};
      case CURLE_FILESIZE_EXCEEDED:
        return {tooLargeText(t.request.maxBytes), 0};
      default:
        return {"Loading failed (" + detail + ").", 0};
    }
  }

  enum class Kind { Progress, Complete, Fail };
  // Holds an id rather than a pointer, since an earlier callback in the same batch may have
  // destroyed the transfer by the time this event fires.
  struct Event {
    RequestId id;
    Kind kind;
    WebError error;  // Fail
  };

  // Starts the next leg of a redirected transfer at `url`.
  void follow(LoadTransfer& t, const std::string& url, double now) {
    // A finished handle must be taken off and added again to run once more. startMs and
    // speedSpanStartMs are left alone, so the time limit covers all legs together and redirects
    // win no extra time.
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
    ++t.redirects;
    t.bytes.clear();
    t.total = 0;
    // Must go back to zero along with bytes: overdue subtracts it from the size of bytes, and an
    // unsigned difference would wrap.
    t.speedSpanStartBytes = 0;
    t.lastActivityMs = now;
    t.errorBuffer[0] = '\0';
    if (curl_multi_add_handle(multi, t.easy) != CURLM_OK) {
      t.earlyError = "Loading failed (the network library could not start a transfer).";
      curl_easy_cleanup(t.easy);
      t.easy = nullptr;
    }
  }

  // Why a transfer still running must stop now; empty when it may go on.
  static std::string overdue(LoadTransfer& t, double now) {
    const WebRequest& r = t.request;
    if (r.timeLimitMs > 0 && now - t.startMs >= r.timeLimitMs) {
      return "The load did not finish within " + describeDuration(r.timeLimitMs) + "; the transfer was stopped.";
    }
    if (now - t.lastActivityMs >= r.stallTimeoutMs) {
      return "Nothing arrived for " + describeDuration(r.stallTimeoutMs) + "; the transfer was stopped.";
    }
    if (r.lowSpeedBytesPerSecond > 0 && r.lowSpeedWindowMs > 0 && now - t.speedSpanStartMs >= r.lowSpeedWindowMs) {
      const double arrived = static_cast<double>(t.bytes.size() - t.speedSpanStartBytes);
      // With the defaults of 1024 bytes a second and 30000 ms, a span checked right at its end
      // needs 1024 * 30000 / 1000 = 30720 bytes. A check that comes late asks for more in
      // proportion, since the real length of the span is used.
      if (arrived < static_cast<double>(r.lowSpeedBytesPerSecond) * (now - t.speedSpanStartMs) / 1000) {
        return "The file arrived slower than " + std::to_string(r.lowSpeedBytesPerSecond) + " bytes a second for " +
               describeDuration(r.lowSpeedWindowMs) + "; the transfer was stopped.";
      }
      t.speedSpanStartMs = now;
      t.speedSpanStartBytes = t.bytes.size();
    }
    return {};
  }

  // Runs the transfers once and fires what follows; returns how many events it found.
  std::size_t step() {
    std::vector<Event> events;
    for (const auto& [id, t] : transfers) {
      // Picks up requests refused in load; they have no easy handle, so the walk below skips them
      // and each gets one event.
      if (!t->earlyError.empty()) events.push_back({id, Kind::Fail, {t->earlyError, 0}});
    }
    if (onNetwork()) {
      int running = 0;
      curl_multi_perform(multi, &running);
      // Results are copied out by id first, because a message is no longer valid once its handle
      // is removed, which follow does.
      std::map<RequestId, CURLcode> done;
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        LoadTransfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) done[t->id] = msg->data.result;
      }
      const double now = nowMs();
      for (const auto& [id, t] : transfers) {
        if (!t->easy) continue;
        auto finished = done.find(id);
        // An error status counts as failure even when curl calls the transfer good, which can
        // happen despite its fail-on-error option around authentication (401 and 407).
        bool failed = finished != done.end() && (finished->second != CURLE_OK || responseCode(t->easy) >= 400);
        // Pushed ahead of Complete, so the last bytes are reported as progress before the request
        // ends.
        if (!failed && (t->bytes.size() != t->reportedLoaded || t->total != t->reportedTotal)) {
          events.push_back({id, Kind::Progress, {}});
        }
        if (finished != done.end()) {
          long status = responseCode(t->easy);
          char* location = nullptr;
          // With following switched off, curl gives here the absolute address it would have gone
          // to. It stays null for an answer without a Location, such as a usual 304, which then
          // counts as complete.
          if (!failed && status >= 300 && status < 400) curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_URL, &location);
          if (failed) {
            CURLcode code = finished->second == CURLE_OK ? CURLE_HTTP_RETURNED_ERROR : finished->second;
            events.push_back({id, Kind::Fail, errorFor(*t, code, status)});
          } else if (location != nullptr) {
            // Copied because the text belongs to the easy handle, which follow is about to reuse.
            const std::string to = location;
            // With kMaxRedirects at 5, the counter runs from 0 to 4 for the redirects that pass,
            // and the sixth is refused. The check is against the address first asked for, not the
            // leg before, so a chain cannot drift to another host step by step.
            std::string refused = t->redirects >= kMaxRedirects ? errorFor(*t, CURLE_TOO_MANY_REDIRECTS, status).message
                                                                : redirectRefusal(t->request.url, to);
            if (!refused.empty()) {
              events.push_back({id, Kind::Fail, {std::move(refused), 0}});
            } else {
              follow(*t, to, now);
              if (!t->easy) events.push_back({id, Kind::Fail, {t->earlyError, 0}});
            }
          } else {
            events.push_back({id, Kind::Complete, {}});
          }
        } else if (std::string why = overdue(*t, now); !why.empty()) {
          events.push_back({id, Kind::Fail, {std::move(why), 0}});
        }
      }
    }
    for (Event& e : events) fire(e);
    return events.size();
  }

  // Fires one event, unless an earlier callback cancelled its request.
  void fire(Event& e) {
    auto it = transfers.find(e.id);
    if (it == transfers.end()) return;
    if (e.kind == Kind::Progress) {
      LoadTransfer& t = *it->second;
      t.reportedLoaded = t.bytes.size();
      t.reportedTotal = t.total;
      // A copy: the callback may cancel its own request and so destroy `t`.
      auto progress = t.request.onProgress;
      if (progress) progress(t.reportedLoaded, t.reportedTotal);
      return;
    }
    std::unique_ptr<LoadTransfer> t;
    WebResponse response;
    if (e.kind == Kind::Complete) {
      // Status and address are read here because detach destroys the easy handle that holds them.
      response.status = static_cast<int>(responseCode(it->second->easy));
      char* effective = nullptr;
      curl_easy_getinfo(it->second->easy, CURLINFO_EFFECTIVE_URL, &effective);
      response.url = effective ? effective : it->second->request.url;
    }
    // Out of the map before the callback runs: pending no longer counts the request, cancelling it
    // gives false, and t keeps the request with its callback alive until the call returns.
    t = detach(e.id);
    if (e.kind == Kind::Complete) {
      response.bytes = std::move(t->bytes);
      if (t->request.onComplete) t->request.onComplete(response);
    } else if (t->request.onError) {
      t->request.onError(e.error);
    }
  }
};

WebLoader::WebLoader(std::function<double()> nowMs) : impl_(std::make_unique<Impl>()) {
  initCurlOnce();
  impl_->nowMs = std::move(nowMs);
  if (!impl_->nowMs) {
    // No clock given: the steady clock of the machine.
    impl_->nowMs = [] {
      using namespace std::chrono;
      return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    };
  }
  impl_->multi = curl_multi_init();
}

// Requests still in the map are dropped without a callback, and the multi handle goes last, after
// its easy handles.
WebLoader::~WebLoader() {
  while (!impl_->transfers.empty()) impl_->detach(impl_->transfers.begin()->first);
  curl_multi_cleanup(impl_->multi);
}

RequestId WebLoader::load(WebRequest request) {
  auto t = std::make_unique<LoadTransfer>();
  t->id = impl_->nextId++;
  t->request = std::move(request);
  t->nowMs = &impl_->nowMs;
  t->startMs = t->lastActivityMs = t->speedSpanStartMs = impl_->nowMs();
  const RequestId id = t->id;
  if (!isWebUrl(t->request.url)) {
    t->earlyError = "Only http and https addresses can be loaded.";
    impl_->transfers.emplace(id, std::move(t));
    return id;
  }
  CURL* easy = curl_easy_init();
  if (!easy || !impl_->multi) {
    if (easy) curl_easy_cleanup(easy);
    t->earlyError = "Loading failed (the network library could not start a transfer).";
    impl_->transfers.emplace(id, std::move(t));
    return id;
  }
  t->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, t->request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed by step(), each one checked against the rule above.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // Makes curl end a transfer with status 400 or above as an error, so that the error page is not
  // loaded as the file.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vorarevir");
  // curl keeps these pointers without copying what they point to, so the transfer must outlive its
  // easy handle; detach cleans the handle up first.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
  if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    t->easy = nullptr;
    t->earlyError = "Loading failed (the network library could not start a transfer).";
  }
  impl_->transfers.emplace(id, std::move(t));
  return id;
}

bool WebLoader::cancel(RequestId id) { return impl_->detach(id) != nullptr; }

void WebLoader::poll(int maxWaitMs) {
  if (impl_->step() > 0 || maxWaitMs <= 0 || !impl_->onNetwork()) return;
  curl_multi_poll(impl_->multi, nullptr, 0, maxWaitMs, nullptr);
  // Handles what the wait brought in, so it is reported in this poll and not the next.
  impl_->step();
}

std::size_t WebLoader::pending() const { return impl_->transfers.size(); }

}  // namespace vr::net
