/*
 * Drives a WebLoader against a local scripted server and checks what its callbacks receive. A
 * fixture test sets up routes, starts requests whose callbacks write into an Outcome, and polls
 * the loader until the expected state is reached. The network traffic is real, but the loader
 * takes its time from `now`, which tests move by hand, so timeouts of many seconds are tested
 * without waiting for them. The redirect rule is also checked directly, without a server.
 */
#include "platform/net/web_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/net/http_test_server.h"

namespace vr::net {
namespace {

using test::HttpTestServer;
using test::ScriptedResponse;
using ::testing::HasSubstr;

// Filled by callbacks that hold a reference to it, so it must stay alive for as long as polling
// can still fire them.
struct Outcome {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
  std::optional<WebResponse> response;
  std::optional<WebError> error;
  bool finished() const { return response || error; }
};

class WebLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server is local: no proxy from the environment may stand in between.
    setenv("no_proxy", "127.0.0.1", 1);
    setenv("NO_PROXY", "127.0.0.1", 1);
  }

  // Queues the request without running any of it: the callbacks fire from a later poll(). The
  // returned id is what cancel() takes.
  RequestId start(const std::string& url, Outcome& out, std::size_t maxBytes = kDefaultMaxBytes,
                  double stallMs = kDefaultStallTimeoutMs) {
    WebRequest r;
    r.url = url;
    r.maxBytes = maxBytes;
    r.stallTimeoutMs = stallMs;
    r.onProgress = [&out](std::uint64_t loaded, std::uint64_t total) { out.progress.emplace_back(loaded, total); };
    r.onComplete = [&out](const WebResponse& response) { out.response = response; };
    r.onError = [&out](const WebError& error) { out.error = error; };
    return loader.load(std::move(r));
  }

  // Polls until `done` holds; gives up after a few real seconds so a fault cannot hang.
  template <typename Done>
  bool pollUntil(Done done) {
    // Measured on the real clock, because `now` stands still unless a test moves it and would
    // never reach a deadline.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      loader.poll(20);
    }
    return true;
  }

  Outcome load(const std::string& url, std::size_t maxBytes = kDefaultMaxBytes) {
    Outcome out;
    start(url, out, maxBytes);
    EXPECT_TRUE(pollUntil([&] { return out.finished(); }));
    return out;
  }

  static std::string bodyOf(std::size_t n) {
    std::string body(n, '\0');
    // The repeating alphabet makes lost or reordered data visible: a missing 20000-byte piece
    // shifts the letters after it by 6, as 20000 % 26 is 6.
    for (std::size_t i = 0; i < n; ++i) body[i] = static_cast<char>('a' + i % 26);
    return body;
  }

  static std::string text(const WebResponse& r) { return std::string(r.bytes.begin(), r.bytes.end()); }

  double now = 0;  // the loader's clock, moved by hand
  HttpTestServer server;
  // Declared last, so it is destroyed first, while the server and the clock value it reads still
  // exist.
  WebLoader loader{[this] { return now; }};
};

TEST_F(WebLoaderTest, LoadsInPiecesReportingProgressTowardsTheTotal) {
  const std::string body = bodyOf(200000);
  ScriptedResponse r = ScriptedResponse::ok(body);
  // Ten pieces with pauses between them, so that the body does not arrive in a single read.
  r.chunkBytes = 20000;
  r.chunkDelayMs = 5;
  server.route("/Game4.vrpk", r);

  Outcome out = load(server.url("/Game4.vrpk"));

  ASSERT_TRUE(out.response) << out.error->message;
  EXPECT_EQ(out.response->status, 200);
  EXPECT_EQ(text(*out.response), body);
  EXPECT_EQ(out.response->url, server.url("/Game4.vrpk"));
  // Pieces may be merged on their way, so the number of reports is not fixed; two are enough to
  // show that progress comes before the end.
  ASSERT_GE(out.progress.size(), 2u);
  EXPECT_EQ(out.progress.back(), std::make_pair(std::uint64_t{200000}, std::uint64_t{200000}));
  for (std::size_t i = 1; i < out.progress.size(); ++i) {
    EXPECT_GT(out.progress[i].first, out.progress[i - 1].first) << "progress fires only on change";
    EXPECT_EQ(out.progress[i].second, 200000u);
  }
  EXPECT_EQ(loader.pending(), 0u);
}

