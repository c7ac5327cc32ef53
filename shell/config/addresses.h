// Addresses the shell builds from its settings: game packages, walkthrough pages and
// store pages. Only http and https addresses come out; a setting that would give
// anything else gives no address.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/config/build_settings.h"

namespace vr::shell {

// The package file extension.
inline constexpr std::string_view kPackageExtension = ".vrpk";
// Games up to this number ship with the app; the others are fetched.
inline constexpr int kLastShippedGame = 3;

// "Game" N followed by the package extension.
std::string packageFileName(int n);

// The remote address of game N: the remote storage address, "/Vorarevir/assets/Game",
// N and the extension. Empty when the remote storage address is not an http or https
// address.
std::string remotePackageAddress(const config::BuildSettings& settings, int n);

// The folder of the shipped packages: the setting; when it is empty, `programDir`/packages,
// or the "packages" folder one level up when only that one exists (a build tree).
std::filesystem::path shippedPackagesDir(const config::BuildSettings& settings,
                                         const std::filesystem::path& programDir);

// Whether `address` is an http or https address with a host and nothing in it that a
// browser or web loader could read another way (the platform's isWebUrl).
bool isWebAddress(std::string_view address);

// Whether `path` is a plain path for a page on a known host: it starts with one "/",
// and holds only the characters of a path (letters, digits, "-._~/%").
bool isPlainPagePath(std::string_view path);

// The walkthrough page of game N (1..101): the walkthrough host followed by the
// page's path. Empty when N is out of range or the settings give no web address.
std::string walkthroughAddress(const config::BuildSettings& settings, int n);

}  // namespace vr::shell
