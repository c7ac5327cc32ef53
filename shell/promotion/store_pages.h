// The addresses that promotion opens or fetches, built from build settings and from
// store ids that may come from the remote alert file. A store id is always put into
// the address as a percent-encoded query value, so no text from outside can change
// the scheme, host or path of what is opened; only http and https addresses come out
// (anything else gives an empty address, which opens nothing).
#pragma once

#include <string>
#include <cstdint>
#include <string_view>

#include "platform/config/build_settings.h"

namespace vr::shell {

// The store page of a game: the store's web address, "/store/apps/details?id=" and
// the id, with "&hl=en" when `english`. Empty for an empty id.
std::string storePage(const config::BuildSettings& settings, std::string_view storeId, bool english = false);

// The app's own store page (`_urlStr`).
std::string ownStorePage(const config::BuildSettings& settings);

// The store's search for the maker's games.
std::string publisherSearch(const config::BuildSettings& settings);

// The remote alert file and the version file, each with the milliseconds since the app
// started as a fresh query so that no cache answers.
std::string alertFileAddress(const config::BuildSettings& settings, std::int64_t msSinceStart);
std::string versionFileAddress(const config::BuildSettings& settings, std::int64_t msSinceStart);

// A picture named by the alert file, with the same fresh query; empty unless the
// alert's text is an http or https address.
std::string pictureAddress(std::string_view alertUrl, std::int64_t msSinceStart);

// The picture offered to the share dialog, on the remote storage.
std::string sharePictureAddress(const config::BuildSettings& settings);

// The promo-code page on the walkthrough host.
std::string promoCodePage(const config::BuildSettings& settings);

}  // namespace vr::shell