TEST_F(WebLoaderTest, WithoutAContentLengthTheTotalIsZero) {
  // Neither framing announces a length. The second pass replaces the route of the first.
  for (auto framing : {ScriptedResponse::Framing::Close, ScriptedResponse::Framing::Chunked}) {
    ScriptedResponse r = ScriptedResponse::ok(bodyOf(5000));
    r.framing = framing;
    r.chunkBytes = 1000;
    r.chunkDelayMs = 2;
    server.route("/alert.xml", r);

    Outcome out = load(server.url("/alert.xml?123"));

    ASSERT_TRUE(out.response) << out.error->message;
    EXPECT_EQ(text(*out.response), bodyOf(5000));
    ASSERT_FALSE(out.progress.empty());
    EXPECT_EQ(out.progress.back().first, 5000u);
    for (const auto& p : out.progress) EXPECT_EQ(p.second, 0u);
  }
  // The query plays no part in choosing the route, yet it must reach the server unchanged.
  EXPECT_EQ(server.requests(), (std::vector<std::string>{"/alert.xml?123", "/alert.xml?123"}));
}

TEST_F(WebLoaderTest, ErrorStatusesFailWithTheStatus) {
  for (int status : {404, 500, 403}) {
    // The error page has a body, which must not be delivered as a response.
    server.route("/x", ScriptedResponse::withStatus(status, "<html>error page</html>"));
    Outcome out = load(server.url("/x"));
    ASSERT_TRUE(out.error) << status;
    EXPECT_FALSE(out.response);
    EXPECT_EQ(out.error->status, status);
    EXPECT_THAT(out.error->message, HasSubstr(std::to_string(status)));
  }
}

TEST_F(WebLoaderTest, AConnectionDroppedMidBodyFails) {
  ScriptedResponse r = ScriptedResponse::ok(bodyOf(10000));
  // The headers still promise 10000 bytes, so the early close is recognisable as a cut-off file.
  r.dropAfterBytes = 4000;
  server.route("/banner.png", r);

  Outcome out = load(server.url("/banner.png"));

  ASSERT_TRUE(out.error);
  EXPECT_FALSE(out.response);
  // The server did send a 200 status line, but a broken transfer is reported with status 0, unlike
  // an HTTP error, which carries its own status.
  EXPECT_EQ(out.error->status, 0);
  EXPECT_THAT(out.error->message, HasSubstr("closed before the whole file arrived"));
}

TEST_F(WebLoaderTest, AServerThatRefusesConnectionsFails) {
  std::string url;
  {
    // Destroying this server at the end of the block closes its listening socket, which leaves a
    // port that was valid but now refuses connections.
    HttpTestServer gone;
    url = gone.url("/Game9.vrpk");
  }
  Outcome out = load(url);
  ASSERT_TRUE(out.error);
  EXPECT_THAT(out.error->message, HasSubstr("Could not connect"));
}

TEST_F(WebLoaderTest, AStalledTransferFailsOnceTheStallTimeoutPassesOnTheLoadersClock) {
  ScriptedResponse r = ScriptedResponse::ok(bodyOf(1000));
  r.stallAfterBytes = 100;
  server.route("/slow", r);
  Outcome out;
  start(server.url("/slow"), out);  // the default timeout, 30 s
  // Waits for all 100 bytes before the clock moves, so the last arrival is at time 0 and the
  // timeout is due at exactly 30000.
  ASSERT_TRUE(pollUntil([&] { return !out.progress.empty() && out.progress.back().first == 100; }));

  now += 29000;
  loader.poll(10);
  EXPECT_FALSE(out.finished()) << "not stalled yet";
  // The clock now reads 30000: reaching the limit is enough, it need not be passed.
  now += 1000;
  loader.poll(10);

  ASSERT_TRUE(out.error);
  EXPECT_EQ(out.error->message, "Nothing arrived for 30 seconds; the transfer was stopped.");
  EXPECT_EQ(loader.pending(), 0u);
}

