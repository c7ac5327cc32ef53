/*
 * Covers both directions between script values and JSON text: toJsonText writes a value, compact
 * or indented, and parseJsonValue reads one back or returns nothing with an error. Several tests
 * read a text and write it again, so the two sides check each other. The rest concern input that
 * could grow or recurse without end: cycles, heavily shared parts and deep nesting.
 */
#include "platform/json/value_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace vr {
namespace {

// JSON has no undefined and no NaN, so "gone" and "nan" are written as null just like a real null.
// A byte array shows its length, 3, and not its contents.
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
  EXPECT_EQ(toJsonText(o),
            R"({"zeta":1,"alpha":true,"text":"a \"quoted\" line\n","half":0.5,"none":null,"gone":null,)"
            R"("nan":null,"when":{"date":86400000.0},"bytes":{"bytes":3}})");
}

TEST(ValueJson, ArraysKeepTheirKeyedPart) {
  Value a = Value::newArray();
  a.array().dense = {Value(1), Value("x")};
  EXPECT_EQ(toJsonText(a), R"([1,"x"])");
  a.array().keyed.set("name", "slot");
  EXPECT_EQ(toJsonText(a), R"({"0":1,"1":"x","name":"slot"})");
}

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
  EXPECT_EQ(toJsonText(root),
            R"({"Game1":{"saved":"saved"},"again":{"saved":"saved"},"self":"[circular]","list":["[circular]"]})");
  root.object().clear();  // breaks the cycles so the test frees its values
  list.array().dense.clear();
}

// Each level holds the one below twice: 2^60 paths. The repeats are written in full
// only while they stay small; the rest stand as "[shared]".
TEST(ValueJson, PartsSharedOverAndOverGiveBoundedText) {
  Value level = Value::newObject();
  level.set("leaf", std::string(100, 'x'));
  // Each round wraps the previous value in an array that holds it twice, so memory grows by one
  // small array a round while the number of paths to the leaf doubles. Written out in full, the
  // text could never be finished; the bound below is 8 MiB.
  for (int i = 0; i < 60; ++i) {
    Value up = Value::newArray();
    up.array().dense = {level, level};
    level = up;
  }
  const std::string text = toJsonText(level);
  EXPECT_LT(text.size(), std::size_t{8} << 20);
  EXPECT_NE(text.find(R"({"leaf":")"), std::string::npos);
  EXPECT_NE(text.find(R"("[shared]")"), std::string::npos);
}

TEST(ValueJson, TextThatIsNotUtf8IsReplacedNotThrown) {
  std::string bad = "ok\xff";
  EXPECT_EQ(jsonString(bad), "\"ok\xEF\xBF\xBD\"");
}

// The value 18446744073709551615 is 2^64-1, too large for a signed integer. It is read as a double
// and so comes back as 1.8446744073709552e+19 instead of its own digits.
TEST(ValueJson, ReadsEveryKindAndKeepsKeyOrder) {
  std::string error;
  std::optional<Value> v =
      parseJsonValue(R"({"z":1,"a":[true,null,"t"],"big":18446744073709551615,"neg":-5,"half":0.5})", &error);
  ASSERT_TRUE(v) << error;
  EXPECT_EQ(toJsonText(*v), R"({"z":1,"a":[true,null,"t"],"big":1.8446744073709552e+19,"neg":-5,"half":0.5})");
  EXPECT_TRUE(v->get("neg").isInteger());
  EXPECT_TRUE(v->get("big").isDouble());  // beyond the largest integer
}

TEST(ValueJson, BrokenTextSaysWhereAndGivesNothing) {
  for (const char* text : {"", "{", R"({"a":})", "[1,2", "nul", R"({"a":1} x)"}) {
    std::string error;
    EXPECT_FALSE(parseJsonValue(text, &error)) << text;
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << text;
  }
  // The error pointer is optional; a caller that only wants to know whether the text is valid
  // passes null.
  EXPECT_FALSE(parseJsonValue("{", nullptr));
}

TEST(ValueJson, NestingBeyondTheLimitIsCutNotOverflowed) {
  // Five levels past the limit are enough to force the cut. The brackets are balanced, so the text
  // is valid JSON and reading it must succeed, with a value that is merely shallower than the
  // text.
  const int deep = kJsonMaxDepth + 5;
  std::string text(static_cast<std::size_t>(deep), '[');
  text += std::string(static_cast<std::size_t>(deep), ']');
  std::optional<Value> v = parseJsonValue(text, nullptr);
  ASSERT_TRUE(v);
  // The innermost levels read as null; what is written back is cut in the same place.
  std::string back = toJsonText(*v);
  EXPECT_LT(back.size(), text.size());
  EXPECT_NE(back.find("null"), std::string::npos);
}

TEST(ValueJson, PrettyTextIndentsByTwo) {
  Value o = Value::newObject();
  o.set("a", 1);
  EXPECT_EQ(toJsonText(o, true), "{\n  \"a\": 1\n}");
}

}  // namespace
}  // namespace vr
