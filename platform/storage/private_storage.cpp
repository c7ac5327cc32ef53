/*
 * Reads, replaces, renames and cleans up whole files in one folder through POSIX calls, turning
 * errno into Status values. The methods here check names with isPlainName before joining them to
 * dir_, the only state they share, so a name cannot lead out of the folder. A write goes through a
 * temporary file, a flush, a rename and a folder flush, in that order. Moving a file aside ends
 * with the same folder flush. Temporaries left by an interrupted write are recognised later by the
 * prefix that writeFile gave them.
 */
#include "platform/storage/private_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <system_error>

namespace vr::storage {

namespace fs = std::filesystem;

namespace {

std::string errorText(int e) { return std::generic_category().message(e); }

Status failureFromErrno(const std::string& what) {
  // Copied before the message is built, since later library calls may overwrite errno.
  int e = errno;
  return Status::failure(what + ": " + errorText(e), e);
}

// Closes a descriptor once, on every path out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the close's own error (a delayed write error shows here).
  int close() {
    int rc = ::close(fd_);
    // Cleared even when close fails: Linux has released the number by then, and a second close in
    // the destructor could hit a descriptor that another thread has just opened.
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

// A write may take fewer bytes than asked, so the loop goes on from `done`; a signal before the
// first byte (EINTR) just repeats the call. An empty span succeeds without a write.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int fsyncRetrying(int fd) {
  int rc;
  do {
    rc = ::fsync(fd);
  } while (rc != 0 && errno == EINTR);
  return rc;
}

// Whole seconds only, so two calls within one second give the same stamp: 1704067200 s after the
// epoch gives "20240101T000000Z".
std::string utcStamp(std::chrono::system_clock::time_point when) {
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

}  // namespace

PrivateStorage::PrivateStorage(fs::path dir) : dir_(std::move(dir)) {}

bool PrivateStorage::isPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// A rename changes the folder's entries, not the file's data, so the folder needs its own fsync
// through a read-only descriptor.
Status PrivateStorage::flushFolder() const {
  FileDescriptor dirFd(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() < 0) return failureFromErrno("cannot open the folder " + dir_.string() + " to flush it");
  if (fsyncRetrying(dirFd.get()) != 0) return failureFromErrno("cannot flush the folder " + dir_.string());
  return Status::success();
}

Status PrivateStorage::writeFile(std::string_view name, std::span<const std::uint8_t> bytes) const {
  if (!isPlainName(name)) return Status::failure("not a plain file name: \"" + std::string(name) + "\"", EINVAL);
  const fs::path target = pathOf(name);
  std::string temporary = pathOf(temporaryPrefix(name)).string() + "XXXXXX";

  // mkostemp creates the file exclusively and writes the chosen letters over the X's in
  // `temporary`, so the messages, the unlink and the rename below use the real name. It lies in
  // the same folder because rename cannot cross file systems.
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) return failureFromErrno("cannot create a temporary file in " + dir_.string());

  auto abandon = [&](const std::string& what) {
    // The error is captured before unlink, which may set errno itself.
    Status s = failureFromErrno(what);
    ::unlink(temporary.c_str());
    return s;
  };
  if (!writeAll(fd.get(), bytes)) return abandon("cannot write " + temporary);
  // The data must be on the disk before the rename; otherwise a power cut could leave the new name
  // on incomplete contents.
  if (fsyncRetrying(fd.get()) != 0) return abandon("cannot flush " + temporary);
  if (fd.close() != 0) return abandon("cannot close " + temporary);
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    return abandon("cannot replace " + target.string());
  }
  // The rename itself reaches the disk only with the folder.
  Status flushed = flushFolder();
  // At this point readers already see the new contents; the failure says only that they may not
  // survive a power cut.
  if (!flushed.ok()) {
    return Status::failure(target.string() + " was replaced, but " + flushed.message, flushed.code);
  }
  return Status::success();
}

