/*
 * Builds the addresses of store pages, remote files and pictures as plain strings, and opens or
 * fetches nothing itself. Most functions go through onHost, which joins a host from the settings
 * to a fixed path and gives an empty string when the result is no web address. Callers pass that
 * empty string on, so a query is added only to an address that exists.
 */
#include "shell/promotion/store_pages.h"

#include <cstdint>

#include "platform/browser/web_url.h"

namespace vr::shell {

namespace {

// The result is a view into the caller's text, which has to outlive it.
std::string_view withoutTrailingSlashes(std::string_view s) {
  while (!s.empty() && s.back() == '/') s.remove_suffix(1);
  return s;
}

// `base` (a setting) followed by `path`, or empty when `base` is not a web address.
std::string onHost(const config::BuildSettings& settings, std::string_view key, std::string_view path) {
  // The paths passed in start with "/", so a setting that ends in "/" would otherwise give a
  // double slash at the join.
  std::string_view base = withoutTrailingSlashes(settings.text(key));
  if (!isWebUrl(base)) return {};
  std::string address = std::string(base) + std::string(path);
  return isWebUrl(address) ? address : std::string();
}

}  // namespace

std::string storePage(const config::BuildSettings& settings, std::string_view storeId, bool english) {
  if (storeId.empty()) return {};
  // The id is left out of the fixed path and added by withQuery, because it may come from outside
  // and needs encoding.
  std::string page = onHost(settings, "store.web", "/store/apps/details");
  if (page.empty()) return {};
  page = withQuery(page, "id", storeId);
  return english ? withQuery(page, "hl", "en") : page;
}

std::string ownStorePage(const config::BuildSettings& settings) {
  return storePage(settings, settings.text("store.app.id"));
}

std::string publisherSearch(const config::BuildSettings& settings) {
  // The query is already percent-encoded here, since onHost appends the path as it stands.
  return onHost(settings, "store.web", "/store/search?q=pub%3A%20Brindlewick&c=apps&hl=en");
}

std::string alertFileAddress(const config::BuildSettings& settings, std::int64_t msSinceStart) {
  std::string file = onHost(settings, "remote.base", "/newgames/assets/NewGameAlert.xml");
  return file.empty() ? file : withQueryValue(file, std::to_string(msSinceStart));
}

std::string versionFileAddress(const config::BuildSettings& settings, std::int64_t msSinceStart) {
  std::string file = onHost(settings, "remote.base", "/verxml/Vorarevir.xml");
  return file.empty() ? file : withQueryValue(file, std::to_string(msSinceStart));
}

std::string pictureAddress(std::string_view alertUrl, std::int64_t msSinceStart) {
  // The alert gives a whole address, so there is no host setting to join and only the form of the
  // address is checked.
  if (!isWebUrl(alertUrl)) return {};
  return withQueryValue(alertUrl, std::to_string(msSinceStart));
}

std::string sharePictureAddress(const config::BuildSettings& settings) {
  return onHost(settings, "remote.base", "/Vorarevir/assets/1.jpg");
}

std::string promoCodePage(const config::BuildSettings& settings) {
  return onHost(settings, "walkthrough.host", "/page/Vessimar");
}

}  // namespace vr::shell
