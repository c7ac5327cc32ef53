/*
 * Runs a scripted HTTP server over POSIX sockets. The constructor listens first and then starts
 * the acceptor thread, which gives each accepted connection a thread running serve(). That thread
 * reads one request head, records its target, copies the matching route, writes it with respond()
 * and closes the socket. The mutex guards the routes and recorded requests, which the test's own
 * thread also uses. The destructor sets the stopping flag, wakes sleeping threads and joins them
 * before it closes the listening socket.
 */
#include "tests/net/http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vr::test {

ScriptedResponse ScriptedResponse::ok(std::string body) {
  ScriptedResponse r;
  r.body = std::move(body);
  return r;
}

ScriptedResponse ScriptedResponse::withStatus(int status, std::string body) {
  ScriptedResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

ScriptedResponse ScriptedResponse::redirect(int status, std::string location) {
  ScriptedResponse r;
  r.status = status;
  r.headers.emplace_back("Location", std::move(location));
  return r;
}

namespace {

const char* reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// With no '?' find() returns npos and substr() keeps the whole target; "/alert.xml?123" becomes
// "/alert.xml".
std::string pathOf(std::string_view target) { return std::string(target.substr(0, target.find('?'))); }

}  // namespace

struct HttpTestServer::State {
  int listenFd = -1;
  std::uint16_t port = 0;
  // Atomic because acceptLoop() and readHead() test it without holding the mutex.
  std::atomic<bool> stopping{false};
  mutable std::mutex mutex;
  std::condition_variable wake;  // signalled when stopping
  std::map<std::string, ScriptedResponse> routes;
  std::vector<std::string> requests;
  std::thread acceptor;
  std::vector<std::thread> connections;

  // Sleeps `ms`, or less when the server stops; false when it stops.
  bool pause(int ms) {
    std::unique_lock lock(mutex);
    // wait_for() returns the predicate's value, so true means stopping, hence the negation. The
    // mutex is released during the sleep, so other connections carry on.
    return !wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping.load(); });
  }

  void waitForStop() {
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return stopping.load(); });
  }

  static bool sendAll(int fd, std::string_view data) {
    while (!data.empty()) {
      // send() may take just part of the data, so the loop goes on with the rest. MSG_NOSIGNAL
      // turns a write to a closed connection into an error return; otherwise SIGPIPE could end the
      // test process.
      ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  // Reads the request head; empty when the client gave up or the server stops.
  std::string readHead(int fd) {
    std::string head;
    char buffer[4096];
    // The whole head is searched after each read, since the blank line may be split between two
    // reads. At 65536 bytes reading ends even without one.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
      pollfd p{fd, POLLIN, 0};
      // The 50 ms limit lets a thread with a silent client notice the stopping flag.
      int ready = ::poll(&p, 1, 50);
      if (stopping) return {};
      if (ready <= 0) continue;
      ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return {};
      head.append(buffer, static_cast<std::size_t>(n));
    }
    return head;
  }

  void serve(int fd) {
    std::string head = readHead(fd);
    std::size_t sp1 = head.find(' ');
    std::size_t sp2 = sp1 == std::string::npos ? std::string::npos : head.find(' ', sp1 + 1);
    // An empty head has no spaces, so a client that gave up ends here without being recorded or
    // answered.
    if (sp2 == std::string::npos) {
      ::close(fd);
      return;
    }
    std::string target = head.substr(sp1 + 1, sp2 - sp1 - 1);
    ScriptedResponse r = ScriptedResponse::withStatus(404, "no route");
    {
      std::lock_guard lock(mutex);
      requests.push_back(target);
      // The route is copied under the lock, so a slow answer holds no mutex and a later route()
      // call cannot change it midway. The target is recorded before anything is sent, so a client
      // that has its answer finds it in requests().
      if (auto it = routes.find(pathOf(target)); it != routes.end()) r = it->second;
    }
    respond(fd, r);
    ::close(fd);
  }

  void respond(int fd, const ScriptedResponse& r) {
    if (r.headerDelayMs > 0 && !pause(r.headerDelayMs)) return;
    std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + reasonPhrase(r.status) + "\r\n";
    for (const auto& [name, value] : r.headers) out += name + ": " + value + "\r\n";
    using Framing = ScriptedResponse::Framing;
    if (r.framing == Framing::ContentLength) {
      out += "Content-Length: " + std::to_string(r.declaredLength.value_or(r.body.size())) + "\r\n";
    } else if (r.framing == Framing::Chunked) {
      out += "Transfer-Encoding: chunked\r\n";
    }
    out += "Connection: close\r\n\r\n";
    if (!sendAll(fd, out)) return;
    // The earlier of drop and stall wins. With a body of 10000 bytes, a drop at 4000 and no
    // chunkBytes, one piece of 4000 is sent under a Content-Length of 10000.
    std::size_t limit = r.body.size();
    if (r.dropAfterBytes) limit = std::min(limit, *r.dropAfterBytes);
    if (r.stallAfterBytes) limit = std::min(limit, *r.stallAfterBytes);
    const std::size_t piece = r.chunkBytes > 0 ? r.chunkBytes : std::max<std::size_t>(limit, 1);
    for (std::size_t sent = 0; sent < limit;) {
      std::size_t n = std::min(piece, limit - sent);
      if (r.chunkDelayMs > 0 && !pause(r.chunkDelayMs)) return;
      std::string data = r.body.substr(sent, n);
      if (r.framing == Framing::Chunked) {
        char size[32];
        // Chunk sizes are written in hexadecimal: 1000 bytes give "3e8".
        std::snprintf(size, sizeof size, "%zx\r\n", n);
        data = size + data + "\r\n";
      }
      if (!sendAll(fd, data)) return;
      sent += n;
    }
    // A stall point beyond the body's end never equals the limit and has no effect; one at exactly
    // the end stalls after the full body.
    if (r.stallAfterBytes && limit == *r.stallAfterBytes) {
      waitForStop();  // the connection stays open, silent
      return;
    }
    if (r.dropAfterBytes && limit == *r.dropAfterBytes && limit < r.body.size()) return;  // closed mid-body
    // The zero-sized chunk marks a complete body; a dropped one has returned already without it.
    if (r.framing == Framing::Chunked) sendAll(fd, "0\r\n\r\n");
  }

  void acceptLoop() {
    while (!stopping) {
      pollfd p{listenFd, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      int fd = ::accept(listenFd, nullptr, nullptr);
      if (fd < 0) continue;
      std::lock_guard lock(mutex);
      // Checked under the mutex the destructor holds while setting the flag, so a connection
      // accepted during shutdown is closed, not given a thread.
      if (stopping) {
        ::close(fd);
        break;
      }
      connections.emplace_back([this, fd] { serve(fd); });
    }
  }
};

HttpTestServer::HttpTestServer() : state_(std::make_shared<State>()) {
  State& s = *state_;
  s.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s.listenFd < 0) throw std::runtime_error("test server: socket failed");
  int yes = 1;
  ::setsockopt(s.listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 makes the system pick a free port, which getsockname() reads back below.
  address.sin_port = 0;
  if (::bind(s.listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(s.listenFd, 64) != 0) {
    ::close(s.listenFd);
    throw std::runtime_error("test server: cannot listen on 127.0.0.1");
  }
  socklen_t length = sizeof address;
  ::getsockname(s.listenFd, reinterpret_cast<sockaddr*>(&address), &length);
  s.port = ntohs(address.sin_port);
  // Started last: every throw above happens with no thread running, and the port is set before any
  // request can arrive.
  s.acceptor = std::thread([&s] { s.acceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
  State& s = *state_;
  {
    // Without the lock, a thread that had just tested the flag but not yet begun to wait could
    // miss the notification.
    std::lock_guard lock(s.mutex);
    s.stopping = true;
  }
  s.wake.notify_all();
  s.acceptor.join();
  // No new connection thread starts once the acceptor has stopped.
  for (std::thread& t : s.connections) t.join();
  ::close(s.listenFd);
}

std::uint16_t HttpTestServer::port() const { return state_->port; }

std::string HttpTestServer::url(std::string_view target) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + std::string(target);
}

void HttpTestServer::route(const std::string& path, ScriptedResponse response) {
  std::lock_guard lock(state_->mutex);
  // Replaces any earlier answer for the same path.
  state_->routes[path] = std::move(response);
}

std::vector<std::string> HttpTestServer::requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

int HttpTestServer::hits(std::string_view path) const {
  std::lock_guard lock(state_->mutex);
  return static_cast<int>(std::count_if(state_->requests.begin(), state_->requests.end(),
                                        [&](const std::string& t) { return pathOf(t) == path; }));
}

}  // namespace vr::test
