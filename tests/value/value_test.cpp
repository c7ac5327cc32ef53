/*
 * Checks the script-like Value: objects and arrays shared by reference, insertion-ordered keys,
 * conversions to boolean, number and text, and deep comparison. Copying a Value that holds an
 * object or array copies a handle, so a write through one copy shows in the others; several tests
 * build shared or cyclic graphs that way. Such cycles keep themselves alive, so the tests that
 * make them also take them apart before they end.
 */
#include "platform/value/value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vr {
namespace {

TEST(Value, ObjectsHaveIdentityAcrossCopies) {
  Value settings = Value::newObject();
  Value record = Value::newObject();
  settings.set("Game2", record);
  Value shellField = record;               // the shell's Game2
  Value engineRecord = settings.get("Game2");  // what the engine holds
  engineRecord.set("saved", "saved");
  EXPECT_EQ(shellField.get("saved").asString(), "saved");
  EXPECT_TRUE(shellField.sameAs(engineRecord));
  // Identity is not content: a fresh object is a different one whatever it holds.
  EXPECT_FALSE(shellField.sameAs(Value::newObject()));
}

TEST(Value, KeysKeepInsertionOrderThroughOverwriteAndErase) {
  Object o;
  o.set("b", 1);
  o.set("a", 2);
  o.set("c", 3);
  // Overwriting b leaves it first, while a, erased and set again, goes to the end: b, a, c becomes
  // b, c, a.
  o.set("b", 4);
  ASSERT_TRUE(o.erase("a"));
  EXPECT_FALSE(o.erase("a"));
  o.set("a", 5);
  std::vector<std::string> keys;
  for (const auto& [k, v] : o) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(o.get("b").asInteger(), 4);
  EXPECT_EQ(o.get("c").asInteger(), 3);
  EXPECT_TRUE(o.get("zz").isUndefined());
}

// Growing past the size where look-ups become hashed, and shrinking back through
// erases, keeps every key findable and the order of insertion; checked against a
// plain list after every step.
TEST(Value, LargeObjectsAgreeWithAnOrderedListThroughGrowthAndErase) {
  Object o;
  std::vector<std::pair<std::string, std::int64_t>> model;
  // Compares order through entries() and look-up through find(), since an erase could leave one
  // right and the other pointing at shifted places. An ASSERT in a lambda leaves only the lambda,
  // so the test goes on after a failed check.
  auto check = [&](const std::string& step) {
    ASSERT_EQ(o.size(), model.size()) << step;
    for (std::size_t i = 0; i < model.size(); ++i) {
      ASSERT_EQ(o.entries()[i].first, model[i].first) << step;
      const Value* v = o.find(model[i].first);
      ASSERT_NE(v, nullptr) << step << " " << model[i].first;
      ASSERT_EQ(v->asInteger(), model[i].second) << step;
    }
    ASSERT_EQ(o.find("absent"), nullptr) << step;
  };
  auto set = [&](const std::string& k, std::int64_t v) {
    o.set(k, v);
    auto it = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == k; });
    if (it == model.end()) model.emplace_back(k, v);
    else it->second = v;
  };
  auto erase = [&](const std::string& k) {
    auto it = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == k; });
    // The return value must say whether the key was there, so the model is searched before either
    // side changes.
    EXPECT_EQ(o.erase(k), it != model.end()) << k;
    if (it != model.end()) model.erase(it);
  };
  for (int i = 0; i < 300; ++i) {
    set("i" + std::to_string(i) + "_Hit", i);
    if (i % 37 == 0) check("grow " + std::to_string(i));
  }
  check("grown");
  for (int i = 0; i < 300; i += 3) set("i" + std::to_string(i) + "_Hit", -i);  // overwrite keeps place
  check("overwritten");
  // Keeps the multiples of 5, 60 keys of 300, so most erases hit the middle of the list and shift
  // the entries behind them.
  for (int i = 0; i < 300; ++i) {
    if (i % 5 != 0) erase("i" + std::to_string(i) + "_Hit");
    if (i % 41 == 0) check("erase " + std::to_string(i));
  }
  check("thinned");
  for (int i = 0; i < 300; i += 5) erase("i" + std::to_string(i) + "_Hit");
  check("emptied");
  set("again", 1);
  check("after emptying");
  // Emptying in one call must reset the look-up as well as the entries, or "again" could still be
  // found.
  o.clear();
  model.clear();
  check("cleared");
}

