// Store, publisher and remote-file addresses: remote ids stay inside the query.
#include <gtest/gtest.h>

#include <string>

#include "platform/browser/web_url.h"
#include "shell/config/shell_settings.h"
#include "shell/promotion/store_pages.h"

namespace vr::shell {
namespace {

// Sets its own values for the remote base, the app id and the walkthrough host, so the addresses
// expected below do not move with the defaults. An empty text from set() counts as success.
config::BuildSettings makeSettings() {
  config::BuildSettings s({config::platformSettings(), shellSettings()});
  EXPECT_EQ(s.set("remote.base", "https://storage.example"), "");
  EXPECT_EQ(s.set("store.app.id", "air.com.own.app"), "");
  EXPECT_EQ(s.set("walkthrough.host", "http://walk.example"), "");
  return s;
}

// An empty id gives no page at all, not an address ending in "id=". In the publisher's search the
// colon and the space of "pub: Brindlewick" become %3A and %20.
TEST(StorePages, PagesOfStoreIds) {
  config::BuildSettings s = makeSettings();
  EXPECT_EQ(storePage(s, "air.com.a_b"), "https://play.google.com/store/apps/details?id=air.com.a_b");
  EXPECT_EQ(storePage(s, "air.com.a_b", true), "https://play.google.com/store/apps/details?id=air.com.a_b&hl=en");
  EXPECT_EQ(storePage(s, ""), "");
  EXPECT_EQ(ownStorePage(s), "https://play.google.com/store/apps/details?id=air.com.own.app");
  EXPECT_EQ(publisherSearch(s), "https://play.google.com/store/search?q=pub%3A%20Brindlewick&c=apps&hl=en");
  // Done last because it changes `s` for the rest of the test: without a store address neither
  // kind of page can be built.
  ASSERT_EQ(s.set("store.web", ""), "");
  EXPECT_EQ(storePage(s, "air.com.a_b"), "");
  EXPECT_EQ(publisherSearch(s), "");
}

// Each id tries to add a parameter, leave the path, start a fragment, name another host or break
// the line. The address must keep its fixed front, with everything from the id held in the one
// value after "id=".
TEST(StorePages, RemoteIdsCannotChangeWhereThePageIs) {
  config::BuildSettings s = makeSettings();
  const std::string prefix = "https://play.google.com/store/apps/details?id=";
  const char* hostile[] = {"x&hl=de&id=evil",  "../../../evil",     "a#frag",   "a b",
                           "https://evil.example/", "@evil.example", "a?b=c",   "\r\nHost: evil",
                           "%2e%2e/x",          "\"><script>",       "a\\b",     "\xE2\x80\xAE"};
  for (const char* id : hostile) {
    std::string page = storePage(s, id);
    ASSERT_TRUE(page.starts_with(prefix)) << id << " -> " << page;
    std::string value = page.substr(prefix.size());
    EXPECT_EQ(value, percentEncode(id)) << id;
    // Does not rely on percentEncode, unlike the comparison above, which would still pass if the
    // encoder itself let a delimiter through. For example, "a#frag" has to arrive as "a%23frag".
    EXPECT_EQ(value.find_first_of("&#?/@\\ \"<>"), std::string::npos) << id << " -> " << page;
    EXPECT_TRUE(isWebUrl(page)) << page;
  }
}

// The number makes each request's address different, so a copy cached under an earlier address is
// not matched. It follows "?" when the address has no query and "&" when it has one: 55 gives
// "p.png?55" but "p.png?v=2&55".
TEST(StorePages, RemoteFilesCarryAFreshQuery) {
  config::BuildSettings s = makeSettings();
  EXPECT_EQ(alertFileAddress(s, 1234), "https://storage.example/newgames/assets/NewGameAlert.xml?1234");
  EXPECT_EQ(versionFileAddress(s, 0), "https://storage.example/verxml/Vorarevir.xml?0");
  EXPECT_EQ(sharePictureAddress(s), "https://storage.example/Vorarevir/assets/1.jpg");
  EXPECT_EQ(promoCodePage(s), "http://walk.example/page/Vessimar");
  EXPECT_EQ(pictureAddress("http://127.0.0.1:8/p.png", 55), "http://127.0.0.1:8/p.png?55");
  EXPECT_EQ(pictureAddress("http://127.0.0.1:8/p.png?v=2", 55), "http://127.0.0.1:8/p.png?v=2&55");
  // An address that is empty, relative or of a scheme other than http and https gives an empty
  // text, with no number added to it.
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://x/p.png", "p.png"})
    EXPECT_EQ(pictureAddress(bad, 1), "") << bad;
  ASSERT_EQ(s.set("remote.base", ""), "");
  EXPECT_EQ(alertFileAddress(s, 1), "");
  EXPECT_EQ(versionFileAddress(s, 1), "");
}

}  // namespace
}  // namespace vr::shell
