// The durable settings write: storeData1 of the full settings object (encode, write a
// temporary file, flush it, rename it over the old one, flush the folder). Compare it
// with BM_PlainWriteFsyncRename of the same binary, the plain write of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/settings/settings_file.h"
#include "tests/support/settings_fixture.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder on the same file system as the system's temporary files.
class ScratchDir {
 public:
  ScratchDir() {
    std::string tmpl = (fs::temp_directory_path() / "vr-settings-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    path_ = tmpl;
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_SettingsStoreData1Durable(benchmark::State& st) {
  ScratchDir dir;
  vr::shell::ShellState state;
  vr::shell::SettingsFile file(state, vr::storage::PrivateStorage(dir.path()));
  state.sharedobj3 = vr::test::makeSettingsObject();
  state.totalCoins = 1250;
  for (auto _ : st) {
    if (!file.storeData1().ok()) st.SkipWithError(file.lastWriteStatus().message.c_str());
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) *
                       static_cast<std::int64_t>(fs::file_size(dir.path() / vr::shell::SettingsFile::kFileName)));
}
BENCHMARK(BM_SettingsStoreData1Durable)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