Result<std::vector<std::uint8_t>> PrivateStorage::readFile(std::string_view name, std::size_t maxBytes) const {
  Result<std::vector<std::uint8_t>> out;
  if (!isPlainName(name)) {
    out.status = Status::failure("not a plain file name: \"" + std::string(name) + "\"", EINVAL);
    return out;
  }
  const fs::path path = pathOf(name);
  // Only a regular file is opened: opening a FIFO would wait for a writer for ever,
  // and opening a device may do something of its own. The open itself never blocks,
  // and what was opened is checked again, in case something else took its place.
  auto notRegular = [&](const struct stat& st) {
    out.status = Status::failure(path.string() + " is not a regular file", S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    return out;
  };
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    out.status = failureFromErrno("cannot open " + path.string());
    return out;
  }
  if (!S_ISREG(st.st_mode)) return notRegular(st);
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    out.status = failureFromErrno("cannot open " + path.string());
    return out;
  }
  if (::fstat(fd.get(), &st) != 0) {
    out.status = failureFromErrno("cannot examine " + path.string());
    return out;
  }
  if (!S_ISREG(st.st_mode)) return notRegular(st);
  auto tooLarge = [&] {
    out.value.clear();
    out.status = Status::failure(path.string() + " is larger than " + std::to_string(maxBytes) + " bytes", EFBIG);
    return out;
  };
  // Refuses by the reported size before allocating. The cast is reached only for a size that is
  // not negative.
  if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > maxBytes) return tooLarge();

  // The size is a hint only: the file may change while it is read.
  out.value.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t done = 0;
  for (;;) {
    // The spare byte lets a file of unchanged size reach end of file without growing the buffer.
    // With maxBytes 1000 and a reported size of 100 the buffer starts at 101; if the file has
    // grown and fills it, the next size is min(1001, 4298) = 1001. Filling that too proves the
    // file is over the limit.
    if (done == out.value.size()) {
      if (out.value.size() > maxBytes) return tooLarge();
      out.value.resize(std::min(maxBytes + 1, out.value.size() * 2 + 4096));
    }
    ssize_t n = ::read(fd.get(), out.value.data() + done, out.value.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.value.clear();
      out.status = failureFromErrno("cannot read " + path.string());
      return out;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > maxBytes) return tooLarge();
  out.value.resize(done);
  return out;
}

bool PrivateStorage::exists(std::string_view name) const {
  if (!isPlainName(name)) return false;
  struct stat st {};
  // lstat does not follow links, so a symbolic link whose target is gone still counts as existing.
  return ::lstat(pathOf(name).c_str(), &st) == 0;
}

Result<std::string> PrivateStorage::keepAside(std::string_view name, std::string_view tag,
                                              std::chrono::system_clock::time_point when) const {
  Result<std::string> out;
  if (!isPlainName(name) || !isPlainName(tag)) {
    out.status = Status::failure("not a plain file name: \"" + std::string(name) + "\"", EINVAL);
    return out;
  }
  const fs::path from = pathOf(name);
  const std::string base = std::string(name) + "." + std::string(tag) + "-" + utcStamp(when);
  // For name "save" and tag "bad" the tries are "save.bad-20240101T000000Z", then the same with
  // "-2", "-3" and so on. Only EEXIST moves on to the next number; other errors end the search.
  for (int n = 1; n <= 10000; ++n) {
    std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
    const fs::path to = pathOf(candidate);
    int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
      // A file system without the no-replace rename: a hard link never replaces either.
      rc = ::link(from.c_str(), to.c_str());
      // The link gives the file a second name, and removing the first completes the move. If that
      // removal fails, the new name is taken away again so the file keeps its old one. A failed
      // link leaves its errno for the EEXIST test below.
      if (rc == 0 && ::unlink(from.c_str()) != 0) {
        out.status = failureFromErrno("cannot move " + from.string() + " aside");
        ::unlink(to.c_str());
        return out;
      }
    }
    if (rc == 0) {
      Status flushed = flushFolder();
      if (!flushed.ok()) {
        out.status = flushed;
        return out;
      }
      out.value = candidate;
      return out;
    }
    if (errno != EEXIST) {
      out.status = failureFromErrno("cannot move " + from.string() + " aside");
      return out;
    }
  }
  out.status = Status::failure("no free name to keep " + from.string() + " aside", EEXIST);
  return out;
}

std::size_t PrivateStorage::removeStaleTemporaries(std::string_view name) const {
  if (!isPlainName(name)) return 0;
  const std::string prefix = temporaryPrefix(name);
  constexpr std::size_t kSuffixLength = 6;  // mkostemp's XXXXXX
  std::size_t removed = 0;
  std::error_code ec;
  // A folder that cannot be opened or read further ends the loop through `ec` without throwing,
  // and the count so far is returned.
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string file = it->path().filename().string();
    // The exact length keeps longer names out: for "save", "save.tmp-a1B2c3" matches but
    // "save.tmp-a1B2c3.old" does not.
    if (file.size() == prefix.size() + kSuffixLength && file.starts_with(prefix) &&
        ::unlink(it->path().c_str()) == 0) {
      ++removed;
    }
  }
  return removed;
}

}  // namespace vr::storage
