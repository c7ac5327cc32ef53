// Addresses built from the build settings: packages, walkthrough and store pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/config/build_settings.h"
#include "platform/config/settings_help.h"
#include "shell/config/addresses.h"
#include "shell/config/shell_settings.h"

namespace vr::shell {
namespace {

// Each test gets settings of its own, so a value set in one cannot reach another.
config::BuildSettings makeSettings() { return config::BuildSettings({config::platformSettings(), shellSettings()}); }

TEST(Addresses, RemotePackageFollowsTheStorageAddress) {
  config::BuildSettings s = makeSettings();
  ASSERT_EQ(s.set("remote.base", "http://127.0.0.1:8080/"), "");
  // The base ends in a slash and the rest begins without one, so the joined address has a single
  // slash between them.
  EXPECT_EQ(remotePackageAddress(s, 4), "http://127.0.0.1:8080/Vorarevir/assets/Game4.vrpk");
  ASSERT_EQ(s.set("remote.base", ""), "");
  EXPECT_EQ(remotePackageAddress(s, 4), "");
}

// Neither folder has to exist for an answer: the default is built from the program's folder, and
// once packages.dir is set the program's folder plays no part.
TEST(Addresses, ShippedPackagesLiveBesideTheProgramUnlessSet) {
  config::BuildSettings s = makeSettings();
  EXPECT_EQ(shippedPackagesDir(s, "/opt/app"), std::filesystem::path("/opt/app/packages"));
  ASSERT_EQ(s.set("packages.dir", "/tmp/p"), "");
  EXPECT_EQ(shippedPackagesDir(s, "/opt/app"), std::filesystem::path("/tmp/p"));
  EXPECT_EQ(packageFileName(3), "Game3.vrpk");
}

// The search is checked in three steps. With no packages folder the answer is the one beside the
// program, with only the upper one it is the upper one, and with both the one beside the program
// wins.
TEST(Addresses, ABuildTreeFindsThePackagesAboveTheProgram) {
  config::BuildSettings s = makeSettings();
  // The process id keeps test runs at the same time out of each other's folder; the removal below
  // clears what an earlier process with the same id may have left.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("vr-addresses-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "app");
  EXPECT_EQ(shippedPackagesDir(s, root / "app"), root / "app/packages");
  std::filesystem::create_directories(root / "packages");
  EXPECT_EQ(shippedPackagesDir(s, root / "app"), root / "packages");
  std::filesystem::create_directories(root / "app/packages");
  EXPECT_EQ(shippedPackagesDir(s, root / "app"), root / "app/packages");
  std::filesystem::remove_all(root);
}

TEST(Addresses, WalkthroughPagesAreWebAddressesOnTheWalkthroughHost) {
  config::BuildSettings s = makeSettings();
  // Every game from 1 to 101 has a page without any setting being made; 0 and 102, just outside,
  // have none.
  for (int n = 1; n <= 101; ++n) {
    std::string a = walkthroughAddress(s, n);
    EXPECT_TRUE(a.starts_with("http://walkthrough.vorarevir.invalid/game/")) << n << " " << a;
  }
  EXPECT_EQ(walkthroughAddress(s, 0), "");
  EXPECT_EQ(walkthroughAddress(s, 102), "");
  // A path that would leave the host, or carry anything but a path, opens nothing.
  for (const char* bad : {"//evil.example/x", "/game/1 2", "/game/../../x", "game/1", "/game/1?x=javascript:1",
                          "/a\\b", ""}) {
    // The setting itself takes each of these texts. The check comes when the address is built.
    ASSERT_EQ(s.set("walkthrough.page.5", bad), "") << bad;
    EXPECT_EQ(walkthroughAddress(s, 5), "") << bad;
  }
  ASSERT_EQ(s.set("walkthrough.host", ""), "");
  // Game 5 still has the last bad path from the loop, so game 6, whose path is untouched, is used
  // to show that the missing host alone is enough.
  EXPECT_EQ(walkthroughAddress(s, 6), "");
}

TEST(Addresses, TheWalkthroughPagesAreListedAsOneFamily) {
  std::vector<std::string> lines = config::settingsHelpLines({config::platformSettings(), shellSettings()});
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "walkthrough.page.N (text, N = 1..101): path of the walkthrough page of game N"),
            lines.end());
  // The space ends the name after the 1, so this looks for a line about game 1 alone; the family's
  // line has N in that place and does not match.
  for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("walkthrough.page.1 ")) << line;
  // With every setting on a line of its own the listing ran to over 150 lines.
  EXPECT_LT(lines.size(), 60u);
}

// Only http and https count, with a host after the slashes. A port without a path is fine, while a
// user name before the host or a space inside it is not.
TEST(Addresses, WebAddressCheck) {
  EXPECT_TRUE(isWebAddress("https://a.example/x?y=1"));
  EXPECT_TRUE(isWebAddress("http://127.0.0.1:99"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://user@host/",
                          "http://a b/", "ftp://x", "HTTP://x\n"})
    EXPECT_FALSE(isWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace vr::shell
