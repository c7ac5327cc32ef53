// Outcome of a storage operation: success, or what failed and the system's error
// number. Storage never throws into the app; callers test ok().
#pragma once

#include <string>
#include <utility>

namespace vr::storage {

struct Status {
  std::string message;  // empty on success
  int code = 0;         // errno of the failing call, 0 when none applies

  bool ok() const { return message.empty(); }
  static Status success() { return {}; }
  static Status failure(std::string what, int errnum = 0) {
    if (what.empty()) what = "storage operation failed";
    return {std::move(what), errnum};
  }
};

// A value together with the outcome that produced it; `value` is meaningful only when ok().
template <class T>
struct Result {
  T value{};
  Status status;

  bool ok() const { return status.ok(); }
};

}  // namespace vr::storage
