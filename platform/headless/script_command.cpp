/*
 * Turns script text into commands that the driver can run without checking their shape again.
 * parseScript cuts the text into lines and hands each to parseLine, which finds the command by its
 * first word in one table and then checks and stores the arguments in a switch. A bad line gives
 * an error and the parsing goes on, so one pass reports every bad line. Words are cut as views
 * into the caller's text and copied into strings when a command stores them, so the commands
 * outlive that text.
 */
#include "platform/headless/script_command.h"

#include <cstdlib>

#include <charconv>
#include <cmath>
#include <system_error>

namespace vr::headless {
namespace {

// Longest virtual wait and frame run one command may ask for: a week of play time.
constexpr std::int64_t kMaxWaitMs = 7LL * 24 * 3600 * 1000;
// A week at 24 frames a second is 14,515,200, which also fits the int that the driver passes on.
constexpr std::int64_t kMaxFrames = 7LL * 24 * 3600 * 24;
// Wall-clock moves beyond a century are surely typing errors.
constexpr double kMaxClockSeconds = 100.0 * 366 * 24 * 3600;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A carriage return is dropped at the ends only, which takes care of lines ending in \r\n. Inside
// a line it is an ordinary character and does not separate words.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (isBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first blank-separated word of `rest`.
std::string_view nextWord(std::string_view& rest) {
  // From "tap  a.b" this returns "tap" and leaves "a.b" in `rest`. When nothing is left it returns
  // an empty word, which callers use as the end mark.
  rest = trim(rest);
  std::size_t n = 0;
  while (n < rest.size() && !isBlank(rest[n])) ++n;
  std::string_view word = rest.substr(0, n);
  rest = trim(rest.substr(n));
  return word;
}

// A number from 0 to 1, written plainly ("0.25", "1").
bool parseFraction(const std::string& word, double& out) {
  // strtod needs a terminated string, hence the std::string parameter. The word must be used up to
  // its end, and the range test is written as a negation so that NaN fails it too.
  char* end = nullptr;
  double v = std::strtod(word.c_str(), &end);
  if (word.empty() || end == nullptr || *end != '\0' || !(v >= 0 && v <= 1)) return false;
  out = v;
  return true;
}

std::vector<std::string> words(std::string_view rest) {
  std::vector<std::string> out;
  while (true) {
    std::string_view w = nextWord(rest);
    if (w.empty()) break;
    out.emplace_back(w);
  }
  return out;
}

// The rest of a line as a text: verbatim, or unquoted when wrapped in double quotes.
bool restText(std::string_view rest, std::string& out, std::string& why) {
  rest = trim(rest);
  // Quotes count only when they wrap the whole rest: "hi" there keeps its quote marks, and so does
  // a single quote mark on its own. A bare pair of quotes gives an empty text.
  if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') {
    out = std::string(rest);
    return true;
  }
  out.clear();
  for (std::size_t i = 1; i + 1 < rest.size(); ++i) {
    char c = rest[i];
    if (c == '\\') {
      // The last character is the closing quote, so a backslash just before it has nothing left to
      // escape. In a four-character rest of quote, a, backslash, quote, the backslash is at i = 2
      // and 2 + 2 reaches the size.
      if (i + 2 >= rest.size()) {
        why = "the quoted text ends with a lone backslash";
        return false;
      }
      char n = rest[++i];
      if (n != '"' && n != '\\') {
        why = std::string("unknown escape \\") + n + " in a quoted text (only \\\" and \\\\)";
        return false;
      }
      out.push_back(n);
    } else if (c == '"') {
      why = "a quote inside a quoted text must be written \\\"";
      return false;
    } else {
      out.push_back(c);
    }
  }
  return true;
}

// Takes whole non-negative numbers only: "5x", "1.5", "+5" and "-5" fail, and so does a value too
// large for 64 bits, which from_chars reports as an error.
bool parseCount(std::string_view s, std::int64_t& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// The sign is required, so that a script states the direction: "90" fails and "-90" gives -90. The
// finite test keeps out "+inf" and "+nan", which from_chars would read. `out` changes only on
// success.
bool parseSigned(std::string_view s, double& out) {
  if (s.size() < 2 || (s[0] != '+' && s[0] != '-')) return false;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
  out = s[0] == '-' ? -v : v;
  return true;
}

// At least five characters are needed, so ".png" without a name fails. Upper case is folded first,
// so "A.PNG" passes.
bool endsWithPng(std::string_view s) {
  if (s.size() < 5) return false;
  std::string_view ext = s.substr(s.size() - 4);
  for (std::size_t i = 0; i < 4; ++i) {
    char c = ext[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != ".png"[i]) return false;
  }
  return true;
}

struct CommandForm {
  std::string_view name;
  Op op;
};

// Read in both directions: parseLine goes from name to Op and opName from Op to name. A new Op
// needs an entry here, or no script line can reach it and opName answers "?".
constexpr CommandForm kCommands[] = {
    {"tap", Op::Tap},           {"press", Op::Press},         {"release", Op::Release},
    {"move", Op::Move},
    {"drag", Op::Drag},         {"key", Op::Key},             {"type", Op::Type},
    {"wait", Op::Wait},         {"frames", Op::Frames},       {"idle", Op::Idle},
    {"background", Op::Background}, {"foreground", Op::Foreground}, {"clock", Op::Clock},
    {"shot", Op::Shot},         {"get", Op::Get},             {"tree", Op::Tree},
    {"expect", Op::Expect},     {"settings", Op::Settings},   {"service", Op::Service},
    {"quit", Op::Quit},
};

}  // namespace

std::string_view opName(Op op) {
  for (const CommandForm& s : kCommands)
    if (s.op == op) return s.name;
  return "?";
}

ParsedLine parseLine(std::string_view text, int lineNumber) {
  ParsedLine out;
  std::string_view rest = trim(text);
  // The kind is still Nothing at this point, which is the answer for blank lines and comments.
  if (rest.empty() || rest.front() == '#') return out;

  auto fail = [&](const std::string& why) {
    out.kind = ParsedLine::Kind::Error;
    out.error = "line " + std::to_string(lineNumber) + ": " + why;
    return out;
  };

  std::string_view name = nextWord(rest);
  const CommandForm* form = nullptr;
  for (const CommandForm& s : kCommands)
    if (s.name == name) form = &s;
  if (form == nullptr) return fail("unknown command \"" + std::string(name) + "\"");

  Command& c = out.command;
  c.op = form->op;
  c.line = lineNumber;
  std::string usage = std::string(name) + " takes ";
  // words() works on its own copy of the view, so `rest` still holds the untouched remainder.
  // Commands that take free text read it from there, because splitting would lose the blanks
  // between words.
  std::vector<std::string> w = words(rest);

  switch (c.op) {
    case Op::Tap:
    case Op::Press:
    case Op::Release:
    case Op::Move:
      // "tap ok at 0.25 1" has four words here and sets atX to 0.25 and atY to 1. The list is then
      // cut down to the path, so both forms pass the same count check and leave exactly one
      // argument.
      if (w.size() == 4 && w[1] == "at") {
        double fx = 0, fy = 0;
        if (!parseFraction(w[2], fx) || !parseFraction(w[3], fy))
          return fail(usage + "\"at FX FY\" with fractions from 0 to 1");
        c.atX = fx;
        c.atY = fy;
        w.resize(1);
      }
      if (w.size() != 1) return fail(usage + "one PATH, and optionally \"at FX FY\"");
      c.args = w;
      break;
    case Op::Drag:
      if (w.size() != 2) return fail(usage + "two PATHs: the instance to drag and where to drop it");
      c.args = w;
      break;
    case Op::Key:
      if (w.size() != 1) return fail(usage + "back or enter");
      if (w[0] == "back") c.key = KeyName::Back;
      else if (w[0] == "enter") c.key = KeyName::Enter;
      else return fail("unknown key \"" + w[0] + "\" (keys: back, enter)");
      c.args = w;
      break;
    case Op::Type: {
      std::string t, why;
      if (!restText(rest, t, why)) return fail(why);
      // An empty pair of quotes is refused here too, since the text is tested after unquoting.
      if (t.empty()) return fail(usage + "a TEXT");
      c.args = {t};
      break;
    }
    case Op::Wait:
      if (w.size() != 1 || !parseCount(w[0], c.count))
        return fail(usage + "a number of milliseconds" + (w.empty() ? "" : ", not \"" + w[0] + "\""));
      if (c.count > kMaxWaitMs) return fail("wait is at most " + std::to_string(kMaxWaitMs) + " ms (a week)");
      break;
    case Op::Frames:
      if (w.size() != 1 || !parseCount(w[0], c.count) || c.count == 0)
        return fail(usage + "a number of frames from 1" + (w.empty() ? "" : ", not \"" + w[0] + "\""));
      if (c.count > kMaxFrames) return fail("frames is at most " + std::to_string(kMaxFrames) + " (a week)");
      break;
    case Op::Idle:
    case Op::Background:
    case Op::Foreground:
    case Op::Settings:
    case Op::Quit:
      if (!w.empty()) return fail(std::string(name) + " takes nothing");
      break;
    case Op::Clock:
      if (w.size() != 1 || !parseSigned(w[0], c.seconds))
        return fail(usage + "+SECONDS or -SECONDS" + (w.empty() ? "" : ", not \"" + w[0] + "\""));
      if (std::fabs(c.seconds) > kMaxClockSeconds) return fail("clock moves at most a century");
      break;
    case Op::Shot: {
      std::string file, why;
      // The name is taken from the raw rest, so a file name may contain blanks, with or without
      // quotes.
      if (!restText(rest, file, why)) return fail(why);
      if (file.empty() || !endsWithPng(file)) return fail(usage + "a FILE ending in .png");
      c.args = {file};
      break;
    }
    case Op::Get:
      if (w.size() != 2) return fail(usage + "PATH PROPERTY");
      c.args = w;
      break;
    case Op::Tree:
      if (w.size() > 1) return fail(usage + "at most one PATH");
      // Without a path the root is stored, so the driver always finds one argument.
      c.args = w.empty() ? std::vector<std::string>{"."} : w;
      break;
    case Op::Expect: {
      // Path and property are cut off a copy of the rest, and what remains is the value with its
      // inner blanks.
      std::string_view r = rest;
      std::string path(nextWord(r));
      std::string property(nextWord(r));
      // The value is tested before it is unquoted, which tells a missing value, an error, from a
      // quoted empty one, which is allowed.
      if (path.empty() || property.empty() || trim(r).empty())
        return fail(usage + "PATH PROPERTY VALUE (\"\" for an empty text)");
      std::string value, why;
      if (!restText(r, value, why)) return fail(why);
      c.args = {path, property, value};
      break;
    }
    case Op::Service:
      if (w.size() < 2) return fail(usage + "NAME EVENT [ARGS...]");
      // Arguments are split at blanks and quotes have no meaning here, so one argument cannot
      // contain a blank.
      c.args = w;
      break;
  }
  out.kind = ParsedLine::Kind::Command;
  return out;
}

ParsedScript parseScript(std::string_view text) {
  ParsedScript script;
  int lineNumber = 0;
  // The second condition lets an empty script through once; its single blank line gives no command
  // and no error.
  while (!text.empty() || lineNumber == 0) {
    ++lineNumber;
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // The last line has no newline and leaves the text empty, which ends the loop. A newline at
    // the very end therefore adds no extra line.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ParsedLine p = parseLine(line, lineNumber);
    // Good lines are kept even when others fail, so check ok() before running the commands.
    if (p.kind == ParsedLine::Kind::Command) script.commands.push_back(std::move(p.command));
    else if (p.kind == ParsedLine::Kind::Error) script.errors.push_back(std::move(p.error));
    if (text.empty()) break;
  }
  return script;
}

}  // namespace vr::headless
