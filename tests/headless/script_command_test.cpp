/*
 * Pins the script language of the headless driver: what parseLine makes of one line and
 * parseScript of a whole text. A line becomes a Command with its op, arguments and numbers,
 * Nothing when it is blank or a comment, or an Error with a message. Good and bad lines stand in
 * tables, each run through one loop, so a new form needs just a new row. The caller hands in the
 * line number, which has to come back in the command or at the head of the message.
 */
#include "platform/headless/script_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vr::headless {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Args = std::vector<std::string>;

// A number that a row leaves out must really be zero in the command, so "idle" may not carry a
// count and "wait 0" may not carry seconds.
TEST(ScriptCommand, GoodLines) {
  struct Case {
    const char* line;
    Op op;
    Args args;
    std::int64_t count = 0;
    double seconds = 0;
  };
  // Arguments are cut differently by command: "type hello world" keeps its text as one argument,
  // while "service social login fail now" gives four. Quotes keep outer spaces and allow an empty
  // value. "tree" alone gets the path ".", and a carriage return at the line's end is not part of
  // the value "true".
  const Case cases[] = {
      {"tap TotalLevel.L5", Op::Tap, {"TotalLevel.L5"}},
      {"  press   *.playbtn  ", Op::Press, {"*.playbtn"}},
      {"release .", Op::Release, {"."}},
      {"move *.mcContainer.i3", Op::Move, {"*.mcContainer.i3"}},
      {"drag a.i1 b.place", Op::Drag, {"a.i1", "b.place"}},
      {"key back", Op::Key, {"back"}},
      {"key enter", Op::Key, {"enter"}},
      {"type hello world", Op::Type, {"hello world"}},
      {"type \"  two  \"", Op::Type, {"  two  "}},
      {"type \"say \\\"hi\\\" \\\\\"", Op::Type, {"say \"hi\" \\"}},
      {"wait 0", Op::Wait, {}, 0},
      {"wait 86401000", Op::Wait, {}, 86401000},
      {"frames 24", Op::Frames, {}, 24},
      {"idle", Op::Idle, {}},
      {"background", Op::Background, {}},
      {"foreground", Op::Foreground, {}},
      {"clock +86401", Op::Clock, {}, 0, 86401},
      {"clock -1.5", Op::Clock, {}, 0, -1.5},
      {"shot out/title.png", Op::Shot, {"out/title.png"}},
      {"shot \"my shot.PNG\"", Op::Shot, {"my shot.PNG"}},
      {"get a.b currentFrame", Op::Get, {"a.b", "currentFrame"}},
      {"tree", Op::Tree, {"."}},
      {"tree *.panel", Op::Tree, {"*.panel"}},
      {"expect a text Taps: 1", Op::Expect, {"a", "text", "Taps: 1"}},
      {"expect a text \"\"", Op::Expect, {"a", "text", ""}},
      {"expect a visible true\r", Op::Expect, {"a", "visible", "true"}},
      {"settings", Op::Settings, {}},
      {"service ads rewarded", Op::Service, {"ads", "rewarded"}},
      {"service social login fail now", Op::Service, {"social", "login", "fail", "now"}},
      {"quit", Op::Quit, {}},
  };
  for (const Case& c : cases) {
    ParsedLine p = parseLine(c.line, 7);
    ASSERT_EQ(p.kind, ParsedLine::Kind::Command) << c.line << ": " << p.error;
    EXPECT_DOUBLE_EQ(p.command.atX, 0.5) << c.line;
    EXPECT_EQ(p.command.op, c.op) << c.line;
    EXPECT_EQ(p.command.line, 7);
    EXPECT_EQ(p.command.args, c.args) << c.line;
    EXPECT_EQ(p.command.count, c.count) << c.line;
    EXPECT_DOUBLE_EQ(p.command.seconds, c.seconds) << c.line;
  }
  // The table compares just the word in args; the key is a separate field and needs its own check.
  EXPECT_EQ(parseLine("key enter", 1).command.key, KeyName::Enter);
  EXPECT_EQ(parseLine("key back", 1).command.key, KeyName::Back);
}

TEST(ScriptCommand, BlankAndCommentLinesAreNothing) {
  for (const char* line : {"", "   ", "\t", "# tap x", "   #comment", "\r"})
    EXPECT_EQ(parseLine(line, 1).kind, ParsedLine::Kind::Nothing) << '"' << line << '"';
}

