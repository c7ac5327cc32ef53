#include "shell/config/addresses.h"

#include <cctype>
#include <string>

#include "platform/browser/web_url.h"

namespace vr::shell {

namespace {

// The address without the slashes at its end, so that a path can follow.
std::string_view withoutTrailingSlashes(std::string_view s) {
  while (!s.empty() && s.back() == '/') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string packageFileName(int n) { return "Game" + std::to_string(n) + std::string(kPackageExtension); }

bool isWebAddress(std::string_view address) { return isWebUrl(address); }

bool isPlainPagePath(std::string_view path) {
  if (path.size() < 2 || path[0] != '/' || path[1] == '/') return false;
  for (char c : path) {
    auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '-' && c != '.' && c != '_' && c != '~' && c != '/' && c != '%') return false;
  }
  return path.find("..") == std::string_view::npos;
}

std::string remotePackageAddress(const config::BuildSettings& settings, int n) {
  std::string_view base = withoutTrailingSlashes(settings.text("remote.base"));
  std::string address = std::string(base) + "/Vorarevir/assets/" + packageFileName(n);
  return isWebAddress(base) ? address : std::string();
}

std::filesystem::path shippedPackagesDir(const config::BuildSettings& settings,
                                         const std::filesystem::path& programDir) {
  const std::string& dir = settings.text("packages.dir");
  if (!dir.empty()) return dir;
  // Installed, the packages lie beside the program; in a build tree the program is in
  // its own folder below the one that holds them.
  std::error_code ec;
  std::filesystem::path beside = programDir / "packages";
  std::filesystem::path above = programDir.parent_path() / "packages";
  if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(above, ec)) return above;
  return beside;
}

std::string walkthroughAddress(const config::BuildSettings& settings, int n) {
  if (n < 1 || n > 101) return {};
  std::string_view host = withoutTrailingSlashes(settings.text("walkthrough.host"));
  const std::string& path = settings.text("walkthrough.page." + std::to_string(n));
  if (!isWebAddress(host) || !isPlainPagePath(path)) return {};
  return std::string(host) + path;
}


}  // namespace vr::shell
