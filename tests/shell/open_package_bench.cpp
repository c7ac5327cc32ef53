// Opening a remote game package of about 1 MB from a local HTTP server: from the tap
// on its grid tile to the package's start screen, beside libcurl fetching the same
// file on its own (what `curl` does), and the package opening alone (bytes in memory
// to the built root).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

// Times one fixture package along several routes, so the figures can be compared. The fetching
// benchmarks share a server that is built on first use and kept for the whole run; the others read
// the package from disk before their loop starts. Setup stays outside the timed loops, and a
// failed step is reported through SkipWithError instead of as a time.
extern char** environ;

#include "platform/display/symbol_library.h"
#include "platform/package/package_file.h"
#include "shell/loader/package_loader.h"
#include "tests/fixtures/shell_fixture_game/fixture_game.h"
#include "tests/net/http_test_server.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {
namespace {

// TapToStartScreen doesn't pass this path: the shell forms the address for game 7 from
// remote.base, so the route has to match it.
const char* kPath = "/Vorarevir/assets/Game7.vrpk";

HttpTestServer& server() {
  // The lambda runs on the first call only. The server is never deleted, so it outlives each
  // benchmark that holds its address.
  static HttpTestServer* s = [] {
    auto* srv = new HttpTestServer();
    std::vector<std::uint8_t> bytes = readBytes(fixtureBigPackage());
    srv->route(kPath, ScriptedResponse::ok(std::string(bytes.begin(), bytes.end())));
    return srv;
  }();
  return *s;
}

void TapToStartScreen(benchmark::State& state) {
  ShellHarness h;
  if (!h.settings.set("remote.base", server().url("")).empty()) state.SkipWithError("settings");
  h.start();
  h.toGrid();
  for (auto _ : state) {
    if (!h.openGame(7)) {
      state.SkipWithError("the package did not open");
      break;
    }
    // Going back to the grid is needed before the next tap but isn't part of opening, so the clock
    // stops for it.
    state.PauseTiming();
    h.root().MainMenu();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(fixtureBigPackage())));
}
BENCHMARK(TapToStartScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// libcurl takes any count other than the one it passed as a write error, so the full size is
// returned.
std::size_t discard(char*, std::size_t size, std::size_t n, void*) { return size * n; }

void CurlFetch(benchmark::State& state) {
  std::string url = server().url(kPath);
  // One handle serves all iterations, which lets libcurl reuse its connection; CurlCommand starts
  // afresh each time.
  CURL* curl = curl_easy_init();
  for (auto _ : state) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("curl failed");
  }
  curl_easy_cleanup(curl);
}
BENCHMARK(CurlFetch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The `curl` program itself (its start included), run without a shell.
void CurlCommand(benchmark::State& state) {
  std::string url = server().url(kPath);
  for (auto _ : state) {
    std::vector<std::string> args = {"curl", "-s", "-o", "/dev/null", url};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // posix_spawnp needs the closing null. The other pointers lead into args, which must stay
    // unchanged until the call.
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("curl cannot start");
      break;
    }
    int status = 0;
    // Waiting puts the child's whole run into the measured time and reaps it.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("curl failed");
  }
}
// The work happens in a child process, so wall time is what counts.
BENCHMARK(CurlCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenPackageFromMemory(benchmark::State& state) {
  std::vector<std::uint8_t> bytes = readBytes(fixtureBigPackage());
  ClassRegistry classes;
  registerFixtureGameClasses(classes);
  for (auto _ : state) {
    shell::OpenedPackage p = shell::openPackage(bytes, 7, {&classes, nullptr});
    if (!p.ok()) state.SkipWithError(p.error.c_str());
    benchmark::DoNotOptimize(p.package.root);
  }
}
BENCHMARK(OpenPackageFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vr::test

namespace vr::test {
namespace {

// The two parts of opening: the package file's own checks, and the symbol library.
void ReadPackageChecks(benchmark::State& state) {
  std::vector<std::uint8_t> bytes = readBytes(fixtureBigPackage());
  for (auto _ : state) benchmark::DoNotOptimize(package::readPackage(bytes, 7));
}
BENCHMARK(ReadPackageChecks)->Unit(benchmark::kMillisecond);

void LoadSymbolLibrary(benchmark::State& state) {
  std::vector<std::uint8_t> bytes = readBytes(fixtureBigPackage());
  std::string body = package::readPackage(bytes, 7)->body;
  ClassRegistry classes;
  registerFixtureGameClasses(classes);
  LibraryOptions options;
  options.registry = &classes;
  // The searched key is 10 characters long, so +10 lands on its value. With the next line,
  // {"a":1,"symbols":[],"content":{}} becomes {"symbols":[]}. This needs symbols directly before
  // content and no spaces around the colon.
  std::string symbols = "{\"symbols\":" + body.substr(body.find("\"symbols\":") + 10);
  symbols = symbols.substr(0, symbols.rfind(",\"content\"")) + "}";
  for (auto _ : state) {
    LibraryLoad load = loadLibrary(symbols, options);
    if (!load.ok()) state.SkipWithError(load.errors.front().c_str());
  }
}
BENCHMARK(LoadSymbolLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vr::test
