/*
 * Holds toJson to the exact text it writes for script values, and jsonString to its handling of
 * bytes that are not UTF-8. Values are built by hand and compared as whole strings, so key order,
 * number format and the markers for cycles all count as behaviour that must not drift.
 */
#include "platform/headless/value_json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vr::headless {
namespace {

TEST(ValueJson, PlainValuesAndKeyOrder) {
  Value o = Value::newObject();
  o.set("zeta", 1);
  o.set("alpha", true);
  o.set("text", "a \"quoted\" line\n");
  o.set("half", 0.5);
  o.set("none", Value::null());
  o.set("gone", Value());
  o.set("nan", std::nan(""));
  o.set("when", Date{86400000});
  o.set("bytes", Value::newByteArray({1, 2, 3}));
  EXPECT_EQ(toJson(o),
            R"({"zeta":1,"alpha":true,"text":"a \"quoted\" line\n","half":0.5,"none":null,"gone":null,)"
            R"("nan":null,"when":{"date":86400000.0},"bytes":{"bytes":3}})");
}

TEST(ValueJson, ArraysKeepTheirKeyedPart) {
  Value a = Value::newArray();
  a.array().dense = {Value(1), Value("x")};
  EXPECT_EQ(toJson(a), R"([1,"x"])");
  a.array().keyed.set("name", "slot");
  EXPECT_EQ(toJson(a), R"({"0":1,"1":"x","name":"slot"})");
}

// Only an object met again inside itself is circular. The shared one is finished under "Game1"
// before "again" reaches it, so it is written a second time in full.
TEST(ValueJson, ACycleIsCutAndASharedObjectIsWrittenWhereverItIs) {
  Value shared = Value::newObject();
  shared.set("saved", "saved");
  Value root = Value::newObject();
  root.set("Game1", shared);
  root.set("again", shared);
  root.set("self", root);
  Value list = Value::newArray();
  list.array().dense = {list};
  root.set("list", list);
  EXPECT_EQ(toJson(root),
            R"({"Game1":{"saved":"saved"},"again":{"saved":"saved"},"self":"[circular]","list":["[circular]"]})");
  root.object().clear();  // breaks the cycles so the test frees its values
  list.array().dense.clear();
}

TEST(ValueJson, TextThatIsNotUtf8IsReplacedNotThrown) {
  std::string bad = "ok\xff";
  EXPECT_EQ(jsonString(bad), "\"ok\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace vr::headless
