/*
 * Lets end-to-end tests look at a running shell and press its controls. Pictures are made by
 * drawing the harness's stage into an 800 by 480 canvas, which is either saved by itself or copied
 * into a contact sheet that is written later. The other helpers find an object by its path, then
 * read it or act on it through the stage, so they see the shell as it stands at the time of the
 * call.
 */
#include "tests/screen_support/screen_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/display/events.h"
#include "platform/display/stage.h"
#include "platform/graphics/canvas.h"

namespace vr::test {

namespace {

// The stage drawn whole into a canvas of its own, as the program draws it (in the
// canvas's own language: every text that needs one names its language).
void drawStage(ShellHarness& h, Canvas& canvas) {
  // The canvas is new and holds nothing of earlier frames, so the whole stage has to be marked for
  // drawing, not only what changed.
  h.runtime.stage().invalidateAll();
  h.runtime.render(canvas);
}

}  // namespace

// Looks at every fourth pixel both ways, 200 by 120 points, so the count is a lower bound and
// small details can be missed. A failed save fails the test, but the count is still returned.
int shoot(ShellHarness& h, const std::string& name) {
  Canvas canvas(800, 480);
  drawStage(h, canvas);
  std::filesystem::create_directories("shots");
  EXPECT_TRUE(canvas.savePng("shots/" + name + ".png"));
  std::set<std::uint32_t> colours;
  for (int y = 0; y < 480; y += 4)
    for (int x = 0; x < 800; x += 4) colours.insert(canvas.pixel(x, y));
  return static_cast<int>(colours.size());
}

// Copies the pixels out, so the sheet keeps this screen even after the shell moves on.
void ContactSheet::add(ShellHarness& h, const std::string& name) {
  Canvas canvas(800, 480);
  drawStage(h, canvas);
  BitmapData picture;
  picture.width = canvas.width();
  picture.height = canvas.height();
  picture.argb.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) picture.argb.push_back(canvas.pixel(x, y));
  pictures_.emplace_back(name, std::move(picture));
}

bool ContactSheet::save(const std::string& name) const {
  constexpr int kW = 400, kH = 240, kGap = 8, kLabel = 22;
  // Rounds up: 5 pictures in 4 columns give (5 + 3) / 4 = 2 rows. With no pictures the sheet below
  // still gets the height of one row.
  const int rows = (static_cast<int>(pictures_.size()) + kColumns - 1) / kColumns;
  Canvas sheet(kColumns * (kW + kGap) + kGap, std::max(1, rows) * (kH + kLabel + kGap) + kGap);
  sheet.clear(Color{0.85, 0.85, 0.85, 1});
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    // The sixth picture (i = 5) falls in column 1 of row 1, so x = 8 + 408 = 416 and y = 8 + 270 =
    // 278.
    const double x = kGap + static_cast<double>(i % kColumns) * (kW + kGap);
    const double y = kGap + static_cast<double>(i / kColumns) * (kH + kLabel + kGap);
    TextSpec label;
    label.text = pictures_[i].first;
    label.size = 15;
    label.color = Color{0, 0, 0, 1};
    sheet.drawText(label, {0, 0, kW, kLabel}, Matrix::translation(x, y), 1);
    sheet.drawBitmap(pictures_[i].second, Matrix::translation(x, y + kLabel) * Matrix::scaling(0.5, 0.5), 1);
  }
  std::filesystem::create_directories("shots");
  return sheet.savePng("shots/" + name + ".png");
}

// A missing object and one that is not a text field both give "", just as an empty field does, so
// test with shown() when the difference matters.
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

// Presses the middle of the button's bounds on the stage itself. No frame runs between the press
// and the final check, so the panel has to appear in answer to the tap; false means that the
// button was hidden or the panel did not open.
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
