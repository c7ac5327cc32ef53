// A limit on the size of the files this process writes, for tests of writes that the
// disk refuses part-way: unlike a read-only folder it holds for root too. Writes past
// the limit fail with EFBIG; the signal they would raise is ignored meanwhile.
#pragma once

#include <sys/resource.h>

namespace vr::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*oldSignal_)(int);
};

}  // namespace vr::test
