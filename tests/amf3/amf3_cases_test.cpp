// Boundary cases of the AMF 3 codec, one table: exact bytes where the format fixes
// them, graphs that must come back with their sharing, and input that must be refused
// with a reason.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/amf3/amf3.h"
#include "tests/support/amf3_bytes.h"
#include "tests/support/value_graph.h"

namespace vr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Digits pair up across spaces, so callers may group bytes freely, and each pair goes in high
// digit first: "7F" gives 7 * 16 + 15 = 127. A digit left without a partner at the end adds no
// byte, so texts need an even number of digits.
Bytes hex(const std::string& text) {
  Bytes out;
  unsigned v = 0;
  int digits = 0;
  for (char c : text) {
    if (c == ' ') continue;
    // OR with 0x20 lowers a letter, so 'F' and 'f' both give 15. Other characters are not rejected
    // here.
    v = v * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10);
    if (++digits == 2) {
      out.push_back(static_cast<std::uint8_t>(v));
      v = 0;
      digits = 0;
    }
  }
  return out;
}

// The pieces are joined as text and parsed once, with the tail added after the last repeat; the
// nesting cases use the tail for their innermost value.
Bytes repeat(const std::string& hexText, int times, const std::string& tail) {
  std::string text;
  for (int i = 0; i < times; ++i) text += hexText;
  return hex(text + tail);
}

Value arrayOf(std::vector<Value> items) {
  Value a = Value::newArray();
  a.array().dense = std::move(items);
  return a;
}

Value objectOf(std::vector<std::pair<std::string, Value>> members) {
  Value o = Value::newObject();
  for (auto& [k, v] : members) o.set(k, v);
  return o;
}

enum class Expect {
  Bytes,      // encodes to exactly `bytes`, which decode to `reads` (or the value itself)
  RoundTrip,  // decodes from its own encoding to the same graph
  Reads,      // `bytes` decode to the graph of `reads`
  Refused,    // `bytes` are refused with a reason holding `reason`
};

// One row of the table. Which fields are needed depends on `expect`: Bytes and RoundTrip call
// `make` unconditionally, Reads calls `reads` unconditionally, and Refused uses only `bytes` and
// `reason`.
struct Case {
  // Also the suffix of the generated test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  Expect expect;
  std::function<Value()> make;  // the value written (Bytes, RoundTrip)
  Bytes bytes = {};
  // Needed where a value comes back as another type: 1 << 28 is outside the 29-bit signed range,
  // is written as a double and so reads as 268435456.0.
  std::function<Value()> reads = nullptr;  // what a read gives, when not `make`
  // Matched as a substring of the decoder's message. Left empty it matches any message, so a
  // Refused row should always give one.
  const char* reason = "";
  // Run only for Bytes and RoundTrip rows, after the graph comparison; a check on a Reads or
  // Refused row would not be called.
  std::function<void(const Value&)> check = nullptr;  // more about what was read
};

// A big array of string references to one long string: small input, huge output.
Bytes unfoldingStrings() {
  // Lengths are U29 values with the low bit set to mean "inline". The array holds 2000 elements:
  // 2000 * 2 + 1 = 4001, written as 9F 21. The next 01 is the empty key that ends the keyed part.
  // The string is 1000 long: 2001, written as 8F 51.
  Bytes b = {0x09, 0x80 | (4001 >> 7), 4001 & 0x7F, 0x01, 0x06, 0x80 | ((2001 >> 7) & 0x7F), 2001 & 0x7F};
  b.resize(b.size() + 1000, 'x');
  // Starts at 1 because the long string is itself element 0. The 1999 references take two bytes
  // each, so 5005 bytes of input stand for two million characters.
  for (int i = 1; i < 2000; ++i) {
    b.push_back(0x06);
    b.push_back(0x00);
  }
  return b;
}

using test::appendU29;

// An array of `n` arrays (object-table entries 1..n), each holding the one before.
Bytes referenceChain(int n) {
  Bytes b;
  test::appendReferenceChain(b, 0, static_cast<std::uint32_t>(n));
  return b;
}

