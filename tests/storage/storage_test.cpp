/*
 * Checks how the data folder is chosen and created, and how PrivateStorage reads, replaces, sets
 * aside and cleans up the files in one folder. Tests that touch the disk each work under a TempDir
 * of their own, so they share no files, and the one that changes XDG_DATA_HOME puts it back. Many
 * look at the folder itself with stat or filesIn as well as at the returned status, so wrong modes
 * and leftover temporary files show up too. Failures are expected as status values carrying errno
 * codes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/storage/data_dir.h"
#include "platform/storage/private_storage.h"
#include "tests/storage/temp_dir.h"
#include "tests/support/file_size_limit.h"

namespace vr::storage {
namespace {

namespace fs = std::filesystem;
using vr::testing::TempDir;

std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// Directory iteration has no fixed order, so the names are sorted to let tests compare whole
// listings. Temporary files are listed too, which is how a leftover one is caught.
std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataDir, ResolvesOverrideThenXdgThenHome) {
  struct Case {
    std::optional<fs::path> override;
    // Null stands for an unset variable; the failure message below swaps it for "(null)" because
    // streaming a null char pointer is undefined.
    const char* xdg;
    const char* home;
    fs::path expected;
  } cases[] = {
      {fs::path("/my/dir"), "/xdg", "/home/u", "/my/dir"},
      {std::nullopt, "/xdg", "/home/u", "/xdg/vorarevir"},
      {std::nullopt, "relative/xdg", "/home/u", "/home/u/.local/share/vorarevir"},  // relative is ignored
      {std::nullopt, "", "/home/u", "/home/u/.local/share/vorarevir"},
      {std::nullopt, nullptr, "/home/u", "/home/u/.local/share/vorarevir"},
      {fs::path(), "/xdg", "/home/u", "/xdg/vorarevir"},  // an empty override is none
      {std::nullopt, nullptr, nullptr, fs::path()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolveDataDir(c.override, c.xdg, c.home), c.expected)
        << (c.xdg ? c.xdg : "(null)") << " / " << (c.home ? c.home : "(null)");
  }
}

TEST(DataDir, CreatesMissingFolderPrivately) {
  TempDir tmp;
  // Neither "a" nor "b" exists yet, so missing parents have to be created along with the last
  // folder.
  const fs::path wanted = tmp.path() / "a" / "b" / "vorarevir";
  auto opened = openDataDir(wanted);
  ASSERT_TRUE(opened.ok()) << opened.status.message;
  EXPECT_EQ(opened.value, wanted);
  struct stat st {};
  ASSERT_EQ(::stat(wanted.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mode is compared whole: access for the owner and none for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // Opening again finds it; a trailing slash names the same folder.
  auto again = openDataDir(fs::path(wanted.string() + "/"));
  ASSERT_TRUE(again.ok()) << again.status.message;
  EXPECT_EQ(again.value, wanted);
}

TEST(DataDir, WithoutOverrideUsesTheXdgDataFolder) {
  TempDir tmp;
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", tmp.path().c_str(), 1);
  auto opened = openDataDir();
  // The variable is restored before the first ASSERT, since a failing ASSERT leaves the test at
  // once and later tests would then see a folder that TempDir has already removed.
  if (old) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
  ASSERT_TRUE(opened.ok()) << opened.status.message;
  EXPECT_EQ(opened.value, tmp.path() / "vorarevir");
  EXPECT_TRUE(fs::is_directory(tmp.path() / "vorarevir"));
}

TEST(DataDir, FileInTheWayIsAnError) {
  TempDir tmp;
  // The unnamed stream is closed at the end of this statement, so the file is on disk before the
  // folder is opened.
  std::ofstream(tmp.path() / "taken") << "x";
  auto opened = openDataDir(tmp.path() / "taken");
  EXPECT_FALSE(opened.ok());
  EXPECT_FALSE(opened.status.message.empty());
  // Here the file stands where a parent folder is needed, not where the data folder itself would
  // be.
  auto below = openDataDir(tmp.path() / "taken" / "sub");
  EXPECT_FALSE(below.ok());
}

TEST(PrivateStorage, WriteReplacesWholeFileAndLeavesNothingElse) {
  TempDir tmp;
  PrivateStorage storage(tmp.path());
  // The first contents are longer than the second on purpose: writing over them in place without
  // truncating would leave a tail behind "second".
  ASSERT_TRUE(storage.writeFile("f.conf", bytesOf("first contents, longer")).ok());
  ASSERT_TRUE(storage.writeFile("f.conf", bytesOf("second")).ok());
  auto read = storage.readFile("f.conf", 1000);
  ASSERT_TRUE(read.ok()) << read.status.message;
  EXPECT_EQ(read.value, bytesOf("second"));
  EXPECT_EQ(filesIn(tmp.path()), std::vector<std::string>{"f.conf"});
  struct stat st {};
  ASSERT_EQ(::stat(storage.pathOf("f.conf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Writing no bytes leaves an empty file that still reads successfully; it is not treated as
  // absent.
  ASSERT_TRUE(storage.writeFile("f.conf", {}).ok());
  read = storage.readFile("f.conf", 1000);
  ASSERT_TRUE(read.ok());
  EXPECT_TRUE(read.value.empty());
}

TEST(PrivateStorage, ReadHonoursTheSizeLimit) {
  TempDir tmp;
  PrivateStorage storage(tmp.path());
  ASSERT_TRUE(storage.writeFile("f", std::vector<std::uint8_t>(100, 7)).ok());
  // The limit is inclusive: 100 bytes pass a limit of 100. With 99 the read fails with EFBIG and
  // returns nothing, not the first 99 bytes.
  auto exact = storage.readFile("f", 100);
  ASSERT_TRUE(exact.ok());
  EXPECT_EQ(exact.value.size(), 100u);
  auto over = storage.readFile("f", 99);
  EXPECT_FALSE(over.ok());
  EXPECT_EQ(over.status.code, EFBIG);
  EXPECT_TRUE(over.value.empty());
}

TEST(PrivateStorage, ReadErrorsAreReturned) {
  TempDir tmp;
  PrivateStorage storage(tmp.path());
  auto absent = storage.readFile("none", 10);
  EXPECT_TRUE(isNotFound(absent.status));
  fs::create_directory(tmp.path() / "folder");
  auto folder = storage.readFile("folder", 10);
  EXPECT_FALSE(folder.ok());
  // A folder has its own code, EISDIR, apart from the EINVAL that FIFOs and devices give.
  EXPECT_EQ(folder.status.code, EISDIR);
}

// Nothing but a regular file is read, and nothing else is even opened: a FIFO with no
// writer would hold the open for ever (the alarm ends the test if it does).
TEST(PrivateStorage, OnlyRegularFilesAreReadAndNothingElseWaits) {
  TempDir tmp;
  PrivateStorage storage(tmp.path());
  ASSERT_EQ(::mkfifo(storage.pathOf("fifo").c_str(), 0600), 0);
  fs::create_symlink(storage.pathOf("fifo"), storage.pathOf("to-fifo"));
  // This device opens at once but never reaches an end, so it covers the case that a FIFO does
  // not: a read that could go on without limit.
  fs::create_symlink("/dev/zero", storage.pathOf("to-device"));
  ASSERT_TRUE(storage.writeFile("plain", bytesOf("kept")).ok());
  fs::create_symlink(storage.pathOf("plain"), storage.pathOf("to-plain"));

  ::alarm(10);
  for (const char* name : {"fifo", "to-fifo", "to-device"}) {
    auto read = storage.readFile(name, 10);
    EXPECT_FALSE(read.ok()) << name;
    EXPECT_EQ(read.status.code, EINVAL) << name;
    EXPECT_NE(read.status.message.find("is not a regular file"), std::string::npos) << read.status.message;
  }
  ::alarm(0);
  // Links are followed, and what counts is the type of the target: the same kind of link that
  // failed above works when it leads to a regular file.
  EXPECT_EQ(storage.readFile("to-plain", 10).value, bytesOf("kept"));
}

// A write that the disk refuses part-way fails, leaves the old file whole and no
// temporary file behind.
TEST(PrivateStorage, AFailedWriteLeavesTheOldFileWhole) {
  TempDir tmp;
  PrivateStorage storage(tmp.path());
  ASSERT_TRUE(storage.writeFile("f.conf", bytesOf("the old contents")).ok());

  // Declared outside the block so that the limit is lifted before anything is checked; it applies
  // to the whole process, not just to the storage.
  Status s;
  {
    test::FileSizeLimit limit(4096);
    // 10000 bytes against a limit of 4096: the write can begin but cannot finish, which is the
    // part-way failure wanted here.
    s = storage.writeFile("f.conf", std::vector<std::uint8_t>(10000, 'n'));
  }

  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.code, EFBIG) << s.message;
  EXPECT_EQ(storage.readFile("f.conf", 100).value, bytesOf("the old contents"));
  EXPECT_EQ(filesIn(tmp.path()), std::vector<std::string>{"f.conf"});
}

TEST(PrivateStorage, RejectsNamesOutsideTheFolder) {
  TempDir tmp;
  // The storage sits one level below the temporary folder, so a file written through "../escape"
  // would land where the test can look for it.
  PrivateStorage storage(tmp.path() / "inner");
  fs::create_directory(storage.dir());
  // The explicit length of 3 keeps the null byte inside the last name; built from the literal
  // alone, the view would end after "a".
  const std::string_view badNames[] = {"", ".", "..", "../escape", "a/b", std::string_view("a\0b", 3)};
  for (std::string_view bad : badNames) {
    EXPECT_FALSE(storage.writeFile(bad, bytesOf("x")).ok()) << bad;
    EXPECT_FALSE(storage.readFile(bad, 10).ok()) << bad;
    EXPECT_FALSE(storage.keepAside(bad, "kept").ok()) << bad;
  }
  EXPECT_FALSE(fs::exists(tmp.path() / "escape"));
  // Refused names must not leave a temporary file in the folder either.
  EXPECT_TRUE(fs::is_empty(storage.dir()));
}

TEST(PrivateStorage, WriteIntoAMissingFolderFails) {
  TempDir tmp;
  PrivateStorage storage(tmp.path() / "gone");
  Status s = storage.writeFile("f", bytesOf("x"));
  EXPECT_FALSE(s.ok());
  // Writing does not create the folder; it has to exist beforehand.
  EXPECT_EQ(s.code, ENOENT);
}

TEST(PrivateStorage, KeepAsideNeverReplacesAnEarlierKeptFile) {
  TempDir tmp;
  PrivateStorage storage(tmp.path());
  // One fixed time for all three rounds makes the kept names collide, which forces the "-2" and
  // "-3" suffixes.
  const auto when = std::chrono::system_clock::from_time_t(1700000000);  // 2023-11-14 22:13:20 UTC
  std::vector<std::string> kept;
  for (std::string contents : {"one", "two", "three"}) {
    ASSERT_TRUE(storage.writeFile("f.conf", bytesOf(contents)).ok());
    auto k = storage.keepAside("f.conf", "unreadable", when);
    ASSERT_TRUE(k.ok()) << k.status.message;
    kept.push_back(k.value);
    // keepAside moves the file and does not copy it, so the original name is free for the next
    // round.
    EXPECT_FALSE(storage.exists("f.conf"));
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"f.conf.unreadable-20231114T221320Z", "f.conf.unreadable-20231114T221320Z-2",
                                            "f.conf.unreadable-20231114T221320Z-3"}));
  // The first kept file still holds "one" after two more were kept in the same second, so nothing
  // was overwritten.
  EXPECT_EQ(storage.readFile(kept[0], 10).value, bytesOf("one"));
  EXPECT_EQ(storage.readFile(kept[2], 10).value, bytesOf("three"));

  EXPECT_TRUE(isNotFound(storage.keepAside("f.conf", "unreadable", when).status));
}

TEST(PrivateStorage, RemovesOnlyItsOwnStaleTemporaries) {
  TempDir tmp;
  PrivateStorage storage(tmp.path());
  for (const char* name : {"f.conf.tmp-abc123", "f.conf.tmp-XYZ789", "f.conf.tmp-toolong1", "f.conf", "g.conf.tmp-abc123",
                           "f.conf.unreadable-20231114T221320Z"}) {
    std::ofstream(tmp.path() / name) << "x";
  }
  // Only "f.conf.tmp-" followed by exactly six characters counts: abc123 and XYZ789 go, while
  // toolong1 has eight. The temporary of g.conf and the file kept aside also stay.
  EXPECT_EQ(storage.removeStaleTemporaries("f.conf"), 2u);
  EXPECT_EQ(filesIn(tmp.path()), (std::vector<std::string>{"f.conf", "f.conf.tmp-toolong1",
                                                           "f.conf.unreadable-20231114T221320Z", "g.conf.tmp-abc123"}));
}

}  // namespace
}  // namespace vr::storage
