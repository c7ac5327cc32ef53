/*
 * Lowers this process's soft file-size limit for one scope.
 */
#include "tests/support/file_size_limit.h"

#include <csignal>

namespace vr::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes) : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
  ::getrlimit(RLIMIT_FSIZE, &before_);
  rlimit small = before_;
  small.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &before_);
  // Restored last, so the signal stays ignored until the limit is lifted.
  std::signal(SIGXFSZ, oldSignal_);
}

}  // namespace vr::test