// The value that referenceChain(n) must read as. The root lists all n arrays and the last of them
// reaches back through the others, so the depth is n + 1: chainOf(255) is exactly 256 deep
// although no array is written more than one level below the root.
Value chainOf(int n) {
  Value root = Value::newArray();
  Value before = Value::newArray();
  root.array().dense.push_back(before);
  for (int i = 1; i < n; ++i) {
    Value next = arrayOf({before});
    root.array().dense.push_back(next);
    before = next;
  }
  return root;
}

// `levels` arrays inside each other, each holding the one below twice.
Bytes sharedLevels(int levels) {
  // For three levels the bytes are 09 05 01, 09 05 01, 09 01 01, 09 04, 09 02. An array takes its
  // table entry when its header is read, so the outermost is entry 0 and entries grow inwards.
  Bytes b;
  for (int i = 0; i < levels - 1; ++i) b.insert(b.end(), {0x09, 0x05, 0x01});
  b.insert(b.end(), {0x09, 0x01, 0x01});  // the innermost, empty, entry levels - 1
  // Unwinding: each level's second element names the level just read.
  for (int i = levels - 1; i > 0; --i) {
    b.push_back(0x09);
    // A clear low bit marks a reference, hence the shift: entry 2 is written as 04. The loop stops
    // before 0 because the outermost array is no one's element.
    appendU29(b, static_cast<std::uint32_t>(i) << 1);
  }
  return b;
}

Value levelsOf(int levels) {
  Value inner = Value::newArray();
  // Copying a Value that holds an array shares the array, so each pass adds one node, not two.
  // Anything that walks this graph must remember finished nodes, or its work doubles at each
  // level.
  for (int i = 1; i < levels; ++i) inner = arrayOf({inner, inner});
  return inner;
}