// The words from "at" on leave the argument list, so only the path stays in args. Both ends, 0 and
// 1, are allowed. An atX of 0.5 equals the default, so atY and the later lines show that the
// numbers were read.
TEST(ScriptCommand, ATapMayNameAPointOfTheInstance) {
  ParsedLine p = parseLine("tap *.mcScrollbar at 0.5 0.1", 3);
  ASSERT_EQ(p.kind, ParsedLine::Kind::Command) << p.error;
  EXPECT_EQ(p.command.args, (Args{"*.mcScrollbar"}));
  EXPECT_DOUBLE_EQ(p.command.atX, 0.5);
  EXPECT_DOUBLE_EQ(p.command.atY, 0.1);
  ParsedLine r = parseLine("release a at 1 0", 3);
  ASSERT_EQ(r.kind, ParsedLine::Kind::Command) << r.error;
  EXPECT_DOUBLE_EQ(r.command.atX, 1.0);
  EXPECT_DOUBLE_EQ(r.command.atY, 0.0);
  ParsedLine m = parseLine("move . at 0.7325 0.05", 3);
  ASSERT_EQ(m.kind, ParsedLine::Kind::Command) << m.error;
  EXPECT_EQ(m.command.op, Op::Move);
  EXPECT_EQ(m.command.args, (Args{"."}));
  EXPECT_DOUBLE_EQ(m.command.atX, 0.7325);
  EXPECT_DOUBLE_EQ(m.command.atY, 0.05);
}

TEST(ScriptCommand, BadLinesSayWhyAndNameTheirLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Messages are fragments to be found within the full text. Command words are case-sensitive,
  // "clock" wants a sign even for a forward step, and 999999999999 is a well-formed number refused
  // for its size. Where a backslash stands before the final quote, that quote still closes the
  // text and the backslash is left with nothing to escape.
  const Case cases[] = {
      {"jump x", "unknown command \"jump\""},
      {"TAP x", "unknown command"},
      {"tap", "tap takes one PATH"},
      {"tap a b", "tap takes one PATH"},
      {"tap a at 0.5", "one PATH, and optionally \"at FX FY\""},
      {"tap a at 0.5 1.5", "\"at FX FY\" with fractions from 0 to 1"},
      {"press a at x 0", "fractions from 0 to 1"},
      {"move", "move takes one PATH"},
      {"move a b", "move takes one PATH"},
      {"move a at -0.1 0", "fractions from 0 to 1"},
      {"drag a", "two PATHs"},
      {"key", "back or enter"},
      {"key space", "unknown key \"space\""},
      {"type", "type takes a TEXT"},
      {"type \"a\\\"", "lone backslash"},
      {"type \"a\\n\"", "unknown escape"},
      {"type \"a\"b\"", "quote inside"},
      {"wait", "milliseconds"},
      {"wait -5", "milliseconds, not \"-5\""},
      {"wait 1.5", "milliseconds"},
      {"wait 5s", "milliseconds"},
      {"wait 999999999999", "at most"},
      {"frames 0", "from 1"},
      {"frames x", "from 1"},
      {"idle now", "idle takes nothing"},
      {"quit 1", "quit takes nothing"},
      {"clock 5", "+SECONDS or -SECONDS"},
      {"clock +", "+SECONDS"},
      {"clock +1e300", "century"},
      {"shot", "ending in .png"},
      {"shot out.jpg", "ending in .png"},
      {"get a", "PATH PROPERTY"},
      {"get a b c", "PATH PROPERTY"},
      {"tree a b", "at most one PATH"},
      {"expect a text", "PATH PROPERTY VALUE"},
      {"expect a", "PATH PROPERTY VALUE"},
      {"service ads", "NAME EVENT"},
  };
  for (const Case& c : cases) {
    ParsedLine p = parseLine(c.line, 12);
    ASSERT_EQ(p.kind, ParsedLine::Kind::Error) << c.line;
    EXPECT_THAT(p.error, HasSubstr("line 12: ")) << c.line;
    EXPECT_THAT(p.error, HasSubstr(c.message)) << c.line;
  }
}

TEST(ScriptCommand, AScriptKeepsItsCommandsAndEveryBadLine) {
  ParsedScript s = parseScript("# demo\ntap a\r\n\nwait x\nkey back\njump\n");
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].line, 2);
  EXPECT_EQ(s.commands[1].line, 5);
  EXPECT_THAT(s.errors, ElementsAre(HasSubstr("line 4:"), HasSubstr("line 6:")));
  EXPECT_FALSE(s.ok());

  // The last line needs no newline to count, and an empty script is a good one.
  ParsedScript last = parseScript("tap a\nquit");
  ASSERT_EQ(last.commands.size(), 2u);
  EXPECT_EQ(last.commands[1].op, Op::Quit);
  EXPECT_TRUE(parseScript("").ok());
}

}  // namespace
}  // namespace vr::headless
