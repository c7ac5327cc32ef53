// Drawing the stage with partial redraws, checked on the pixels.
#include <gtest/gtest.h>

#include "platform/graphics/canvas.h"
#include "tests/display/fixtures.h"
#include "tests/graphics/pixels.h"

namespace vr {
namespace {

using testing::box;
using testing::button;
using testing::near;
using testing::World;

// These are 0xAARRGGBB values with full alpha, unlike the 0xRRGGBB values that box and button
// take.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
// The marker colour. No test here draws with it, so a pixel that still shows it was left alone by
// the render.
constexpr std::uint32_t kMagenta = 0xFFFF00FF;

struct Render : ::testing::Test {
  World world;
  Stage& stage = world.stage;
  Canvas canvas{800, 480};
  // Covers 10 to 50 on both axes. It is not on the stage until a test adds it.
  std::shared_ptr<DisplayObjectContainer> red = button("red", 10, 10, 40, 40, 0xFF0000);

  // Paints the whole canvas magenta behind the stage's back: whatever a render does not
  // redraw stays magenta.
  void mark() {
    // A clip left over from a render would limit the clear to part of the canvas, and the rest
    // would keep its old pixels instead of the marker.
    canvas.resetClip();
    canvas.clear(Color::fromArgb(kMagenta));
  }
  std::uint32_t at(int x, int y) const { return canvas.pixel(x, y); }
};

TEST_F(Render, FirstRenderDrawsAllAndAnIdleFrameDrawsNothing) {
  stage.addChild(red);
  // The canvas has never been rendered to, so the whole stage is redrawn, with white where no
  // object lies.
  Rect all = stage.render(canvas);
  EXPECT_EQ(all, (Rect{0, 0, 800, 480}));
  EXPECT_TRUE(near(at(30, 30), kRed));
  EXPECT_TRUE(near(at(400, 300), kWhite));
  mark();
  world.runtime.runFrames(1);
  EXPECT_FALSE(stage.needsRender());
  EXPECT_TRUE(stage.render(canvas).empty());
  EXPECT_TRUE(near(at(30, 30), kMagenta));  // not a pixel touched
}

TEST_F(Render, AMovedObjectRedrawsItsOldAndNewAreasOnly) {
  stage.addChild(red);
  stage.render(canvas);
  mark();
  red->setPosition(300, 200);
  Rect r = stage.render(canvas);
  EXPECT_FALSE(r.empty());
  // Two separate areas, not one box around both: that box would run from (10, 10) to (340, 240)
  // and repaint the point (150, 100) checked below. The 50 by 50 bound leaves a small margin
  // around the 40 by 40 square.
  ASSERT_EQ(stage.lastRedrawn().size(), 2u);
  EXPECT_TRUE(near(at(30, 30), kWhite));    // the old place, cleared
  EXPECT_TRUE(near(at(320, 220), kRed));    // the new place, drawn
  EXPECT_TRUE(near(at(150, 100), kMagenta));  // between them: untouched
  EXPECT_TRUE(near(at(700, 400), kMagenta));
  for (const Rect& area : stage.lastRedrawn()) EXPECT_LE(area.w * area.h, 50.0 * 50.0);
}

TEST_F(Render, RemovingAddingRestackingAndHidingRedrawTheirArea) {
  stage.addChild(red);
  // Covers 30 to 70, so it overlaps red between 30 and 50. The point (40, 40) shows whichever is
  // on top, while (15, 15) belongs to red alone.
  auto blue = button("blue", 30, 30, 40, 40, 0x0000FF);
  stage.addChild(blue);
  stage.render(canvas);
  EXPECT_TRUE(near(at(40, 40), 0xFF0000FF));
  mark();
  // Neither object moves or changes its look, yet the new order alters the overlap, so restacking
  // has to cause a redraw by itself.
  stage.bringToTop(red.get());
  stage.render(canvas);
  EXPECT_TRUE(near(at(40, 40), kRed));
  EXPECT_TRUE(near(at(200, 200), kMagenta));
  mark();
  stage.removeChild(red);
  stage.render(canvas);
  EXPECT_TRUE(near(at(40, 40), 0xFF0000FF));
  EXPECT_TRUE(near(at(15, 15), kWhite));
  mark();
  blue->setVisible(false);
  stage.render(canvas);
  EXPECT_TRUE(near(at(40, 40), kWhite));
  EXPECT_TRUE(near(at(200, 200), kMagenta));
}

TEST_F(Render, AFrameChangeRedrawsTheClip) {
  auto clip = std::make_shared<MovieClip>();
  auto t = std::make_shared<vr::Timeline>();
  t->totalFrames = 2;
  for (int f = 1; f <= 2; ++f) {
    Placement p;
    // Each placement lasts a single frame, so going from 1 to 2 takes the red square away and puts
    // a green one in the same place.
    p.firstFrame = p.lastFrame = f;
    std::uint32_t rgb = f == 1 ? 0xFF0000 : 0x00FF00;
    // The child is built by code and not by symbol name, so no library is needed. rgb is captured
    // by value because the loop variable is gone by the time this is called.
    p.make = [rgb] { return std::make_shared<VectorShape>(box(100, 100, 20, 20, rgb)); };
    t->placements.push_back(p);
  }
  clip->setTimeline(t);
  // Stopped before it joins the stage, so only gotoAndStop changes its frame.
  clip->stop();
  stage.addChild(clip);
  stage.render(canvas);
  EXPECT_TRUE(near(at(110, 110), kRed));
  mark();
  clip->gotoAndStop(2);
  stage.render(canvas);
  EXPECT_TRUE(near(at(110, 110), 0xFF00FF00));
  EXPECT_TRUE(near(at(10, 10), kMagenta));
}

TEST_F(Render, ATextChangeRedrawsItsBox) {
  TextSpec textStyle;
  textStyle.size = 20;
  auto text = std::make_shared<TextField>(textStyle, Rect{0, 0, 200, 40});
  text->setPosition(100, 100);
  text->setText("one");
  stage.addChild(text);
  stage.render(canvas);
  mark();
  text->setText("two");
  stage.render(canvas);
  // Measured against magenta, ink is everything the render repainted. It must stay within the
  // field's box, 100 to 300 across and 100 to 140 down, give or take 4 pixels.
  testing::Ink ink = testing::inkOf(canvas, kMagenta);
  EXPECT_GE(ink.left, 100 - 4);
  EXPECT_LE(ink.right, 300 + 4);
  EXPECT_GE(ink.top, 100 - 4);
  EXPECT_LE(ink.bottom, 140 + 4);
  // Measured against white inside the box, ink is the glyphs, which shows that the new text was
  // drawn and the old one not merely cleared.
  testing::Ink dark = testing::inkOf(canvas, kWhite, 100, 100, 300, 140);
  EXPECT_TRUE(dark.any());
}

// The caret spans the whole line (from above the capitals to below the baseline), so a
// focused field's ink reaches higher and lower than its text alone; losing the focus
// takes it away again, and an empty field shows only the caret.
TEST_F(Render, AFocusedInputFieldShowsACaretUntilItLosesTheFocus) {
  TextSpec textStyle;
  textStyle.size = 20;
  auto field = std::make_shared<TextField>(textStyle, Rect{0, 0, 200, 40}, TextField::Type::Input);
  field->setPosition(100, 100);
  field->setText("Ada");
  auto empty = std::make_shared<TextField>(textStyle, Rect{0, 0, 200, 40}, TextField::Type::Input);
  empty->setPosition(100, 200);
  stage.addChild(field);
  stage.addChild(empty);
  // Both fields are 40 high, so a top of 100 or 200 picks out one of them.
  auto inkIn = [&](int top) { return testing::inkOf(canvas, kWhite, 100, top, 300, top + 40); };

  stage.render(canvas);
  const testing::Ink plain = inkIn(100);
  ASSERT_TRUE(plain.any());
  EXPECT_FALSE(inkIn(200).any());

  // The text stays the same, so the focus change alone has to mark the field for redrawing.
  stage.setFocus(field.get());
  EXPECT_FALSE(stage.render(canvas).empty());
  const testing::Ink focused = inkIn(100);
  // y grows downwards, so a smaller top means that the ink reaches higher.
  EXPECT_LT(focused.top, plain.top);
  EXPECT_GT(focused.bottom, plain.bottom);
  EXPECT_GE(focused.right, plain.right);

  // One focus change affects two fields: the caret has to be erased from the first and drawn in
  // the second by the same render.
  stage.setFocus(empty.get());
  EXPECT_FALSE(stage.render(canvas).empty());
  const testing::Ink unfocused = inkIn(100);
  EXPECT_EQ(unfocused.top, plain.top);
  EXPECT_EQ(unfocused.bottom, plain.bottom);
  const testing::Ink caretOnly = inkIn(200);
  ASSERT_TRUE(caretOnly.any());
  EXPECT_LE(caretOnly.right - caretOnly.left, 3);  // a thin line at the start
  EXPECT_GE(caretOnly.bottom - caretOnly.top, 20);
}

TEST_F(Render, AlphasMultiplyDownTheTree) {
  auto parent = std::make_shared<DisplayObjectContainer>();
  parent->setAlpha(0.5);
  red->setAlpha(0.5);
  parent->addChild(red);
  stage.addChild(parent);
  stage.render(canvas);
  // 0.5 * 0.5 = 0.25 of red over white leaves green at 255 * 0.75 = 191 and red at 255. If only
  // one of the alphas counted, green would be near 128.
  std::uint32_t p = at(30, 30);  // a quarter red over white
  EXPECT_NEAR(testing::greenOf(p), 191, 3);
  EXPECT_NEAR(testing::redOf(p), 255, 2);
}

TEST_F(Render, AMaskCutsWhatIsDrawn) {
  // The mask is in the object's own coordinates: with red at x 10, 0..20 becomes 10..30 on the
  // stage, so x 20 is drawn and x 40 is cut.
  red->setMaskRect(Rect{0, 0, 20, 40});
  stage.addChild(red);
  stage.render(canvas);
  EXPECT_TRUE(near(at(20, 30), kRed));
  EXPECT_TRUE(near(at(40, 30), kWhite));
}

TEST_F(Render, BitmapsAreDrawnFromTheirPixelsUnderTheirTransform) {
  auto bmp = Bitmap::fromPixels(2, 1, {0xFFFF0000, 0xFF0000FF});
  // Each source pixel becomes a 20 by 20 block, red from x 200 to 220 and blue from 220 to 240.
  // The samples stay clear of the seam, where smoothing could mix the two.
  bmp->setScale(20);
  bmp->setPosition(200, 200);
  stage.addChild(bmp);
  stage.render(canvas);
  EXPECT_TRUE(near(at(205, 210), kRed, 8));
  EXPECT_TRUE(near(at(235, 210), 0xFF0000FF, 8));
  // Two values cannot fill 3 * 3 = 9 pixels, and such a bitmap has empty bounds.
  EXPECT_TRUE(Bitmap::fromPixels(3, 3, {1, 2})->contentBounds().empty());
}

TEST_F(Render, ANewCanvasOrInvalidateAllRedrawsTheWholeStage) {
  stage.addChild(red);
  stage.render(canvas);
  stage.invalidateAll();
  EXPECT_EQ(stage.render(canvas), (Rect{0, 0, 800, 480}));
  // The stage has not changed since its last render, but this canvas holds none of it, so
  // redrawing only the changes would leave it blank.
  Canvas other(800, 480);
  EXPECT_EQ(stage.render(other), (Rect{0, 0, 800, 480}));
  EXPECT_TRUE(near(other.pixel(30, 30), kRed));
}

}  // namespace
}  // namespace vr