const std::vector<Case>& cases() {
  // Integers use up to four bytes of 7, 7, 7 and 8 bits, with the top bit of the first three
  // meaning "more follows". So 1 << 21 no longer fits three bytes and becomes 80 C0 80 00, and -1,
  // as 29 bits of ones, becomes FF FF FF FF.
  static const std::vector<Case> table = {
      // U29 edges of the integer marker.
      {"Int127", Expect::Bytes, [] { return Value(127); }, hex("04 7F")},
      {"Int128", Expect::Bytes, [] { return Value(128); }, hex("04 81 00")},
      {"Int16383", Expect::Bytes, [] { return Value(16383); }, hex("04 FF 7F")},
      {"Int16384", Expect::Bytes, [] { return Value(16384); }, hex("04 81 80 00")},
      {"Int2p21m1", Expect::Bytes, [] { return Value((1 << 21) - 1); }, hex("04 FF FF 7F")},
      {"Int2p21", Expect::Bytes, [] { return Value(1 << 21); }, hex("04 80 C0 80 00")},
      {"Int2p28m1", Expect::Bytes, [] { return Value((1 << 28) - 1); }, hex("04 BF FF FF FF")},
      {"IntMinus2p28", Expect::Bytes, [] { return Value(-(1 << 28)); }, hex("04 C0 80 80 00")},
      {"IntMinus1", Expect::Bytes, [] { return Value(-1); }, hex("04 FF FF FF FF")},
      {"Int2p28AsDouble", Expect::Bytes, [] { return Value(1 << 28); }, hex("05 41 B0 00 00 00 00 00 00"),
       [] { return Value(268435456.0); }},
      {"IntMinus2p28m1AsDouble", Expect::Bytes, [] { return Value(std::int64_t{-(1 << 28) - 1}); },
       hex("05 C1 B0 00 00 01 00 00 00"), [] { return Value(-268435457.0); }},
      {"Int64AsDouble", Expect::RoundTrip, [] { return Value(std::int64_t{1} << 40); }, {},
       [] { return Value(1099511627776.0); }},
      {"Double", Expect::Bytes, [] { return Value(1.5); }, hex("05 3F F8 00 00 00 00 00 00")},
      {"NegativeZero", Expect::RoundTrip, [] { return Value(-0.0); }},
      {"NaN", Expect::RoundTrip, [] { return Value(std::nan("")); }},
      {"Primitives", Expect::Bytes, [] { return arrayOf({Value(), Value::null(), false, true}); },
       hex("09 09 01 00 01 02 03")},

      // Strings and the string table.
      {"EmptyString", Expect::Bytes, [] { return Value(""); }, hex("06 01")},
      {"EmptyStringNotInTable", Expect::Bytes, [] { return objectOf({{"a", ""}, {"b", "x"}, {"c", "x"}}); },
       hex("0A 0B 01 03 61 06 01 03 62 06 03 78 03 63 06 04 01")},
      {"KeyBackReference", Expect::Bytes,
       [] { return arrayOf({objectOf({{"k", 1}}), objectOf({{"k", 2}})}); },
       hex("09 05 01 0A 0B 01 03 6B 04 01 01 0A 01 00 04 02 01")},
      {"LongStringsOfOneLength", Expect::RoundTrip,
       [] {
         // The two texts share their length and their first 599 characters, so only a full
         // comparison tells them apart. Each appears twice, which makes the later pair fail if the
         // string table mixes them up.
         std::string a(600, 'a'), b = a;
         b.back() = 'b';
         return arrayOf({a, b, a, b});
       }},
      {"Utf8String", Expect::RoundTrip, [] { return Value("Grüße, 你好"); }},
      {"StringPastTable", Expect::Refused, nullptr, hex("06 00"), nullptr, "string reference 0 past"},
      {"StringLongerThanInput", Expect::Refused, nullptr, hex("06 FF FF FF FF 41"), nullptr, "longer than the input"},
      {"StringsUnfoldTooFar", Expect::Refused, nullptr, unfoldingStrings(), nullptr, "unfold"},

      // Objects, arrays and the object table.
      {"ObjectBackReference", Expect::Bytes,
       [] {
         // The outer object is entry 0 and `o` entry 1, so the second member is the reference 0A
         // 02. The check then confirms that both members read as one object, not as two equal
         // ones.
         Value o = Value::newObject();
         return objectOf({{"a", o}, {"b", o}});
       },
       hex("0A 0B 01 03 61 0A 01 01 03 62 0A 02 01"), nullptr, "",
       [](const Value& v) { EXPECT_TRUE(v.get("a").sameAs(v.get("b"))); }},
      // Cycles: the app never writes one, and a graph holding one could never be freed.
      {"SelfReferencingObject", Expect::Refused, nullptr, hex("0A 0B 01 05 6D 65 0A 00 01"), nullptr,
       "object reference 0 names an array or object that holds it (a cycle)"},
      {"SelfReferencingArray", Expect::Refused, nullptr, hex("09 03 01 09 00"), nullptr, "(a cycle)"},
      {"CycleThroughAMember", Expect::Refused, nullptr, hex("0A 0B 01 03 61 0A 01 03 62 0A 00 01 01"), nullptr,
       "(a cycle)"},
      {"DateMarkerNamingAnOpenArray", Expect::Refused, nullptr, hex("09 03 01 08 00"), nullptr, "(a cycle)"},
      {"ArrayDenseAndKeyed", Expect::Bytes,
       [] {
         // The keyed part comes before the dense elements: 03 says one dense element, then "k" and
         // "v", then 01 closes the keys, and only then follows 04 01.
         Value a = arrayOf({1});
         a.set("k", "v");
         return a;
       },
       hex("09 03 03 6B 06 03 76 01 04 01")},
      {"DateTakesAnObjectSlot", Expect::Bytes,
       [] {
         // The array is entry 0, the date 1 and `o` 2, so the second `o` is 0A 04. If dates took
         // no entry, every later reference would be off by one.
         Value o = Value::newObject();
         return arrayOf({Value(Date{0}), o, o});
       },
       hex("09 07 01 08 01 00 00 00 00 00 00 00 00 0A 0B 01 01 0A 04"), nullptr, "",
       [](const Value& v) { EXPECT_TRUE(v.array().dense[1].sameAs(v.array().dense[2])); }},
      {"DateReference", Expect::Reads, nullptr, hex("09 05 01 08 01 3F F0 00 00 00 00 00 00 08 02"),
       [] { return arrayOf({Value(Date{1}), Value(Date{1})}); }},
      {"SharedByteArray", Expect::Bytes,
       [] {
         Value b = Value::newByteArray({1, 2, 3});
         return arrayOf({b, b});
       },
       hex("09 05 01 0C 07 01 02 03 0C 02")},
      {"ObjectWithEmptyKey", Expect::RoundTrip, [] { return objectOf({{"a", 1}, {"", 2}, {"b", 3}}); }},
      {"DuplicateKeyLastWins", Expect::Reads, nullptr, hex("0A 0B 01 03 61 04 01 00 04 02 01"),
       [] { return objectOf({{"a", 2}}); }},
      // The first value, an object that holds itself, would be dropped by the second.
      {"DuplicateKeyDroppingACycle", Expect::Refused, nullptr,
       hex("0A 0B 01 03 61 0A 01 05 6D 65 0A 02 01 00 04 01 01"), nullptr, "(a cycle)"},
      {"TypedObjectReadAsPlain", Expect::Reads, nullptr,
       hex("0A 2B 05 50 74 03 78 03 79 04 01 04 02 03 7A 04 03 01"),
       [] { return objectOf({{"x", 1}, {"y", 2}, {"z", 3}}); }},
      {"TypedTraitsReference", Expect::Reads, nullptr, hex("09 05 01 0A 13 05 50 74 03 78 04 01 0A 01 04 02"),
       [] { return arrayOf({objectOf({{"x", 1}}), objectOf({{"x", 2}})}); }},
      {"VectorIntAsArray", Expect::Reads, nullptr, hex("0D 07 00 FF FF FF FF 00 00 00 02 7F FF FF FF"),
       [] { return arrayOf({-1, 2, 2147483647.0}); }},
      {"VectorUintAsArray", Expect::Reads, nullptr, hex("0E 03 01 FF FF FF FF"),
       [] { return arrayOf({4294967295.0}); }},
      {"VectorDoubleAsArray", Expect::Reads, nullptr, hex("0F 03 00 3F F8 00 00 00 00 00 00"),
       [] { return arrayOf({1.5}); }},
      {"VectorObjectAsArray", Expect::Reads, nullptr, hex("10 05 00 01 04 05 0A 0B 01 01"),
       [] { return arrayOf({5, Value::newObject()}); }},
      {"ObjectPastTable", Expect::Refused, nullptr, hex("0A 02"), nullptr, "object reference 1 past"},
      {"TraitsPastTable", Expect::Refused, nullptr, hex("0A 05"), nullptr, "traits reference 1 past"},
      {"ArrayLongerThanInput", Expect::Refused, nullptr, hex("09 BF FF FF FF 01 01"), nullptr,
       "longer than the input"},
      {"VectorLongerThanInput", Expect::Refused, nullptr, hex("0F 09 00 00"), nullptr, "longer than the input"},
      {"MembersLongerThanInput", Expect::Refused, nullptr, hex("0A BF FF FF F3 01 01"), nullptr,
       "longer than the input"},
      {"Externalizable", Expect::Refused, nullptr, hex("0A 07 05 50 74 00"), nullptr, "externalizable"},
      {"Xml", Expect::Refused, nullptr, hex("0B 03 78"), nullptr, "XML"},
      {"XmlDocument", Expect::Refused, nullptr, hex("07 03 78"), nullptr, "XML"},
      {"Dictionary", Expect::Refused, nullptr, hex("11 03 00 04 01 04 02"), nullptr, "dictionary"},
      {"UnknownMarker", Expect::Refused, nullptr, hex("12"), nullptr, "unknown type marker 0x12"},

      // Framing.
      {"Empty", Expect::Refused, nullptr, {}, nullptr, "empty"},
      {"TrailingBytes", Expect::Refused, nullptr, hex("01 01"), nullptr, "trailing bytes after the value: 1"},
      {"TruncatedU29", Expect::Refused, nullptr, hex("04 FF FF"), nullptr, "ends inside a value"},
      {"DepthAtLimit", Expect::Reads, nullptr, repeat("09 03 01", 256, "01"),
       [] {
         // The null at the centre adds no level: 256 arrays around it are still within the limit.
         Value inner = Value::null();
         for (int i = 0; i < 256; ++i) inner = arrayOf({inner});
         return inner;
       }},
      {"DepthPastLimit", Expect::Refused, nullptr, repeat("09 03 01", 257, "01"), nullptr, "deeper than 256"},
      // Depth counts references too: a flat list of arrays, each holding the one before.
      {"ReferenceChainAtLimit", Expect::Reads, nullptr, referenceChain(255), [] { return chainOf(255); }},
      {"ReferenceChainPastLimit", Expect::Refused, nullptr, referenceChain(256), nullptr, "deeper than 256"},
      {"ReferenceChainFarPastLimit", Expect::Refused, nullptr, referenceChain(100000), nullptr, "deeper than 256"},
      // Each level holds the one below twice: 2^200 paths, 201 nodes.
      {"SharedLevels", Expect::Reads, nullptr, sharedLevels(200), [] { return levelsOf(200); }},
      {"DepthPastLimitInObjects", Expect::Refused, nullptr,
       hex("0A 0B 01 03 61" + std::string() +
           [] {
             // The opening object plus 256 more make 257 levels. Each repeat reuses the first
             // object's traits (01 is traits reference 0) and stops after its key, so the depth
             // must be refused before the decoder notices that the last value is absent.
             std::string s;
             for (int i = 0; i < 256; ++i) s += "0A 01 03 61";
             return s;
           }()),
       nullptr, "deeper than 256"},
  };
  return table;
}

