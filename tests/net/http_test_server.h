// A small HTTP/1.1 server for tests: it listens on 127.0.0.1 on a free port, in a
// thread of its own, and answers each path with a scripted response. Every
// connection is served by its own thread, so a stalled answer does not hold up the
// others, and the server stops at once when destroyed (stalls and delays included).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vr::test {

struct ScriptedResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;  // sent as given, after the status line
  std::string body;
  // How the end of the body is shown: a Content-Length header (the default), chunked
  // transfer encoding, or neither (the body ends when the connection closes).
  enum class Framing { ContentLength, Chunked, Close };
  Framing framing = Framing::ContentLength;
  // The Content-Length sent, when it should not be the body's real length.
  std::optional<std::uint64_t> declaredLength;
  std::size_t chunkBytes = 0;  // send the body in pieces of this many bytes (0: at once)
  int chunkDelayMs = 0;        // pause before each piece
  int headerDelayMs = 0;       // pause before the status line
  // After this many body bytes: close the connection (drop) or send nothing more and
  // keep it open until the server stops (stall).
  std::optional<std::size_t> dropAfterBytes;
  std::optional<std::size_t> stallAfterBytes;

  static ScriptedResponse ok(std::string body);
  static ScriptedResponse withStatus(int status, std::string body = {});
  static ScriptedResponse redirect(int status, std::string location);
};

class HttpTestServer {
 public:
  HttpTestServer();  // listening once constructed
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  std::uint16_t port() const;
  // "http://127.0.0.1:PORT" followed by `target` ("/file.xml?1").
  std::string url(std::string_view target) const;

  // The answer for requests whose path (the target without its query) is `path`.
  // Paths without a route get 404.
  void route(const std::string& path, ScriptedResponse response);

  // The targets requested so far (path and query), in the order they arrived.
  std::vector<std::string> requests() const;
  // How many requests asked for `path` (query ignored).
  int hits(std::string_view path) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vr::test