TEST(Value, PresenceIsNeitherUndefinedNorNull) {
  EXPECT_FALSE(Value().isPresent());
  EXPECT_FALSE(Value::null().isPresent());
  // These three convert to false yet count as present, so a presence check can't be replaced by
  // toBoolean().
  EXPECT_TRUE(Value(false).isPresent());
  EXPECT_TRUE(Value(0).isPresent());
  EXPECT_TRUE(Value("").isPresent());
}

TEST(Value, ScriptConversions) {
  struct Case {
    Value v;
    bool b;
    double n;
    std::string s;
  };
  // Each row gives a value, then its boolean, number and text. Undefined becomes NaN but null
  // becomes 0; text is trimmed before it is read as a number, and empty text counts as 0.
  const Case cases[] = {
      {Value(), false, NAN, "undefined"},     {Value::null(), false, 0, "null"},
      {Value(true), true, 1, "true"},         {Value(0), false, 0, "0"},
      {Value(-7), true, -7, "-7"},            {Value(2.5), true, 2.5, "2.5"},
      {Value(1e21), true, 1e21, "1e+21"},      {Value("3"), true, 3, "3"},
      {Value(" 42 "), true, 42, " 42 "},      {Value(""), false, 0, ""},
      {Value("abc"), true, NAN, "abc"},       {Value("0x1F"), true, 31, "0x1F"},
      {Value(86401.0), true, 86401, "86401"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(c.v.toBoolean(), c.b);
    // NaN is unequal even to itself, so EXPECT_EQ could never pass for these rows.
    if (std::isnan(c.n)) {
      EXPECT_TRUE(std::isnan(c.v.toNumber()));
    } else {
      EXPECT_EQ(c.v.toNumber(), c.n);
    }
    EXPECT_EQ(c.v.toString(), c.s);
  }
  EXPECT_EQ(Value("3").toInt(), 3);
  EXPECT_EQ(Value("abc").toInt(), 0);
  // Cut towards zero; rounding down would give -3.
  EXPECT_EQ(Value(-2.9).toInt(), -2);
}

Value arrayOf(std::vector<Value> items) {
  Value a = Value::newArray();
  a.array().dense = std::move(items);
  return a;
}

// An array's text joins its elements; one met inside itself adds nothing, and a graph
// sharing its arrays over and over (2^200 paths here) gives a bounded text at once.
TEST(Value, AnArraysTextIsItsElementsJoinedAndStaysBounded) {
  Value mixed = Value::newArray();
  for (Value v : {Value(1), Value(), Value("a"), arrayOf({2, 3}), Value::null(), Value(true)}) {
    mixed.array().dense.push_back(v);
  }
  // Undefined and null leave their places empty, and the inner array adds its own "2,3" without
  // brackets.
  EXPECT_EQ(mixed.toString(), "1,,a,2,3,,true");

  Value cyclic = arrayOf({1, Value(), 2});
  // The copy is a handle to the same array, so the array now holds itself.
  cyclic.array().dense[1] = cyclic;
  EXPECT_EQ(cyclic.toString(), "1,,2");
  // Drops the array's handle to itself, which would keep it alive after the test.
  cyclic.array().dense.clear();

  Value shared = arrayOf({"x"});
  // Each round holds the previous array twice, so 201 small arrays stand for a text with 2^200
  // x's.
  for (int i = 0; i < 200; ++i) shared = arrayOf({shared, shared});
  const std::string text = shared.toString();
  EXPECT_TRUE(text.starts_with("x,x,x,"));
  // 4 << 20 is 4,194,304 characters.
  EXPECT_LT(text.size(), std::size_t{4} << 20);
}

TEST(Value, DeepEqualsFollowsStructureAndSurvivesCycles) {
  Value a = Value::newObject();
  Value b = Value::newObject();
  // Builds two graphs of equal shape that share nothing, so equality can't come from identity.
  // Comparing "self" leads back to the pair already being compared, where plain recursion would
  // never end.
  for (Value* v : {&a, &b}) {
    Value arr = Value::newArray();
    arr.array().dense = {Value(1), Value("x")};
    arr.array().keyed.set("k", true);
    v->set("inven1", arr);
    v->set("self", *v);
  }
  EXPECT_TRUE(a.deepEquals(b));
  // Two invalid dates count as equal, although their NaN times don't compare equal as numbers.
  EXPECT_TRUE(Value(Date{NAN}).deepEquals(Value(Date{NAN})));
  EXPECT_FALSE(Value(Date{1}).deepEquals(Value(Date{2})));
  // get() hands out the shared array, so this write changes b itself, one level down.
  b.get("inven1").array().dense[0] = Value(2);
  EXPECT_FALSE(a.deepEquals(b));
  // Break the cycles so the test leaks nothing.
  a.object().erase("self");
  b.object().erase("self");
}

}  // namespace
}  // namespace vr
