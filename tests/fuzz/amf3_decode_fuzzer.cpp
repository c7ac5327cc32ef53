// Feeds arbitrary bytes to the AMF 3 decoder. Whatever it reads must write back and
// read again as the same graph (sharing included), writing that again must give the
// same bytes, and whatever it refuses must come with a reason.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/amf3/amf3.h"
#include "tests/support/value_graph.h"

namespace {

[[noreturn]] void fault(const char* what, const std::string& detail) {
  std::fprintf(stderr, "amf3 fuzz: %s %s\n", what, detail.c_str());
  std::abort();
}

// Value::deepEquals counts a date holding NaN unequal to itself, so it is only asked
// about graphs without one; sameGraph covers those too.
bool holdsNaNDate(const vr::Value& root) {
  std::vector<vr::Value> todo{root};
  std::unordered_set<const void*> seen;
  while (!todo.empty()) {
    vr::Value v = std::move(todo.back());
    todo.pop_back();
    if (v.isDate() && std::isnan(v.asDate().ms)) return true;
    if (v.isObject() || v.isArray()) {
      const void* node = v.isObject() ? static_cast<const void*>(v.objectPtr().get()) : v.arrayPtr().get();
      if (!seen.insert(node).second) continue;
      const vr::Object& members = v.isObject() ? v.object() : v.array().keyed;
      for (const auto& [k, child] : members) todo.push_back(child);
      if (v.isArray()) todo.insert(todo.end(), v.array().dense.begin(), v.array().dense.end());
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto read = vr::amf3::decode({data, size}, &error);
  if (!read) {
    if (error.empty()) fault("refused without a reason", "");
    return 0;
  }
  const std::vector<std::uint8_t> bytes = vr::amf3::encode(*read);
  const auto again = vr::amf3::decode(bytes, &error);
  if (!again) fault("cannot read what it wrote:", error);
  std::string why;
  if (!vr::test::sameGraph(*read, *again, &why)) fault("read back a different graph", why);
  if (!holdsNaNDate(*read) && !read->deepEquals(*again)) fault("read back a value not deepEquals", "");
  if (vr::amf3::encode(*again) != bytes) fault("wrote different bytes the second time", "");
  vr::test::releaseGraph(*read);
  vr::test::releaseGraph(*again);
  return 0;
}
