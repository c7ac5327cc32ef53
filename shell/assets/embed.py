#!/usr/bin/env python3
"""Writes a C++ file that holds text files as functions returning their contents.

usage: embed.py OUT.cpp NAME=FILE [NAME=FILE ...]

Each NAME becomes `std::string_view vr::shell::NAME()`. The text is cut into pieces
below the length that every compiler takes for one literal and joined once at run time.
"""
import sys

PIECE = 16000


def main():
    out, pairs = sys.argv[1], sys.argv[2:]
    lines = ['// Made by shell/assets/embed.py from the shell\'s asset files; not edited by hand.',
             '#include <string>', '#include <string_view>', '', 'namespace vr::shell {', '']
    for pair in pairs:
        name, path = pair.split("=", 1)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        data = text.encode("utf-8")
        pieces = []
        start = 0
        while start < len(data):
            end = min(start + PIECE, len(data))
            while end < len(data) and (data[end] & 0xC0) == 0x80:  # never split a character
                end -= 1
            pieces.append(data[start:end].decode("utf-8"))
            start = end
        assert all(')vrtext"' not in p for p in pieces)
        lines.append("std::string_view %s() {" % name)
        lines.append("  static const char* const pieces[] = {")
        for p in pieces:
            lines.append('      R"vrtext(%s)vrtext",' % p)
        lines.append("  };")
        lines.append("  static const std::string text = [] {")
        lines.append("    std::string t;")
        lines.append("    for (const char* p : pieces) t += p;")
        lines.append("    return t;")
        lines.append("  }();")
        lines.append("  return text;")
        lines.append("}")
        lines.append("")
    lines.append("}  // namespace vr::shell")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
