#include "tests/screen_support/screen_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/display/events.h"
#include "platform/display/stage.h"
#include "platform/graphics/canvas.h"

namespace vr::test {

int shoot(ShellHarness& h, const std::string& name) {
  Canvas canvas(800, 480);
  canvas.setStrings(&h.app().strings());
  canvas.setLanguage(h.root().st().languge);
  h.runtime.stage().invalidateAll();
  h.runtime.render(canvas);
  std::filesystem::create_directories("shots");
  EXPECT_TRUE(canvas.savePng("shots/" + name + ".png"));
  std::set<std::uint32_t> colours;
  for (int y = 0; y < 480; y += 4)
    for (int x = 0; x < 800; x += 4) colours.insert(canvas.pixel(x, y));
  return static_cast<int>(colours.size());
}

std::string textAt(ShellHarness& h, std::string_view path) {
  DisplayObject* o = h.find(path);
  TextField* t = o != nullptr ? o->asText() : nullptr;
  return t != nullptr ? t->text() : std::string();
}

bool shown(ShellHarness& h, std::string_view path) {
  DisplayObject* o = h.find(path);
  return o != nullptr && o->displayed();
}

void backKey(ShellHarness& h) { h.runtime.stage().keyDown(keys::kBack); }

void closeNewGamePanel(ShellHarness& h) {
  if (shown(h, "newGame_panel")) {
    EXPECT_TRUE(h.tap("newGame_panel.closebtn"));
  }
}

bool openEarnCoins(ShellHarness& h) {
  DisplayObject* earn = h.find("earnbtn");
  if (earn == nullptr || !earn->displayed()) return false;
  Rect b = earn->getBounds();
  Point p{b.x + b.w / 2, b.y + b.h / 2};
  h.runtime.stage().pointerDown(p);
  h.runtime.stage().pointerUp(p);
  return shown(h, "mcEarnCoins");
}

}  // namespace vr::test
