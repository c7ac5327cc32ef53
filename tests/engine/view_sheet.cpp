// Pictures of every view of a game package, one file each and a contact sheet of all
// (a tool for looking at a game's art, not a test):
//
//   view_sheet PACKAGE GAME OUT_DIR [--language L] [--flags all|none|F1,F2,...]
//              [--views V1,V2,...] [--columns N] [--open-hints yes|all]
//
// The package is played in-process as the shell hosts it: handed over, Play, the
// instructions, then each view is shown in turn with the given progress flags set
// (all: every clip at its end state), and drawn after a few frames; with --open-hints
// every hint the view shows is opened, so that its text is seen; with "all" every hint
// of the view is shown and opened, whatever its condition.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fixture_game.h"
#include "platform/graphics/canvas.h"
#include "platform/package/package_file.h"
#include "platform/text/languages.h"

using namespace vr;
using namespace vr::engine;
using namespace vr::engine::testing;

namespace {

std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, ','))
    if (!part.empty()) out.push_back(part);
  return out;
}

BitmapData capture(const Canvas& c) {
  BitmapData b;
  b.width = c.width();
  b.height = c.height();
  b.argb.resize(static_cast<std::size_t>(b.width) * b.height);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) b.argb[static_cast<std::size_t>(y) * b.width + x] = c.pixel(x, y);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: view_sheet PACKAGE GAME OUT_DIR [--language L] [--flags all|none|F1,...] [--views V1,...] "
                 "[--columns N] [--open-hints yes|all]\n";
    return 2;
  }
  std::string packagePath = argv[1], dir = argv[3], language = "english", flags = "none";
  int game = std::atoi(argv[2]), columns = 5;
  bool openHints = false, everyHint = false;
  std::vector<std::string> only;
  for (int i = 4; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--language") language = v;
    else if (a == "--flags") flags = v;
    else if (a == "--views") only = split(v);
    else if (a == "--columns") columns = std::max(1, std::atoi(v.c_str()));
    else if (a == "--open-hints") {
      everyHint = v == "all";
      openHints = everyHint || v == "yes";
    }
  }
  if (findLanguage(language) == nullptr) {
    std::cerr << "view_sheet: \"" << language << "\" is not one of the app's languages:";
    for (int i = 1; i <= kLanguageCount; ++i) std::cerr << " " << languageAt(i)->name;
    std::cerr << "\n";
    return 2;
  }
  std::ifstream in(packagePath, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto file = package::readPackage(bytes, game, &error);
  if (!file) {
    std::cerr << "view_sheet: " << error << "\n";
    return 1;
  }
  std::filesystem::create_directories(dir);
  TestHost host(game);
  FixtureGame g(host, file->body);
  g.handOver(language);
  g.tap("playbtn");
  g.tap("backbtn");
  g.wait(20);
  GameMc& e = g.engine();
  if (flags == "all") {
    for (const FlagEntry& f : e.content().flags) e.setFlag(f.name);
  } else if (flags != "none") {
    for (const std::string& f : split(flags)) e.setFlag(f);
  }
  std::vector<std::string> labels;
  for (const ViewEntry& v : e.content().views)
    if (only.empty() || std::find(only.begin(), only.end(), v.label) != only.end()) labels.push_back(v.label);

  const double scale = 0.4;
  const int tw = static_cast<int>(800 * scale), th = static_cast<int>(480 * scale), cap = 22;
  int rows = static_cast<int>((labels.size() + columns - 1) / columns);
  Canvas sheet(columns * (tw + 8) + 8, rows * (th + cap + 8) + 8);
  sheet.setLanguage(language);
  sheet.clear(Color::fromArgb(0xFF202020));
  Canvas canvas(800, 480);
  canvas.setLanguage(language);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // A view is built as it is entered: the one still shown when the flags were set
    // (the first view of the game) is left for another view and entered again.
    if (e.currentLabel() == labels[i])
      for (const ViewEntry& v : e.content().views)
        if (v.label != labels[i]) {
          e.gotoAndStop(v.label);
          g.wait(20);
          break;
        }
    e.gotoAndStop(labels[i]);
    g.wait(60);
    if (openHints)
      if (const ViewEntry* view = e.content().view(labels[i]))
        for (const HintRule& h : view->hints)
          if (auto hint = e.childClip(h.hint); hint && (hint->visible() || everyHint)) {
            hint->setVisible(true);
            g.tap(h.hint);
          }
    g.runtime().render(canvas);
    canvas.savePng(dir + "/" + labels[i] + ".png");
    int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    double x = 8 + col * (tw + 8), y = 8 + row * (th + cap + 8);
    BitmapData shot = capture(canvas);
    sheet.drawBitmap(shot, Matrix::translation(x, y + cap) * Matrix::scaling(scale, scale), 1);
    TextSpec t;
    t.text = labels[i];
    t.size = 15;
    t.bold = true;
    t.color = Color::fromArgb(0xFFFFFFFF);
    sheet.drawText(t, Rect{0, 0, static_cast<double>(tw), static_cast<double>(cap)}, Matrix::translation(x, y), 1);
  }
  sheet.savePng(dir + "/sheet.png");
  std::cout << labels.size() << " views drawn in " << dir << "\n";
  return 0;
}
