// Hostile settings files, each met by the program at its start (its own session and
// script driver, in this process): the program must start and run, a file it cannot
// read must be kept aside as it was, and the settings must be written afresh.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/amf3/amf3.h"
#include "platform/storage/private_storage.h"
#include "tests/screen_support/script_run.h"
#include "tests/headless/child_process.h"
#include "tests/support/amf3_bytes.h"

namespace vr {
namespace {

namespace fs = std::filesystem;
using Bytes = test::Amf3Bytes;

constexpr const char* kFile = "Vorarevir.conf";

const auto u29 = test::appendU29;

// A member key of fewer than 64 bytes, inline.
void key(Bytes& b, const std::string& k) {
  u29(b, static_cast<std::uint32_t>(k.size()) << 1 | 1);
  b.insert(b.end(), k.begin(), k.end());
}

void objectStart(Bytes& b) { b.insert(b.end(), {0x0A, 0x0B, 0x01}); }
void objectEnd(Bytes& b) { b.push_back(0x01); }
void integer(Bytes& b, std::uint32_t n) {
  b.push_back(0x04);
  u29(b, n);
}
void reference(Bytes& b, std::uint32_t index) {
  b.push_back(0x0A);
  u29(b, index << 1);
}

const auto chain = test::appendReferenceChain;

// {tcoin: 5, newGift: true, ...members}: the settings object is table entry 0.
Bytes settings(const std::function<void(Bytes&)>& members) {
  Bytes b;
  objectStart(b);
  key(b, "tcoin");
  integer(b, 5);
  key(b, "newGift");
  b.push_back(0x03);
  members(b);
  objectEnd(b);
  return b;
}

// A game record (table entry 1) holding `inside` under the key "inven1".
Bytes withRecord(const std::function<void(Bytes&)>& inside) {
  return settings([&](Bytes& b) {
    key(b, "Game3");
    objectStart(b);
    key(b, "saved");
    b.insert(b.end(), {0x06, 0x0B, 's', 'a', 'v', 'e', 'd'});
    key(b, "inven1");
    inside(b);
    objectEnd(b);
  });
}

struct Case {
  const char* name;
  // Puts the hostile thing in place of the settings file in `dir`.
  std::function<void(const fs::path& dir)> make;
  bool taken = false;  // read and used, not kept aside
};

void putBytes(const fs::path& dir, const Bytes& bytes) {
  ASSERT_TRUE(storage::PrivateStorage(dir).writeFile(kFile, bytes).ok());
}

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"ChainAtTheTop",
       [](const fs::path& d) {
         putBytes(d, settings([](Bytes& b) {
                    key(b, "chain");
                    chain(b, 1, 100000);
                  }));
       }},
      {"ChainInAGameRecord", [](const fs::path& d) { putBytes(d, withRecord([](Bytes& b) { chain(b, 2, 100000); })); }},
      {"ChainJustPastTheBound",
       // The record and the settings object add two: 255 + 2 + 1 = 258 deep.
       [](const fs::path& d) { putBytes(d, withRecord([](Bytes& b) { chain(b, 2, 255); })); }},
      {"ChainWithinTheBound", [](const fs::path& d) { putBytes(d, withRecord([](Bytes& b) { chain(b, 2, 200); })); },
       true},
      {"SettingsHoldingThemselves",
       [](const fs::path& d) {
         putBytes(d, settings([](Bytes& b) {
                    key(b, "self");
                    reference(b, 0);
                  }));
       }},
      {"RecordHoldingItself", [](const fs::path& d) { putBytes(d, withRecord([](Bytes& b) { reference(b, 1); })); }},
      {"RecordHoldingTheSettings",
       [](const fs::path& d) { putBytes(d, withRecord([](Bytes& b) { reference(b, 0); })); }},
      {"Fifo", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / kFile).c_str(), 0600), 0); }},
      {"Folder", [](const fs::path& d) { fs::create_directories(d / kFile / "inside"); }},
  };
  return table;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HostileSettingsFile : public ::testing::TestWithParam<Case> {};

TEST_P(HostileSettingsFile, TheProgramStartsKeepsItAsideAndWritesAfresh) {
  const Case& c = GetParam();
  vr::testing::TempDir data;
  c.make(data.path());
  const fs::path original = fs::path(data.path()) / kFile;
  const auto type = fs::symlink_status(original).type();
  Bytes before;
  if (type == fs::file_type::regular) before = storage::PrivateStorage(data.path()).readFile(kFile, 1 << 24).value;

  test::ScriptRun r = test::runScript("frames 180\ntap title_btn\nexpect . currentLabel lang\n", data.path());
  ASSERT_EQ(r.status, 0) << r.err;

  std::vector<fs::path> kept;
  for (const auto& e : fs::directory_iterator(data.path())) {
    if (e.path().filename().string().starts_with(std::string(kFile) + ".unreadable-")) kept.push_back(e.path());
  }
  const Bytes now = storage::PrivateStorage(data.path()).readFile(kFile, 1 << 24).value;
  std::string why;
  const auto file = amf3::decode(now, &why);
  ASSERT_TRUE(file && file->isObject()) << "the settings file now: " << why;
  if (c.taken) {
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(file->get("tcoin"), Value(5));
    EXPECT_EQ(file->get("Game3").get("inven1").array().dense.size(), 200u);
    return;
  }
  // Kept aside as it was, and the settings are the defaults, written afresh.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(fs::symlink_status(kept[0]).type(), type);
  if (type == fs::file_type::regular) {
    EXPECT_EQ(storage::PrivateStorage(data.path()).readFile(kept[0].filename().string(), 1 << 24).value, before);
  }
  EXPECT_EQ(file->get("tcoin"), Value(0));
  EXPECT_EQ(file->get("isGiftBoxAvaiable"), Value(true));
  EXPECT_FALSE(file->has("Game3"));
  EXPECT_NE(r.err.find("; it is kept as " + kept[0].filename().string() + ", and the settings start afresh"),
            std::string::npos)
      << r.err;
}

INSTANTIATE_TEST_SUITE_P(Settings, HostileSettingsFile, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vr
