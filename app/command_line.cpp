/*
 * Turns the argument words into an Options value in one pass, stopping at the first error, and
 * holds the help text. Each word is first split from an inline value, and then two small lambdas
 * either set a flag or fetch a value, which may use up the next word. The result carries the error
 * text beside the options, so a caller has to check ok() before using them.
 */
#include "app/command_line.h"

namespace vr::app {

ParsedOptions parseCommandLine(const std::vector<std::string>& args) {
  ParsedOptions out;
  Options& o = out.options;
  // Returns a copy of `out` with the error set; the options read up to that point stay in it.
  auto fail = [&](std::string why) {
    out.error = std::move(why);
    return out;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string word = args[i];
    std::optional<std::string> inlineValue;
    if (word.rfind("--", 0) == 0) {
      // Cuts at the first equals sign only, so "--set=window.width=800" becomes the word "--set"
      // with the value "window.width=800". Words without the two dashes, such as "-h", are left
      // whole.
      if (std::size_t eq = word.find('='); eq != std::string::npos) {
        inlineValue = word.substr(eq + 1);
        word = word.substr(0, eq);
      }
    }
    // Refuses an inline value, so "--headless=no" is an error and does not switch headless on.
    // Repeating a flag is harmless.
    auto flag = [&](bool& target) -> bool {
      if (inlineValue) return false;
      target = true;
      return true;
    };
    // Prefers the inline value and otherwise takes the next word whatever it looks like, moving
    // `i` on so that the main loop does not read it as an option. False means there is no next
    // word.
    auto value = [&](std::string& target) -> bool {
      if (inlineValue) {
        target = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      target = args[++i];
      return true;
    };

    if (word == "--headless") {
      if (!flag(o.headless)) return fail("--headless takes no value");
    } else if (word == "--control") {
      if (!flag(o.control)) return fail("--control takes no value");
    } else if (word == "--help" || word == "-h") {
      if (!flag(o.help)) return fail(word + " takes no value");
    } else if (word == "--help-settings") {
      if (!flag(o.helpSettings)) return fail("--help-settings takes no value");
    } else if (word == "--version") {
      if (!flag(o.version)) return fail("--version takes no value");
    } else if (word == "--data-dir") {
      std::string v;
      if (o.dataDir) return fail("--data-dir is given twice");
      // The empty test catches "--data-dir=", where a value is present but has no text.
      if (!value(v) || v.empty()) return fail("--data-dir takes a folder");
      o.dataDir = v;
    } else if (word == "--script") {
      std::string v;
      if (o.script) return fail("--script is given twice");
      if (!value(v) || v.empty()) return fail("--script takes a file");
      o.script = v;
    } else if (word == "--set") {
      std::string v;
      if (!value(v) || v.empty()) return fail("--set takes KEY=VALUE");
      // Only presence is checked here; AppSession::setUp() assigns the pairs in this order and
      // reports the bad ones.
      o.sets.push_back(v);
    } else {
      // Quotes args[i] because `word` has lost its inline value by now.
      return fail("unknown option \"" + args[i] + "\" (vorarevir --help lists the options)");
    }
  }
  // Checked after the loop, so the clash is found whichever of the two comes first.
  if (o.script && o.control) return fail("--script and --control cannot be used together");
  return out;
}

// This text is written by hand and is not derived from the parser, so a new option has to be added
// in both places.
std::string usageText() {
  return "usage: vorarevir [options]\n"
         "\n"
         "  --headless         run without a window, on a virtual clock, without sound\n"
         "  --data-dir DIR     keep the app's files in DIR instead of the user's data folder\n"
         "  --set KEY=VALUE    override a build setting (repeatable)\n"
         "  --script FILE      play the steps of FILE (one command a line)\n"
         "  --control          read the same commands from standard input, one JSON reply a line\n"
         "  --version          print the version and exit\n"
         "  --help             print this text and exit\n"
         "  --help-settings    list the build settings that --set takes, and exit\n"
         "\n"
         "Script commands:\n"
         "  tap PATH | press PATH | release PATH | move PATH | drag PATH PATH\n"
         "  (tap, press, release, move PATH at FX FY: a point of its box, 0 0 top left to 1 1;\n"
         "  \". at FX FY\" is a point of the 800 by 480 stage, on every screen)\n"
         "  move: the pointer alone moves there, so press, move, release drag as a hand does\n"
         "  key back | key enter | type TEXT\n"
         "  wait MS (virtual time advances MS; web transfers are polled meanwhile)\n"
         "  frames N | idle | background | foreground | clock +SECONDS | clock -SECONDS\n"
         "  shot FILE.png | get PATH PROPERTY | tree [PATH] | expect PATH PROPERTY VALUE\n"
         "  settings | service NAME EVENT [ARGS...] | quit\n"
         "  quit and the end of --control's input end at once, writing nothing; background writes first\n"
         "  A PATH is a dot path of instance names from the root: \".\" is the root,\n"
         "  \"*.NAME\" the first displayed instance of that name, topmost first.\n"
         "  Lines starting with # are comments.\n"
         "\n"
         "Exit status: 0 done, 1 a step failed (an expect mismatch, a missing instance),\n"
         "2 a bad command line or script.\n";
}

}  // namespace vr::app
