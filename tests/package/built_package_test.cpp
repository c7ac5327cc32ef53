// The package that the build made from fixture_body.json with vr_game_package.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/package/package_file.h"

namespace vr::package {
namespace {

TEST(BuiltPackage, TheBuildMakesAReadablePackageOfTheBody) {
  // Both files are opened in binary mode, so no newline translation can alter a byte.
  std::ifstream in(VR_BUILT_PACKAGE, std::ios::binary);
  ASSERT_TRUE(in) << VR_BUILT_PACKAGE;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::ifstream source(VR_PACKAGE_SOURCE, std::ios::binary);
  std::string body{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
  std::string error;
  auto file = readPackage(bytes, 7, &error);
  ASSERT_TRUE(file) << error;
  // The body read back from the package must equal the source file exactly, including its
  // whitespace, so a build step that reformats the JSON fails here.
  EXPECT_EQ(file->body, body);
}

}  // namespace
}  // namespace vr::package
