/*
 * Checks that BuildSettings joins tables of defaults into one set read by name and type, and that
 * a KEY=VALUE assignment can override a default once its form is accepted. A refused assignment is
 * reported as returned text, empty on success, while an unknown name on reading and a faulty table
 * throw. The tests use a small table of their own, except the last, which loads the platform's.
 */
#include "platform/config/build_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vr::config {
namespace {

using ::testing::HasSubstr;

// Each default is written as text and read according to its kind. The two numbers after the help
// text of idle.seconds are the range that assign holds it to.
constexpr Entry kTable[] = {
    {"remote.base", "https://a.example", Kind::Address, "packages"},
    {"idle.seconds", "40", Kind::Integer, "idle", 1, 86400},
    {"ratio", "0.5", Kind::Number, "a ratio"},
    {"feature.on", "false", Kind::Boolean, "a switch"},
    {"service.key", "s3cr3t-value", Kind::Text, "an id"},
};

TEST(BuildSettings, DefaultsAreReadByName) {
  BuildSettings s({kTable});
  EXPECT_EQ(s.text("remote.base"), "https://a.example");
  EXPECT_EQ(s.integer("idle.seconds"), 40);
  EXPECT_DOUBLE_EQ(s.number("ratio"), 0.5);
  EXPECT_FALSE(s.boolean("feature.on"));
  EXPECT_FALSE(s.overridden("idle.seconds"));
  EXPECT_THROW(s.text("no.such"), std::out_of_range);
}

TEST(BuildSettings, SetOverridesAValueOfTheRightForm) {
  BuildSettings s({kTable});
  EXPECT_EQ(s.assign("idle.seconds=5"), "");
  EXPECT_EQ(s.assign("remote.base=http://127.0.0.1:8080/x"), "");
  // A boolean also takes 1, although its default is spelt as a word.
  EXPECT_EQ(s.assign("feature.on=1"), "");
  EXPECT_EQ(s.assign("service.key=a=b"), "");  // only the first '=' splits
  EXPECT_EQ(s.integer("idle.seconds"), 5);
  EXPECT_TRUE(s.overridden("idle.seconds"));
  EXPECT_EQ(s.text("remote.base"), "http://127.0.0.1:8080/x");
  EXPECT_TRUE(s.boolean("feature.on"));
  EXPECT_EQ(s.text("service.key"), "a=b");
}

TEST(BuildSettings, BadAssignmentsAreRefusedAndChangeNothing) {
  struct Case {
    const char* assignment;
    const char* message;
  };
  // An empty key is a fault of form, but an empty value is judged by the setting's kind. The
  // twenty nines don't fit in 64 bits and are refused as no whole number, not as out of range.
  // "nan" is listed because common number parsers accept it.
  const Case cases[] = {
      {"idle.seconds", "--set takes KEY=VALUE"},
      {"=5", "--set takes KEY=VALUE"},
      {"nope=1", "unknown setting \"nope\""},
      {"idle.seconds=abc", "whole number"},
      {"idle.seconds=", "whole number"},
      {"idle.seconds=0", "from 1 to 86400"},
      {"idle.seconds=99999999999999999999", "whole number"},
      {"ratio=nan", "takes a number"},
      {"feature.on=yes", "true or false"},
      {"remote.base=file:///etc/passwd", "http:// or https://"},
      {"remote.base=https://", "http:// or https://"},
      {"remote.base=https://a b", "http:// or https://"},
  };
  for (const Case& c : cases) {
    // A new object for each row, so an override let through by one row cannot show up in the next.
    BuildSettings s({kTable});
    std::string why = s.assign(c.assignment);
    EXPECT_THAT(why, HasSubstr(c.message)) << c.assignment;
    for (std::string_view k : s.keys()) EXPECT_FALSE(s.overridden(k)) << c.assignment;
  }
}

TEST(BuildSettings, AnUnknownKeyMessageShowsNoOtherValue) {
  BuildSettings s({kTable});
  // Two letters of service.key are swapped. The message may repeat the name that was typed, but
  // must not quote the default of a similar setting.
  std::string why = s.assign("service.kye=x");
  EXPECT_THAT(why, HasSubstr("service.kye"));
  EXPECT_EQ(why.find("s3cr3t"), std::string::npos);
}

TEST(BuildSettings, TablesMergeAndFaultsInThemAreFound) {
  constexpr Entry more[] = {{"extra", "1", Kind::Integer, ""}};
  BuildSettings s({kTable, more});
  EXPECT_EQ(s.integer("extra"), 1);
  EXPECT_EQ(s.keys().size(), 6u);

  constexpr Entry twice[] = {{"idle.seconds", "3", Kind::Integer, ""}};
  // The constructor does the checking, so a repeated name, a default that doesn't fit its kind or
  // an empty name stops the program's set from being built at all.
  EXPECT_THROW(BuildSettings({kTable, twice}), TableError);
  constexpr Entry badDefault[] = {{"n", "x", Kind::Integer, ""}};
  EXPECT_THROW(BuildSettings({badDefault}), TableError);
  constexpr Entry noName[] = {{"", "x", Kind::Text, ""}};
  EXPECT_THROW(BuildSettings({noName}), TableError);
}

TEST(BuildSettings, ThePlatformTableIsSound) {
  // Building the object is itself the main check, since a fault in the table would throw here.
  BuildSettings s({platformSettings()});
  EXPECT_EQ(s.integer("idle.seconds"), 40);
  EXPECT_TRUE(s.has("remote.base"));
}

}  // namespace
}  // namespace vr::config
