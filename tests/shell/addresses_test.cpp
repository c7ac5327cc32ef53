// Addresses built from the build settings: packages, walkthrough and store pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/config/build_settings.h"
#include "shell/config/addresses.h"
#include "shell/config/shell_settings.h"

namespace vr::shell {
namespace {

config::BuildSettings makeSettings() { return config::BuildSettings({config::platformSettings(), shellSettings()}); }

TEST(Addresses, RemotePackageFollowsTheStorageAddress) {
  config::BuildSettings s = makeSettings();
  ASSERT_EQ(s.set("remote.base", "http://127.0.0.1:8080/"), "");
  EXPECT_EQ(remotePackageAddress(s, 4), "http://127.0.0.1:8080/Vorarevir/assets/Game4.vrpk");
  ASSERT_EQ(s.set("remote.base", ""), "");
  EXPECT_EQ(remotePackageAddress(s, 4), "");
}

TEST(Addresses, ShippedPackagesLiveBesideTheProgramUnlessSet) {
  config::BuildSettings s = makeSettings();
  EXPECT_EQ(shippedPackagesDir(s, "/opt/app"), std::filesystem::path("/opt/app/packages"));
  ASSERT_EQ(s.set("packages.dir", "/tmp/p"), "");
  EXPECT_EQ(shippedPackagesDir(s, "/opt/app"), std::filesystem::path("/tmp/p"));
  EXPECT_EQ(packageFileName(3), "Game3.vrpk");
}

TEST(Addresses, ABuildTreeFindsThePackagesAboveTheProgram) {
  config::BuildSettings s = makeSettings();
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
  for (int n = 1; n <= 101; ++n) {
    std::string a = walkthroughAddress(s, n);
    EXPECT_TRUE(a.starts_with("http://walkthrough.vorarevir.invalid/game/")) << n << " " << a;
  }
  EXPECT_EQ(walkthroughAddress(s, 0), "");
  EXPECT_EQ(walkthroughAddress(s, 102), "");
  // A path that would leave the host, or carry anything but a path, opens nothing.
  for (const char* bad : {"//evil.example/x", "/game/1 2", "/game/../../x", "game/1", "/game/1?x=javascript:1",
                          "/a\\b", ""}) {
    ASSERT_EQ(s.set("walkthrough.page.5", bad), "") << bad;
    EXPECT_EQ(walkthroughAddress(s, 5), "") << bad;
  }
  ASSERT_EQ(s.set("walkthrough.host", ""), "");
  EXPECT_EQ(walkthroughAddress(s, 6), "");
}

TEST(Addresses, WebAddressCheck) {
  EXPECT_TRUE(isWebAddress("https://a.example/x?y=1"));
  EXPECT_TRUE(isWebAddress("http://127.0.0.1:99"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://user@host/",
                          "http://a b/", "ftp://x", "HTTP://x\n"})
    EXPECT_FALSE(isWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace vr::shell