TEST_F(WebLoaderTest, BytesArrivingKeepAStallTimeoutFromFiring) {
  ScriptedResponse r = ScriptedResponse::ok(bodyOf(600));
  r.chunkBytes = 100;
  r.chunkDelayMs = 5;
  server.route("/slow", r);
  Outcome out;
  start(server.url("/slow"), out, kDefaultMaxBytes, 1000);
  // Each piece that arrives restarts the stall time: 600 ms pass between pieces, far
  // more than 1000 ms in all.
  std::size_t seen = 0;
  ASSERT_TRUE(pollUntil([&] {
    // The clock moves once for each poll that brought new progress, and by less than the 1000 ms
    // timeout, so no single gap is long enough to count as a stall.
    if (out.progress.size() > seen) {
      seen = out.progress.size();
      now += 600;
    }
    return out.finished();
  }));
  ASSERT_TRUE(out.response) << out.error->message;
  // Takes at least four steps of 600 ms (2400), which proves the load outlived its stall timeout
  // twice over.
  EXPECT_GT(now, 2000);
}

// A server that keeps sending a little never stalls, but the load still ends: after
// its time limit, or when a span of the low-speed check brings too little.
TEST_F(WebLoaderTest, ASlowTransferFailsAtItsTimeLimitOrItsLowSpeed) {
  // One byte every 20 ms would need about 2000 seconds for the whole body, so this load cannot
  // complete during the test.
  ScriptedResponse trickle = ScriptedResponse::ok(bodyOf(100000));
  trickle.chunkBytes = 1;
  trickle.chunkDelayMs = 20;
  server.route("/trickle", trickle);
  ScriptedResponse slow = ScriptedResponse::ok(bodyOf(5000));
  slow.stallAfterBytes = 1500;
  server.route("/slow", slow);

  auto startWith = [&](const std::string& path, Outcome& out, double limitMs, std::uint64_t lowSpeed) {
    WebRequest r;
    r.url = server.url(path);
    // Far out of reach, so that only the limit under test can end the load.
    r.stallTimeoutMs = 1e9;
    r.timeLimitMs = limitMs;
    r.lowSpeedBytesPerSecond = lowSpeed;
    r.lowSpeedWindowMs = 10000;
    r.onProgress = [&out](std::uint64_t loaded, std::uint64_t total) { out.progress.emplace_back(loaded, total); };
    r.onError = [&out](const WebError& error) { out.error = error; };
    r.onComplete = [&out](const WebResponse& response) { out.response = response; };
    loader.load(std::move(r));
  };
  // Sets the clock to an absolute time and polls once, which lets the checks below probe both
  // sides of a deadline.
  auto at = [&](double ms, Outcome& out) {
    now = ms;
    loader.poll(5);
    return out.finished();
  };

  Outcome limited;
  startWith("/trickle", limited, 10000, 0);
  ASSERT_TRUE(pollUntil([&] { return !limited.progress.empty(); }));
  // One millisecond short of the limit the load goes on; at 10000 it fails, although bytes are
  // still arriving.
  EXPECT_FALSE(at(9999, limited));
  ASSERT_TRUE(at(10000, limited));
  ASSERT_TRUE(limited.error);
  EXPECT_EQ(limited.error->message, "The load did not finish within 10 seconds; the transfer was stopped.");

  // 100 bytes a second over spans of 10 s: the first span brings 1500 bytes and
  // passes; the next brings none and fails when it ends.
  Outcome lowSpeed;
  // Set back before the load starts, so its spans begin at 0. The time limit of 0 passed below
  // means none: this load is still running at 19999.
  now = 0;
  startWith("/slow", lowSpeed, 0, 100);
  ASSERT_TRUE(pollUntil([&] { return !lowSpeed.progress.empty() && lowSpeed.progress.back().first == 1500; }));
  // A span needs 100 * 10 = 1000 bytes, and the 1500 received satisfy the first. The surplus is
  // not carried over to the second, which fails at 20000.
  EXPECT_FALSE(at(10000, lowSpeed));
  EXPECT_FALSE(at(19999, lowSpeed));
  ASSERT_TRUE(at(20000, lowSpeed));
  ASSERT_TRUE(lowSpeed.error);
  EXPECT_EQ(lowSpeed.error->message,
            "The file arrived slower than 100 bytes a second for 10 seconds; the transfer was stopped.");
  EXPECT_EQ(loader.pending(), 0u);
}

