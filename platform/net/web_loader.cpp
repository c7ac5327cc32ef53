#include "platform/net/web_loader.h"

#include <curl/curl.h>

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

// "30 seconds", "1.5 seconds", "250 ms".
std::string describeDuration(double ms) {
  if (ms < 1000) return std::to_string(static_cast<long long>(ms)) + " ms";
  long long tenths = static_cast<long long>(ms / 100 + 0.5);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + (tenths == 10 ? " second" : " seconds");
}

std::string tooLargeText(std::size_t limit) {
  return "The file is larger than the limit of " + std::to_string(limit) + " bytes.";
}

}  // namespace

struct LoadTransfer {
  RequestId id = 0;
  WebRequest request;
  CURL* easy = nullptr;  // null for a request that failed before reaching the network
  std::vector<std::uint8_t> bytes;
  double lastActivityMs = 0;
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
    if (code >= 200 && code < 300) {
      curl_off_t declared = -1;
      curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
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
  if (length > t->request.maxBytes - t->bytes.size()) {
    t->tooLarge = true;
    return 0;  // stops the transfer
  }
  t->bytes.insert(t->bytes.end(), data, data + length);
  return length;
}

}  // namespace

struct WebLoader::Impl {
  std::function<double()> nowMs;
  CURLM* multi = nullptr;
  std::map<RequestId, std::unique_ptr<LoadTransfer>> transfers;
  RequestId nextId = 1;

  // Takes a request out of the loader; the caller fires its last callback.
  std::unique_ptr<LoadTransfer> detach(RequestId id) {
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
  struct Event {
    RequestId id;
    Kind kind;
    WebError error;  // Fail
  };

  // Runs the transfers once and fires what follows; returns how many events it found.
  std::size_t step() {
    std::vector<Event> events;
    for (const auto& [id, t] : transfers) {
      if (!t->earlyError.empty()) events.push_back({id, Kind::Fail, {t->earlyError, 0}});
    }
    if (onNetwork()) {
      int running = 0;
      curl_multi_perform(multi, &running);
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
        bool failed = finished != done.end() && (finished->second != CURLE_OK || responseCode(t->easy) >= 400);
        if (!failed && (t->bytes.size() != t->reportedLoaded || t->total != t->reportedTotal)) {
          events.push_back({id, Kind::Progress, {}});
        }
        if (finished != done.end()) {
          long status = responseCode(t->easy);
          if (failed) {
            CURLcode code = finished->second == CURLE_OK ? CURLE_HTTP_RETURNED_ERROR : finished->second;
            events.push_back({id, Kind::Fail, errorFor(*t, code, status)});
          } else {
            events.push_back({id, Kind::Complete, {}});
          }
        } else if (now - t->lastActivityMs >= t->request.stallTimeoutMs) {
          events.push_back({id, Kind::Fail,
                            {"Nothing arrived for " + describeDuration(t->request.stallTimeoutMs) +
                                 "; the transfer was stopped.", 0}});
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
      response.status = static_cast<int>(responseCode(it->second->easy));
      char* effective = nullptr;
      curl_easy_getinfo(it->second->easy, CURLINFO_EFFECTIVE_URL, &effective);
      response.url = effective ? effective : it->second->request.url;
    }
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

WebLoader::~WebLoader() {
  while (!impl_->transfers.empty()) impl_->detach(impl_->transfers.begin()->first);
  curl_multi_cleanup(impl_->multi);
}

RequestId WebLoader::load(WebRequest request) {
  auto t = std::make_unique<LoadTransfer>();
  t->id = impl_->nextId++;
  t->request = std::move(request);
  t->nowMs = &impl_->nowMs;
  t->lastActivityMs = impl_->nowMs();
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
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vorarevir");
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
  impl_->step();
}

std::size_t WebLoader::pending() const { return impl_->transfers.size(); }

}  // namespace vr::net
