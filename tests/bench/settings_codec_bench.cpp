// The full settings object through the AMF 3 codec, beside the two things the file
// costs anyway: a plain copy of as many bytes, and writing them out durably (write,
// fsync, rename in a temp folder).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/amf3/amf3.h"
#include "tests/support/settings_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const vr::Value& settings() {
  static const vr::Value s = vr::test::makeSettingsObject();
  return s;
}

const Bytes& settingsFile() {
  static const Bytes b = vr::amf3::encode(settings());
  return b;
}

void counters(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * settingsFile().size()));
  state.counters["file_bytes"] = static_cast<double>(settingsFile().size());
}

void BM_SettingsEncode(benchmark::State& state) {
  for (auto _ : state) {
    Bytes out = vr::amf3::encode(settings());
    benchmark::DoNotOptimize(out.data());
  }
  counters(state);
}
BENCHMARK(BM_SettingsEncode)->Unit(benchmark::kMicrosecond);

// Encoding into a buffer kept from the last write.
void BM_SettingsEncodeReusedBuffer(benchmark::State& state) {
  Bytes out;
  for (auto _ : state) {
    out.clear();
    vr::amf3::encode(settings(), out);
    benchmark::DoNotOptimize(out.data());
  }
  counters(state);
}
BENCHMARK(BM_SettingsEncodeReusedBuffer)->Unit(benchmark::kMicrosecond);

// Decoding; letting go of the value read is not timed.
void BM_SettingsDecode(benchmark::State& state) {
  for (auto _ : state) {
    auto v = vr::amf3::decode(settingsFile());
    benchmark::DoNotOptimize(v);
    state.PauseTiming();
    v.reset();
    state.ResumeTiming();
  }
  counters(state);
}
BENCHMARK(BM_SettingsDecode)->Unit(benchmark::kMicrosecond);

void BM_SettingsEncodeDecode(benchmark::State& state) {
  for (auto _ : state) {
    auto v = vr::amf3::decode(vr::amf3::encode(settings()));
    benchmark::DoNotOptimize(v);
    state.PauseTiming();
    v.reset();
    state.ResumeTiming();
  }
  counters(state);
}
BENCHMARK(BM_SettingsEncodeDecode)->Unit(benchmark::kMicrosecond);

// Floors that any codec on these values pays: visiting every node of the graph (what
// an encoder must do), and building the same graph anew through the value API (what a
// decoder must do). Shared nodes are not special-cased: the fixture has none.
std::size_t walk(const vr::Value& v) {
  switch (v.type()) {
    case vr::Value::Type::String:
      return v.asString().size();
    case vr::Value::Type::Array: {
      std::size_t n = 1;
      for (const auto& e : v.array().dense) n += walk(e);
      return n;
    }
    case vr::Value::Type::Object: {
      std::size_t n = 1;
      for (const auto& [k, e] : v.object()) n += k.size() + walk(e);
      return n;
    }
    default:
      return 1;
  }
}

vr::Value clone(const vr::Value& v) {
  switch (v.type()) {
    case vr::Value::Type::String:
      return vr::Value(v.asString());
    case vr::Value::Type::Array: {
      vr::Value a = vr::Value::newArray();
      for (const auto& e : v.array().dense) a.array().dense.push_back(clone(e));
      return a;
    }
    case vr::Value::Type::Object: {
      vr::Value o = vr::Value::newObject();
      for (const auto& [k, e] : v.object()) o.object().set(k, clone(e));
      return o;
    }
    default:
      return v;
  }
}

void BM_SettingsGraphWalk(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(walk(settings()));
  counters(state);
}
BENCHMARK(BM_SettingsGraphWalk)->Unit(benchmark::kMicrosecond);

void BM_SettingsGraphClone(benchmark::State& state) {
  for (auto _ : state) {
    vr::Value copy = clone(settings());
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    copy = vr::Value();
    state.ResumeTiming();
  }
  counters(state);
}
BENCHMARK(BM_SettingsGraphClone)->Unit(benchmark::kMicrosecond);

// A plain copy of as many bytes as the settings file holds.
void BM_PlainCopy(benchmark::State& state) {
  const Bytes& src = settingsFile();
  Bytes dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::ClobberMemory();
  }
  counters(state);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);

// A plain durable write of as many bytes: write a temp file, fsync it, rename it over
// the last one.
void BM_PlainWriteFsyncRename(benchmark::State& state) {
  const Bytes& src = settingsFile();
  const auto dir = std::filesystem::temp_directory_path() / ("vr-settings-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string temp = (dir / "Vorarevir.conf.tmp").string();
  const std::string final = (dir / "Vorarevir.conf").string();
  for (auto _ : state) {
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
      state.SkipWithError("cannot open the temp file");
      break;
    }
    std::size_t done = 0;
    while (done < src.size()) {
      const ssize_t n = write(fd, src.data() + done, src.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    fsync(fd);
    close(fd);
    std::rename(temp.c_str(), final.c_str());
  }
  std::filesystem::remove_all(dir);
  counters(state);
}
BENCHMARK(BM_PlainWriteFsyncRename)->Unit(benchmark::kMicrosecond);

}  // namespace
