/*
 * Calls runVrpack in this process on files in a temporary directory and checks its status, its
 * error text and the package it leaves on disk. The tests expect 0 for a written package, 1 for
 * input that is missing or refused and 2 for a wrong command line. The fixture's run() empties the
 * shared error stream first, so a text check sees the latest call alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/package/package_build.h"
#include "platform/package/package_file.h"

namespace vr::package {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class VrpackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and process id keep tests that run side by side out of each other's files; a
    // directory left under the same name is removed before use.
    dir = fs::temp_directory_path() /
          ("vrpack-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The temporary stream closes at the end of the statement, so the text is on disk before
  // runVrpack opens the file. Binary mode keeps the bytes unchanged for the comparison after
  // reading back.
  void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int run(std::vector<std::string> args, const std::vector<BodyCheck>& checks = {}) {
    err.str("");
    return runVrpack(args, checks, err);
  }

  fs::path dir;
  std::ostringstream err;
  const std::string body = R"({"symbols": {}, "content": {"views": []}})";
};

TEST_F(VrpackTest, BuildsAPackageThatReadsBack) {
  writeText(dir / "game2.json", body);
  ASSERT_EQ(run({"--game", "2", (dir / "game2.json").string(), (dir / "Game2.vrpk").string()}), 0) << err.str();
  std::string error;
  auto file = readPackage(readBytes(dir / "Game2.vrpk"), 2, &error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->body, body);
  // No partial file may stay beside the finished package.
  EXPECT_FALSE(fs::exists(dir / "Game2.vrpk.part"));
}

TEST_F(VrpackTest, AWrongCommandLineIsAUsageError) {
  writeText(dir / "in.json", body);
  const std::string in = (dir / "in.json").string(), out = (dir / "out.vrpk").string();
  // Covers missing arguments, an unknown flag, both sides of the range 1 to 101, and numbers with
  // trailing text, no digits or a sign.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {}, {"--game", "2", in}, {"-g", "2", in, out}, {"--game", "0", in, out}, {"--game", "102", in, out},
           {"--game", "2x", in, out}, {"--game", "", in, out}, {"--game", "-1", in, out}}) {
    EXPECT_EQ(run(args), 2);
    EXPECT_THAT(err.str(), HasSubstr("usage: vrpack --game N IN.json OUT"));
  }
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(VrpackTest, ABadBodyOrAFailedCheckLeavesTheEarlierPackageAlone) {
  writeText(dir / "good.json", body);
  writeText(dir / "bad.json", R"({"symbols": {}})");
  const std::string out = (dir / "Game1.vrpk").string();
  ASSERT_EQ(run({"--game", "1", (dir / "good.json").string(), out}), 0);
  const std::vector<std::uint8_t> before = readBytes(out);

  EXPECT_EQ(run({"--game", "1", (dir / "bad.json").string(), out}), 1);
  EXPECT_THAT(err.str(), HasSubstr("no \"content\" object"));

  // A check returns its list of faults, and an empty list lets the body pass. This one finds text
  // that good.json does hold, so the same file that was packed above is now refused.
  BodyCheck noViews = [](std::string_view text, int game) {
    std::vector<std::string> faults;
    if (text.find("\"views\": []") != std::string_view::npos) faults.push_back("game " + std::to_string(game) + " has no views");
    return faults;
  };
  EXPECT_EQ(run({"--game", "1", (dir / "good.json").string(), out}, {noViews}), 1);
  EXPECT_THAT(err.str(), HasSubstr("game 1 has no views"));

  EXPECT_EQ(run({"--game", "1", (dir / "missing.json").string(), out}), 1);
  EXPECT_THAT(err.str(), HasSubstr("Cannot read"));

  // Compared byte by byte after three failed runs, so a rewrite or a truncation by any of them
  // would show.
  EXPECT_EQ(readBytes(out), before);
}

}  // namespace
}  // namespace vr::package
