// The cost of reading (and so checking) a large package.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/package/package_file.h"

namespace {

// A body of about `megabytes` MB shaped like a symbol library: many small objects.
std::string bodyOf(int megabytes) {
  std::string body = R"({"content": {"views": []}, "symbols": {)";
  const std::string symbol =
      R"({"frames": [{"label": "f", "instances": [{"name": "btn", "x": 10.5, "y": 20, "art": [1, 2, 3]}]}]})";
  for (int i = 0; body.size() < static_cast<std::size_t>(megabytes) << 20; ++i) {
    if (i > 0) body += ",";
    body += "\"Symbol" + std::to_string(i) + "\": " + symbol;
  }
  return body + "}}";
}

void BM_ReadPackage(benchmark::State& state) {
  const std::string body = bodyOf(static_cast<int>(state.range(0)));
  const std::vector<std::uint8_t> bytes = *vr::package::writePackage(1, body);
  for (auto _ : state) benchmark::DoNotOptimize(vr::package::readPackage(bytes, 1));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadPackage)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
