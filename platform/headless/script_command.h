// The commands of a driver script, one a line, and their parser. A script plays the
// app as a player would: taps, drags and keys go through the normal input path.
//
//   tap PATH [at FX FY]      press and release at the centre of the instance, or at the
//                            point FX, FY of its box (fractions: 0 0 its top left,
//                            1 1 its bottom right), as on a scrollbar's track; the
//                            box of "." is the 800 by 480 stage
//   press PATH / release PATH  (also with "at FX FY"); a release moves the pointer to
//                            its point first
//   move PATH [at FX FY]     the pointer moves there, as a hand's mouse does: over and
//                            out follow it, and what a press started dragging goes along
//   drag PATH PATH           press on the first, move in steps to the second, release
//   key back | key enter
//   type TEXT                text input for the focused input field
//   wait MS                  virtual time advances MS milliseconds (the network is
//                            polled meanwhile)
//   frames N                 N frame ticks
//   idle                     the user-idle notice
//   background / foreground  deactivation / activation
//   clock +SECONDS | -SECONDS  moves the wall clock
//   shot FILE.png            writes the stage image
//   get PATH PROPERTY        prints the value (the display properties, and
//                            stageBounds "x,y,w,h" and stageCenter "x,y" on the stage)
//   tree [PATH]              prints the subtree
//   expect PATH PROPERTY VALUE  fails with the actual value on a mismatch
//   settings                 prints the settings object as JSON
//   service NAME EVENT [ARGS...]  the answer of an outside service
//   quit
//
// A line whose first non-blank character is '#' is a comment; blank lines are
// skipped. A PATH is a dot path of instance names from the root, "." for the root
// itself (for the commands that touch, the stage), "*.NAME" for the first displayed
// instance of that name, topmost first.
// TEXT and VALUE are the rest of the line; wrapped in double quotes they may hold
// leading or trailing blanks, and \" and \\ stand for " and \.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr::headless {

enum class Op {
  Tap, Press, Release, Move, Drag, Key, Type, Wait, Frames, Idle, Background, Foreground,
  Clock, Shot, Get, Tree, Expect, Settings, Service, Quit,
};

enum class KeyName { Back, Enter };

struct Command {
  Op op = Op::Quit;
  int line = 0;
  // The words of the command after its name: paths, the property, the value (rest of
  // the line), the file, the service name, its event and its arguments.
  std::vector<std::string> args;
  std::int64_t count = 0;  // wait: milliseconds; frames: ticks
  double seconds = 0;      // clock: signed seconds
  KeyName key = KeyName::Back;
  // tap, press, release, move: where in the instance's box (fractions; centre by default).
  double atX = 0.5, atY = 0.5;
};

// The outcome of parsing one line: a command, nothing (blank or comment), or an error.
struct ParsedLine {
  enum class Kind { Command, Nothing, Error };
  Kind kind = Kind::Nothing;
  Command command;
  std::string error;  // "line N: ..."
};

ParsedLine parseLine(std::string_view line, int lineNumber);

// The name of a command as written in a script.
std::string_view opName(Op op);

struct ParsedScript {
  std::vector<Command> commands;
  std::vector<std::string> errors;  // one a bad line, each naming its line
  bool ok() const { return errors.empty(); }
};

// Parses a whole script (lines split on \n, a trailing \r dropped).
ParsedScript parseScript(std::string_view text);

}  // namespace vr::headless
