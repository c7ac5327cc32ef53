/*
 * Runs a whole headless app session from a script's text and returns its status and output. The
 * script goes through a file in a scratch folder, and the output through two temporary files read
 * once the session is gone.
 */
#include "tests/screen_support/script_run.h"

#include <cstdio>
#include <fstream>

#include "app/app_session.h"
#include "app/shell_host.h"
#include "tests/fixtures/shell_fixture_game/fixture_game.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {

namespace {

// Rewinds first, because after writing the position stands at the end. It also closes the file, so
// `f` must not be used afterwards.
std::string slurp(std::FILE* f) {
  std::string text;
  std::rewind(f);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  return text;
}

}  // namespace

ScriptRun runScript(const std::string& script, const std::filesystem::path& dataDir, std::vector<std::string> sets) {
  ScratchDir dir;
  std::filesystem::path file = dir.path() / "script.txt";
  // The unnamed stream closes at the end of this statement, so the script is fully written before
  // the session opens it.
  std::ofstream(file) << script;
  app::Options options;
  options.headless = true;
  options.dataDir = dataDir.string();
  options.script = file.string();
  options.sets = {"packages.dir=" + fixturePackagesDir().string(), "remote.base=http://127.0.0.1:9"};
  for (std::string& s : sets) options.sets.push_back(std::move(s));
  app::ShellHost host;
  registerFixtureGameClasses(host.packageClasses());
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  ScriptRun r;
  {
    // The inner block destroys the session before slurp reads and closes the files that it was
    // given.
    app::AppSession session(options, host, out, err);
    r.status = session.run();
  }
  r.out = slurp(out);
  r.err = slurp(err);
  return r;
}

}  // namespace vr::test
