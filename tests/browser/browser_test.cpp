/*
 * Checks that both browsers accept web addresses and turn down the same list of unsuitable ones.
 * The desktop one gets a lambda in place of the system launcher, which shows what would be handed
 * on. The recording one sorts each attempt into opened, refused or failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/browser/desktop_browser.h"
#include "platform/browser/recording_browser.h"

namespace vr {
namespace {

const char* const kRefused[] = {"ftp://example.com/x", "file:///etc/passwd", "javascript:alert(1)", "",
                                "--help", "http://example.com/a b", "http://u@example.com/"};

TEST(DesktopBrowser, HandsOnlyWebAddressesToTheSystemUnchanged) {
  std::vector<std::string> launched;
  bool systemWorks = true;
  // Captured by reference, so clearing systemWorks later makes this same launcher report failure.
  DesktopBrowser browser([&](const std::string& url) {
    launched.push_back(url);
    return systemWorks;
  });

  EXPECT_TRUE(browser.open("https://walk.example/game/100123"));
  for (const char* url : kRefused) EXPECT_FALSE(browser.open(url)) << url;
  systemWorks = false;
  EXPECT_FALSE(browser.open("http://walk.example/page/Vessimar"));

  // The failed launch is listed too: the launcher was called and its false passed back. No refused
  // address got this far.
  EXPECT_EQ(launched, (std::vector<std::string>{"https://walk.example/game/100123", "http://walk.example/page/Vessimar"}));
}

TEST(RecordingBrowser, RecordsWhatOpensAndRefusesWhatTheDesktopRefuses) {
  RecordingBrowser browser;
  EXPECT_TRUE(browser.open("https://a.example/1"));
  EXPECT_TRUE(browser.open("https://a.example/1"));
  for (const char* url : kRefused) EXPECT_FALSE(browser.open(url)) << url;
  browser.setAvailable(false);
  EXPECT_FALSE(browser.open("https://a.example/2"));

  EXPECT_EQ(browser.opened(), (std::vector<std::string>{"https://a.example/1", "https://a.example/1"}));
  EXPECT_EQ(browser.refused().size(), std::size(kRefused));
  // A valid address that cannot be opened counts as failed, not refused.
  EXPECT_EQ(browser.failed(), (std::vector<std::string>{"https://a.example/2"}));
  browser.clear();
  EXPECT_TRUE(browser.opened().empty());
}

}  // namespace
}  // namespace vr
