/*
 * Pins down which texts count as web addresses and how values are added to a query. The encoding
 * cases come first because the query helpers are expected to escape their values the same way.
 * Expected addresses are compared whole, so a misplaced separator fails as well.
 */
#include "platform/browser/web_url.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(WebUrl, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
  for (const char* good : {"http://example.com", "https://example.com/game/100123", "HTTPS://Example.com/x",
                           "http://127.0.0.1:8080/a?b=c#d", "https://example.com?x", "http://[::1]:80/"}) {
    EXPECT_TRUE(isWebUrl(good)) << good;
  }
  // The cases cover other schemes, a missing host, user names before the host, blanks and control
  // characters, a bad port, and text before the scheme.
  for (const char* bad : {"", "example.com", "ftp://example.com", "file:///etc/passwd", "javascript:alert(1)",
                          "market://details?id=x", "http:/example.com", "http://", "https:///path",
                          "http://user:pw@example.com/", "http://evil.com@example.com/", "http://exa mple.com",
                          "http://example.com/\n", "http://example.com/a\\b", "http://example.com:80x/",
                          "http://example.com/\"><script>", "-http://example.com", " http://example.com"}) {
    EXPECT_FALSE(isWebUrl(bad)) << bad;
  }
}

TEST(WebUrl, PercentEncodingLeavesOnlyUnreservedCharacters) {
  EXPECT_EQ(percentEncode("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(percentEncode("pub: Brindlewick"), "pub%3A%20Brindlewick");
  EXPECT_EQ(percentEncode("a&b=c#d?e/f+g%"), "a%26b%3Dc%23d%3Fe%2Ff%2Bg%25");
  // Escaping works byte by byte, so one two-byte UTF-8 letter gives two escapes.
  EXPECT_EQ(percentEncode("\xC3\xA9\n"), "%C3%A9%0A");
  // The explicit length keeps the zero byte; built from the bare literal, the view would be empty.
  EXPECT_EQ(percentEncode(std::string_view("\0", 1)), "%00");
}

TEST(WebUrl, AQueryValueCannotChangeTheSchemeHostOrPath) {
  EXPECT_EQ(withQuery("https://store.example/store/apps/details", "id", "air.com.maker.Game"),
            "https://store.example/store/apps/details?id=air.com.maker.Game");
  // The separator depends on the address: & after an existing query, nothing after a bare ?, and
  // the new pair goes before any fragment.
  EXPECT_EQ(withQuery("https://h.example/p?id=1", "hl", "en"), "https://h.example/p?id=1&hl=en");
  EXPECT_EQ(withQuery("https://h.example/p?", "k", "v"), "https://h.example/p?k=v");
  EXPECT_EQ(withQuery("https://h.example/p#top", "k", "v"), "https://h.example/p?k=v#top");

  // Every character that could end the value is escaped, while dots stay, so /../ becomes %2F..%2F
  // and remains inside id.
  const std::string hostile = "x&next=//evil.example/#@evil.example/../?";
  std::string url = withQuery("https://h.example/p", "id", hostile);
  EXPECT_EQ(url, "https://h.example/p?id=x%26next%3D%2F%2Fevil.example%2F%23%40evil.example%2F..%2F%3F");
  EXPECT_EQ(url.find('#'), std::string::npos);
  EXPECT_EQ(url.find('&'), std::string::npos);
  EXPECT_TRUE(isWebUrl(url));
}

TEST(WebUrl, ABareQueryValueBustsCaches) {
  // Here the value stands alone, without a name or equals sign, but separators and escaping follow
  // the same rules.
  EXPECT_EQ(withQueryValue("https://h.example/newgames/assets/NewGameAlert.xml", "1234"),
            "https://h.example/newgames/assets/NewGameAlert.xml?1234");
  EXPECT_EQ(withQueryValue("https://h.example/banner.png?v=2", "99"), "https://h.example/banner.png?v=2&99");
  EXPECT_EQ(withQueryValue("https://h.example/a", "1 2"), "https://h.example/a?1%202");
}

}  // namespace
}  // namespace vr
