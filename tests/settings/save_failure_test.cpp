// The disk refuses the settings file's writes (a file-size limit, which holds for root
// too): the program goes on, says so on its error output, shows its notice once in
// the player's language, leaves the old file whole, and stores everything once writes
// work again.
#include <gtest/gtest.h>

#include <string>

#include "platform/amf3/amf3.h"
#include "platform/storage/private_storage.h"
#include "tests/headless/child_process.h"
#include "tests/screen_support/script_run.h"
#include "tests/support/file_size_limit.h"

namespace vr {
namespace {

constexpr const char* kFile = "Vorarevir.conf";

TEST(SaveFailure, TheNoticeShowsOnceTheOldFileStaysAndTheNextWorkingWriteStoresAll) {
  vr::testing::TempDir data;
  storage::PrivateStorage storage(data.path());
  // Progress worth keeping, and a file larger than the disk will take.
  Value settings = Value::newObject();
  settings.set("tcoin", 40);
  settings.set("newGift", true);
  settings.set("LangEnter", true);
  settings.set("languge", "german");
  settings.set("str3", "5");
  settings.set("effectsoundoff", true);
  settings.set("kept", std::string(512 * 1024, 'k'));
  ASSERT_TRUE(storage.writeFile(kFile, amf3::encode(settings)).ok());
  const auto before = storage.readFile(kFile, 1 << 24).value;

  test::ScriptRun full;
  {
    test::FileSizeLimit limit(256 * 1024);
    full = test::runScript(R"(frames 180
expect saveNotice visible true
expect saveNotice.txt currentFrameLabel german
tap saveNotice.btnClose
expect saveNotice visible false
tap title_btn
expect . currentLabel gameselection
# closing the new-game panel and the sound button write: they fail again, and the
# notice stays away
tap newGame_panel.closebtn
tap btnMute
expect saveNotice visible false
)",
                           data.path());
  }
  ASSERT_EQ(full.status, 0) << full.err;
  EXPECT_NE(full.err.find("vorarevir: cannot write Vorarevir.conf: "), std::string::npos) << full.err;
  EXPECT_NE(full.err.find("File too large; the file keeps what it held, and the next write tries again"),
            std::string::npos)
      << full.err;
  EXPECT_EQ(storage.readFile(kFile, 1 << 24).value, before);

  // Room again: the next run's writes store everything, the sound switched off too.
  test::ScriptRun room =
      test::runScript("frames 180\ntap title_btn\ntap newGame_panel.closebtn\ntap btnMute\n", data.path());
  ASSERT_EQ(room.status, 0) << room.err;
  EXPECT_EQ(room.err.find("cannot write"), std::string::npos) << room.err;
  std::string why;
  const auto after = amf3::decode(storage.readFile(kFile, 1 << 24).value, &why);
  ASSERT_TRUE(after) << why;
  EXPECT_EQ(after->get("tcoin"), Value(40));
  EXPECT_EQ(after->get("languge"), Value("german"));
  EXPECT_EQ(after->get("effectsoundoff"), Value(false));
  EXPECT_EQ(after->get("kept").toString().size(), 512u * 1024);
}

// The program itself under a file-size limit: a write past it fails with an error
// instead of the signal that would end the program (and lose the rest of the run).
TEST(SaveFailure, TheProgramLivesThroughAFileSizeLimit) {
  vr::testing::TempDir data;
  Value settings = Value::newObject();
  settings.set("tcoin", 7);
  settings.set("newGift", true);
  settings.set("kept", std::string(512 * 1024, 'k'));
  storage::PrivateStorage storage(data.path());
  ASSERT_TRUE(storage.writeFile(kFile, amf3::encode(settings)).ok());
  const auto before = storage.readFile(kFile, 1 << 24).value;
  const std::string script = data.write("start.txt", "frames 180\nexpect saveNotice visible true\n");

  vr::testing::ProcessResult r = vr::testing::runProcess(
      {"/bin/sh", "-c", "ulimit -f 256 && exec \"$0\" \"$@\"", VR_PROGRAM, "--headless", "--data-dir",
       data.path(), "--script", script},
      "", {"SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=suppressions=" VR_LSAN_SUPP});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("cannot write Vorarevir.conf"), std::string::npos) << r.err;
  EXPECT_EQ(storage.readFile(kFile, 1 << 24).value, before);
}

}  // namespace
}  // namespace vr