// Found by gtest through the argument's namespace. Without it a failing row would be printed as
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Amf3Case : public ::testing::TestWithParam<Case> {};

TEST_P(Amf3Case, Holds) {
  const Case& c = GetParam();
  std::string error;
  switch (c.expect) {
    case Expect::Bytes:
    case Expect::RoundTrip: {
      const Value written = c.make();
      const Bytes bytes = amf3::encode(written);
      // A mismatch here does not stop the test: the encoder's own output, not the row's bytes, is
      // decoded next.
      if (c.expect == Expect::Bytes) {
        EXPECT_EQ(bytes, c.bytes);
      }
      const auto read = amf3::decode(bytes, &error);
      ASSERT_TRUE(read) << error;
      const Value expected = c.reads ? c.reads() : written;
      std::string why;
      EXPECT_TRUE(test::sameGraph(*read, expected, &why)) << why;
      if (c.check) c.check(*read);
      break;
    }
    case Expect::Reads: {
      const auto read = amf3::decode(c.bytes, &error);
      ASSERT_TRUE(read) << error;
      std::string why;
      // Graphs are compared rather than bytes, since typed objects and vectors read as plain
      // objects and arrays and need not be written back in their first form.
      EXPECT_TRUE(test::sameGraph(*read, c.reads(), &why)) << why;
      // What was read writes back to bytes that read to the same graph.
      const auto again = amf3::decode(amf3::encode(*read), &error);
      ASSERT_TRUE(again) << error;
      EXPECT_TRUE(test::sameGraph(*again, *read, &why)) << why;
      break;
    }
    case Expect::Refused: {
      const auto read = amf3::decode(c.bytes, &error);
      EXPECT_FALSE(read);
      EXPECT_NE(error.find(c.reason), std::string::npos) << "reason: " << error;
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Amf3, Amf3Case, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// A small file with every kind of value and references of each table.
Value richValue() {
  Value root = Value::newObject();
  Value shared = objectOf({{"saved", "saved"}, {"labelname", "main3"}, {"timeCount", 321}});
  root.set("Game1", shared);
  // Set a second time so that the file holds an object reference; "saved" as both key and text
  // does the same for the string table.
  root.set("Game4", shared);
  root.set("inven1", arrayOf({true, true, 7, "i7"}));
  root.set("inven2", Value::newArray());
  root.set("when", Date{1793577600123.0});
  root.set("pixels", Value::newByteArray({0, 1, 254, 255}));
  // Past the 29-bit integer range, so this member exercises the double form.
  root.set("big", std::int64_t{1} << 30);
  root.set("half", 0.5);
  root.set("nothing", Value::null());
  root.set("", "empty key");
  return root;
}

TEST(Amf3Decode, RefusesEveryPrefixOfAValidFile) {
  const Value root = richValue();
  const Bytes bytes = amf3::encode(root);
  // The whole file must decode first, or the refusals below would prove nothing about truncation.
  ASSERT_TRUE(amf3::decode(bytes));
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    std::string error;
    EXPECT_FALSE(amf3::decode(std::span(bytes.data(), n), &error)) << "prefix of " << n << " bytes";
    EXPECT_FALSE(error.empty());
  }
}

TEST(Amf3Decode, ErrorArgumentIsOptional) {
  // The refusal path must cope with no place to put its reason.
  EXPECT_FALSE(amf3::decode(hex("0A 02")));
  EXPECT_TRUE(amf3::decode(hex("04 01")));
}

TEST(Amf3Decode, DepthLimitCanBeChosen) {
  const Bytes bytes = repeat("09 03 01", 3, "01");
  // The limit is inclusive: three nested arrays fail at 2 and pass at 3.
  EXPECT_FALSE(amf3::decode(bytes, nullptr, {.maxDepth = 2}));
  EXPECT_TRUE(amf3::decode(bytes, nullptr, {.maxDepth = 3}));
}

TEST(Amf3Encode, AppendsToWhatTheBufferHolds) {
  Bytes out = {0xAA};
  amf3::encode(Value(1), out);
  EXPECT_EQ(out, hex("AA 04 01"));
}

TEST(Amf3Encode, RefusesAnArrayKeyThatWouldEndItsKeyedPart) {
  Value a = arrayOf({1});
  a.set("", 2);
  Bytes out = {0xAA};
  // An empty key marks the end of an array's keyed part, so it cannot be written as a key. The bad
  // array sits inside another, and the buffer must still come back as it was.
  EXPECT_THROW(amf3::encode(arrayOf({a}), out), std::invalid_argument);
  EXPECT_EQ(out, hex("AA"));  // nothing half written
}

// What the decoder would refuse is not written: a cycle, and a graph deeper than the
// limit whether nested inline or through a shared array met again further down.
TEST(Amf3Encode, RefusesCyclesAndGraphsDeeperThanTheDecoderReads) {
  auto refused = [](const Value& v, const std::string& reason) {
    Bytes out = {0xAA};
    try {
      amf3::encode(v, out);
      ADD_FAILURE() << "written: " << reason;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(out, hex("AA"));
  };
  Value self = Value::newObject();
  self.set("a", objectOf({{"b", self}}));
  refused(self, "(a cycle)");
  // Breaks the cycle once it has been tested, so that the objects can be freed.
  self.object().clear();

  Value nested = Value::null();
  for (int i = 0; i < 257; ++i) nested = arrayOf({nested});
  refused(nested, "deeper than 256");

  // 200 deep, then met again under a chain of 100: 300 deep in all.
  Value deep = levelsOf(200);
  Value chain = deep;
  for (int i = 0; i < 100; ++i) chain = arrayOf({chain});
  // The first `deep` passes at 201 levels. The second is met under 101 arrays and would be a mere
  // reference, yet its 200 levels bring the total to 301, so a shared array's own height has to
  // count wherever it is met again.
  refused(arrayOf({deep, chain}), "deeper than 256");
  // Sharing alone is no reason to refuse: here the deepest path is 1 + 1 + 200 = 202 levels.
  EXPECT_NO_THROW(amf3::encode(arrayOf({deep, arrayOf({deep})})));
}

}  // namespace
}  // namespace vr
