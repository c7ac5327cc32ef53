// Feeds arbitrary text to the app as the body of a downloaded game package, behind a
// well-formed header: opening it must give a game root or say why not, and never
// crash, hang or leak, whatever the text holds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/families/families.h"
#include "platform/display/class_registry.h"
#include "platform/package/package_file.h"
#include "shell/loader/package_loader.h"

namespace {

constexpr int kGame = 9;

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vr::ClassRegistry* classes = [] {
    auto* r = new vr::ClassRegistry;
    vr::engine::registerEngineClasses(*r);
    return r;
  }();
  std::vector<std::uint8_t> file(std::begin(vr::package::kMagic), std::end(vr::package::kMagic));
  putLittleEndian(file, vr::package::kFormatVersion, 4);
  putLittleEndian(file, kGame, 4);
  putLittleEndian(file, size, 8);
  file.insert(file.end(), data, data + size);

  vr::shell::OpenedPackage opened = vr::shell::openPackage(file, kGame, {classes, nullptr});
  if (opened.ok() == (opened.package.root == nullptr)) {
    std::fprintf(stderr, "package fuzz: %s\n", opened.ok() ? "opened without a root" : "a root and an error");
    std::abort();
  }
  if (!opened.ok() && opened.error.empty()) std::abort();
  return 0;
}