TEST_F(WebLoaderTest, ABodyOverTheSizeLimitFails) {
  // Known from the Content-Length: fails while the server sends nothing more.
  ScriptedResponse declared = ScriptedResponse::ok(bodyOf(5000));
  // Sends the headers and no body at all, so the failure can come from nothing but the declared
  // 5000 bytes.
  declared.stallAfterBytes = 0;
  server.route("/declared", declared);
  // Unknown length: fails when the bytes pass the limit.
  ScriptedResponse open = ScriptedResponse::ok(bodyOf(5000));
  // The close framing sends no length, which leaves counting the received bytes as the way to
  // notice the excess.
  open.framing = ScriptedResponse::Framing::Close;
  server.route("/open", open);
  // Exactly at the limit, which is still allowed.
  server.route("/exact", ScriptedResponse::ok(bodyOf(1000)));

  for (const char* path : {"/declared", "/open"}) {
    Outcome out = load(server.url(path), 1000);
    ASSERT_TRUE(out.error) << path;
    EXPECT_EQ(out.error->message, "The file is larger than the limit of 1000 bytes.") << path;
  }
  Outcome exact = load(server.url("/exact"), 1000);
  ASSERT_TRUE(exact.response);
  EXPECT_EQ(exact.response->bytes.size(), 1000u);
}

