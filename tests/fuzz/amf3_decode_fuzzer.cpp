// Feeds arbitrary bytes to the AMF 3 decoder and walks whatever it reads the ways the
// app does. A value read must be acyclic and at most the depth limit deep (counted
// here on its own, references included); it must write back and read again as the
// same graph (sharing included), compare equal to that, write the same bytes again,
// and give its text and its JSON dump in bounded time; then it is destroyed, and
// LeakSanitizer reports anything a cycle kept alive. Whatever the decoder refuses
// must come with a reason.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/amf3/amf3.h"
#include "platform/json/value_json.h"
#include "tests/support/value_graph.h"

namespace {

[[noreturn]] void fault(const char* what, const std::string& detail) {
  std::fprintf(stderr, "amf3 fuzz: %s %s\n", what, detail.c_str());
  std::abort();
}

const void* nodeOf(const vr::Value& v) {
  if (v.isObject()) return v.objectPtr().get();
  if (v.isArray()) return v.arrayPtr().get();
  return nullptr;
}

// The members of an array or object, in order.
std::vector<vr::Value> membersOf(const vr::Value& v) {
  std::vector<vr::Value> out;
  const vr::Object& keyed = v.isObject() ? v.object() : v.array().keyed;
  if (v.isArray()) out = v.array().dense;
  for (const auto& [k, child] : keyed) out.push_back(child);
  return out;
}

// The height of `root` (arrays and objects on its longest chain), found without
// recursion; faults on a cycle. Also tells whether a date holds NaN.
std::size_t heightOf(const vr::Value& root, bool& nanDate) {
  enum : std::size_t { kOpen = static_cast<std::size_t>(-1) };
  std::unordered_map<const void*, std::size_t> height;
  struct Frame {
    vr::Value node;
    std::vector<vr::Value> members;
    std::size_t next = 0, deepest = 0;
  };
  std::vector<Frame> stack;
  std::size_t last = 0;
  auto visit = [&](const vr::Value& v) {
    if (v.isDate() && std::isnan(v.asDate().ms)) nanDate = true;
    const void* node = nodeOf(v);
    if (!node) return last = 0, false;
    auto [it, added] = height.try_emplace(node, kOpen);
    if (!added) {
      if (it->second == kOpen) fault("read a cycle", "");
      return last = it->second, false;
    }
    stack.push_back({v, membersOf(v)});
    return true;
  };
  visit(root);
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next < f.members.size()) {
      const vr::Value child = f.members[f.next++];
      if (!visit(child)) stack.back().deepest = std::max(stack.back().deepest, last);
      continue;
    }
    last = f.deepest + 1;
    height[nodeOf(f.node)] = last;
    stack.pop_back();
    if (!stack.empty()) stack.back().deepest = std::max(stack.back().deepest, last);
  }
  return last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto read = vr::amf3::decode({data, size}, &error);
  if (!read) {
    if (error.empty()) fault("refused without a reason", "");
    return 0;
  }
  bool nanDate = false;
  const std::size_t height = heightOf(*read, nanDate);
  if (height > vr::amf3::kMaxDepth) fault("read a graph too deep:", std::to_string(height));

  const std::vector<std::uint8_t> bytes = vr::amf3::encode(*read);
  auto again = vr::amf3::decode(bytes, &error);
  if (!again) fault("cannot read what it wrote:", error);
  std::string why;
  if (!vr::test::sameGraph(*read, *again, &why)) fault("read back a different graph", why);
  // Value::deepEquals counts a date holding NaN unequal to itself; sameGraph covers it.
  if (!nanDate && !read->deepEquals(*again)) fault("read back a value not deepEquals", "");
  if (vr::amf3::encode(*again) != bytes) fault("wrote different bytes the second time", "");
  // The texts the app and the driver make of a value stay bounded however it shares.
  if (read->toString().size() > (std::size_t{64} << 20)) fault("a text that grew without bound", "");
  if (vr::toJsonText(*read).size() > (std::size_t{256} << 20)) fault("a dump that grew without bound", "");
  // Destroyed here: recursion bounded by the height, and nothing left for LeakSanitizer.
  read.reset();
  again.reset();
  return 0;
}