TEST_F(WebLoaderTest, OnlyHttpAndHttpsAddressesLoadAndOthersFailOnTheNextPoll) {
  // A relative name, an http address without a host and one with a user name are refused with the
  // same message as a foreign scheme.
  for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "javascript:alert(1)", "", "Game4.vrpk", "http://",
                          "http://user@127.0.0.1/x"}) {
    Outcome out;
    start(url, out);
    EXPECT_FALSE(out.finished()) << "callbacks fire from poll only";
    // A single poll without waiting must deliver the error, since no network work is needed to
    // find it.
    loader.poll(0);
    ASSERT_TRUE(out.error) << url;
    EXPECT_EQ(out.error->message, "Only http and https addresses can be loaded.");
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(WebLoaderTest, RedirectsAreFollowedOnlyToWebAddressesAndOnlySoFar) {
  // A relative Location is resolved against the address that was requested.
  server.route("/old", ScriptedResponse::redirect(302, "/new"));
  server.route("/new", ScriptedResponse::ok("moved"));
  server.route("/to-file", ScriptedResponse::redirect(301, "file:///etc/passwd"));
  server.route("/loop", ScriptedResponse::redirect(302, "/loop"));

  Outcome moved = load(server.url("/old"));
  ASSERT_TRUE(moved.response);
  EXPECT_EQ(text(*moved.response), "moved");
  // The response reports the address finally reached, not the one asked for.
  EXPECT_EQ(moved.response->url, server.url("/new"));

  Outcome toFile = load(server.url("/to-file"));
  ASSERT_TRUE(toFile.error);
  EXPECT_THAT(toFile.error->message, HasSubstr("not an http or https address"));

  Outcome loop = load(server.url("/loop"));
  ASSERT_TRUE(loop.error);
  EXPECT_THAT(loop.error->message, HasSubstr("redirected more than 5 times"));
  // The first request and five followed redirects make six; the sixth answer redirects again and
  // is refused without another request.
  EXPECT_EQ(server.hits("/loop"), 6);
}

// The files come from one storage address: a redirect stays on its host (any port),
// and never leaves https for plain http.
TEST(RedirectRule, FollowsOnlyWithinTheHostAndNeverDownToPlainHttp) {
  // The cases fix how hosts are compared: letter case and port do not matter, the whole name must
  // match and not just its beginning, and two names for the same machine count as different hosts.
  const struct {
    const char* from;
    const char* to;
    const char* refusal;  // "" when followed
  } cases[] = {
      {"http://store.example/a", "http://store.example/b", ""},
      {"http://store.example/a", "https://store.example/b", ""},
      {"https://store.example/a", "https://STORE.example:8443/b", ""},
      {"http://store.example:8080/a", "http://store.example/b", ""},
      {"https://store.example/a", "https://cdn.example/b", "another host (cdn.example)"},
      {"http://store.example/a", "http://store.example.evil.example/b", "another host"},
      {"http://127.0.0.1:80/a", "http://localhost/b", "another host (localhost)"},
      {"http://127.0.0.1/a", "http://192.168.1.1/admin", "another host (192.168.1.1)"},
      {"https://store.example/a", "http://store.example/b", "from https to plain http"},
      {"http://store.example/a", "ftp://store.example/b", "not an http or https address"},
      {"http://store.example/a", "file:///etc/passwd", "not an http or https address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const std::string refusal = redirectRefusal(c.from, c.to);
    // An empty text is compared exactly, because HasSubstr would find it in any refusal and the
    // case could never fail.
    if (*c.refusal == '\0') {
      EXPECT_EQ(refusal, "");
    } else {
      EXPECT_THAT(refusal, HasSubstr(c.refusal));
    }
  }
}

TEST_F(WebLoaderTest, ARedirectToAnotherHostIsRefusedAndOneToAnotherPortFollowed) {
  HttpTestServer other;
  other.route("/new", ScriptedResponse::ok("moved"));
  // The name leads to the same machine but is written differently from the server's own address,
  // and the rule compares the text, not where it leads.
  server.route("/away", ScriptedResponse::redirect(302, "http://localhost:" + std::to_string(other.port()) + "/new"));
  server.route("/port", ScriptedResponse::redirect(301, other.url("/new")));

  Outcome away = load(server.url("/away"));
  ASSERT_TRUE(away.error);
  EXPECT_EQ(away.error->message,
            "The server redirected to another host (localhost); only redirects within 127.0.0.1 "
            "are followed.");
  // The refusal comes before the new host is contacted, so the other server sees no request.
  EXPECT_EQ(other.hits("/new"), 0);

  Outcome port = load(server.url("/port"));
  ASSERT_TRUE(port.response) << port.error->message;
  EXPECT_EQ(text(*port.response), "moved");
  EXPECT_EQ(port.response->url, other.url("/new"));
}

TEST_F(WebLoaderTest, ACancelledRequestFiresNothingMore) {
  ScriptedResponse r = ScriptedResponse::ok(bodyOf(1000));
  r.stallAfterBytes = 10;
  server.route("/stall", r);
  Outcome out;
  RequestId id = start(server.url("/stall"), out);
  // Makes sure the transfer is under way, with a connection open, before it is cancelled.
  ASSERT_TRUE(pollUntil([&] { return !out.progress.empty(); }));

  EXPECT_TRUE(loader.cancel(id));
  // The id is no longer known after the first cancel, so the second reports false.
  EXPECT_FALSE(loader.cancel(id));
  EXPECT_EQ(loader.pending(), 0u);
  // Twice the default stall timeout: a request that had survived the cancel would report an error
  // in the next poll.
  now += 60000;
  loader.poll(10);
  EXPECT_FALSE(out.finished());

  // A request that failed before reaching the network can be cancelled as well.
  Outcome refused;
  RequestId bad = start("ftp://x/y", refused);
  // The failure is waiting for the next poll to report it; cancelling first must discard it.
  EXPECT_TRUE(loader.cancel(bad));
  loader.poll(0);
  EXPECT_FALSE(refused.finished());
}

TEST_F(WebLoaderTest, CallbacksMayCancelAndStartRequests) {
  ScriptedResponse slow = ScriptedResponse::ok(bodyOf(3000));
  slow.chunkBytes = 1000;
  slow.chunkDelayMs = 5;
  server.route("/slow", slow);
  server.route("/next", ScriptedResponse::ok("next"));

  // Cancels itself from its first progress report.
  Outcome first;
  RequestId firstId = 0;
  WebRequest r;
  r.url = server.url("/slow");
  r.onProgress = [&](std::uint64_t loaded, std::uint64_t total) {
    first.progress.emplace_back(loaded, total);
    // The id is captured by reference because it is not known until load() returns. That works
    // since no callback runs before the first poll.
    loader.cancel(firstId);
  };
  r.onComplete = [&](const WebResponse& response) { first.response = response; };
  firstId = loader.load(std::move(r));

  // Starts another request from its completion.
  Outcome second, third;
  WebRequest chained;
  chained.url = server.url("/next");
  chained.onComplete = [&](const WebResponse&) {
    second.response = WebResponse{};
    // Calls load() from inside poll(), so the loader must accept a new request while it is
    // delivering callbacks.
    start(server.url("/next"), third);
  };
  loader.load(std::move(chained));

  // The chained requests may finish before the slow one's first bytes arrive.
  ASSERT_TRUE(pollUntil([&] { return third.finished() && !first.progress.empty(); }));
  for (int i = 0; i < 5; ++i) loader.poll(10);  // the rest of its body would be here by now
  // The remaining pieces would have raised the count if cancelling from within the callback had
  // not stopped the transfer.
  EXPECT_EQ(first.progress.size(), 1u);
  EXPECT_FALSE(first.response);
  ASSERT_TRUE(third.response);
  EXPECT_EQ(text(*third.response), "next");
}

}  // namespace
}  // namespace vr::net
