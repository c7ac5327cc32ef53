// Drawing through the canvas, read back pixel by pixel: every shape kind, paints,
// strokes, transforms, alpha, clipping and bitmaps.
#include "platform/graphics/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "tests/graphics/pixels.h"

namespace vr {
namespace {

using testing::inkOf;
using testing::near;

// Pixels read back as 0xAARRGGBB, so opaque colours carry FF in front.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;

// The colour is given without alpha bits; its opacity comes from the second argument.
Paint solid(std::uint32_t rgb, double alpha = 1) {
  Paint p;
  p.kind = Paint::Kind::Solid;
  p.color = Color::fromRgb(rgb, alpha);
  return p;
}

// No stroke is set, so the painted area is that of the fill alone.
Shape filled(Shape::Kind kind, Rect box, std::uint32_t rgb = 0xFF0000) {
  Shape s;
  s.kind = kind;
  s.box = box;
  s.fill = solid(rgb);
  return s;
}

VectorArt artOf(std::initializer_list<Shape> shapes) { return VectorArt{shapes}; }

// Starts out opaque white, so that inkOf(canvas, kWhite) finds exactly the pixels a test has
// changed.
struct WhiteCanvas : Canvas {
  WhiteCanvas(int w = 200, int h = 100) : Canvas(w, h) { clear(Color::fromRgb(0xFFFFFF)); }
};

TEST(Canvas, ClearsAndReadsPixelsBackUnpremultiplied) {
  Canvas canvas(800, 480);
  EXPECT_EQ(canvas.width(), 800);
  EXPECT_EQ(canvas.height(), 480);
  EXPECT_GE(canvas.stride(), 800 * 4);
  EXPECT_EQ(canvas.pixel(0, 0), 0u) << "a new canvas is transparent";
  canvas.clear(Color::fromRgb(0x336699));
  EXPECT_EQ(canvas.pixel(799, 479), 0xFF336699u);
  canvas.clear(Color::fromArgb(0x80FF8000));
  // The canvas stores premultiplied colour, which loses precision at low alpha: green 128 at alpha
  // 128 is stored as 64 and comes back as 127 or 128. Hence the comparison with a tolerance.
  EXPECT_TRUE(near(canvas.pixel(10, 10), 0x80FF8000u)) << std::hex << canvas.pixel(10, 10);
  // Coordinates outside the canvas read as 0; 800 and 480 are the first ones past the right and
  // bottom edges.
  EXPECT_EQ(canvas.pixel(-1, 0), 0u);
  EXPECT_EQ(canvas.pixel(800, 0), 0u);
  EXPECT_EQ(canvas.pixel(0, 480), 0u);
}

TEST(Canvas, EachShapeKindDrawsWhereItShould) {
  Shape round = filled(Shape::Kind::RoundRect, {20, 20, 60, 40});
  round.radius = 15;
  Shape triangle;
  triangle.kind = Shape::Kind::Polygon;
  // The slanted side runs from (80,20) to (20,60) and passes through (50,40), so (45,30) is inside
  // and (50,50) is outside.
  triangle.points = {{20, 20}, {80, 20}, {20, 60}};
  triangle.fill = solid(0xFF0000);
  Shape line;
  line.kind = Shape::Kind::Polyline;
  line.points = {{20, 40}, {80, 40}, {80, 60}};
  line.stroke = Color::fromRgb(0xFF0000);
  line.strokeWidth = 4;
  // Which pixels a glyph covers depends on the font, so the text case lists only points outside
  // and relies on the ink check for the rest.
  Shape text;
  text.kind = Shape::Kind::Text;
  text.box = {20, 20, 60, 40};
  text.text.text = "Hg";
  text.text.size = 30;
  text.text.color = Color::fromRgb(0xFF0000);

  // Points in "inside" must be pure red and points in "outside" pure white, so they have to keep
  // clear of edges that are blended by antialiasing.
  struct Case {
    const char* name;
    Shape shape;
    std::vector<Point> inside, outside;
  } cases[] = {
      {"rect", filled(Shape::Kind::Rect, {20, 20, 60, 40}), {{20, 20}, {79, 59}, {50, 40}}, {{19, 40}, {80, 40}, {50, 60}}},
      {"round rect", round, {{50, 21}, {21, 40}, {50, 40}}, {{21, 21}, {78, 58}, {81, 40}}},
      {"ellipse", filled(Shape::Kind::Ellipse, {20, 20, 60, 40}), {{50, 40}, {22, 40}, {50, 22}}, {{22, 22}, {77, 57}, {50, 61}}},
      {"polygon", triangle, {{25, 25}, {45, 30}}, {{70, 50}, {50, 50}}},
      {"polyline", line, {{50, 40}, {80, 50}, {21, 40}}, {{50, 50}, {50, 35}, {20, 60}}},
      {"text", text, {}, {{10, 40}, {90, 40}, {50, 15}, {50, 65}}},
  };
  for (const Case& c : cases) {
    WhiteCanvas canvas;
    canvas.drawArt(artOf({c.shape}), Matrix{}, 1);
    for (Point p : c.inside)
      EXPECT_EQ(canvas.pixel(int(p.x), int(p.y)), kRed) << c.name << " at " << p.x << "," << p.y;
    for (Point p : c.outside)
      EXPECT_EQ(canvas.pixel(int(p.x), int(p.y)), kWhite) << c.name << " at " << p.x << "," << p.y;
    auto ink = inkOf(canvas, kWhite);
    EXPECT_TRUE(ink.any()) << c.name;
    // The shapes span x from 20 to 80. The slack leaves room for the polyline, whose 4 pixel
    // stroke reaches 2 pixels past its points.
    EXPECT_GE(ink.left, 17) << c.name;
    EXPECT_LE(ink.right, 82) << c.name;
  }
}

TEST(Canvas, StrokeOutlinesWithoutFillingAndDegenerateShapesDrawNothing) {
  WhiteCanvas canvas;
  Shape outline;
  outline.kind = Shape::Kind::Rect;
  outline.box = {20, 20, 60, 40};
  outline.stroke = Color::fromRgb(0x0000FF);
  // The stroke is centred on the outline: 4 pixels wide at x = 20, it covers 18 to 22, so pixel 20
  // is blue and pixel 15 stays white.
  outline.strokeWidth = 4;
  canvas.drawArt(artOf({outline}), Matrix{}, 1);
  EXPECT_EQ(canvas.pixel(20, 40), 0xFF0000FFu);
  EXPECT_EQ(canvas.pixel(50, 59), 0xFF0000FFu);
  EXPECT_EQ(canvas.pixel(50, 40), kWhite);
  EXPECT_EQ(canvas.pixel(15, 40), kWhite);

  WhiteCanvas empty;
  Shape onePoint;
  onePoint.kind = Shape::Kind::Polygon;
  onePoint.points = {{10, 10}};
  onePoint.fill = solid(0xFF0000);
  onePoint.strokeWidth = 3;
  // Zero width, zero height, negative width and a polygon of a single point each enclose no area,
  // and none of them may leave a mark.
  empty.drawArt(artOf({filled(Shape::Kind::Rect, {10, 10, 0, 30}), filled(Shape::Kind::Ellipse, {10, 10, 30, 0}),
                       filled(Shape::Kind::RoundRect, {10, 10, -5, 30}), onePoint}),
                Matrix{}, 1);
  EXPECT_FALSE(inkOf(empty, kWhite).any());
}

TEST(Canvas, GradientsRunBetweenTheirPoints) {
  WhiteCanvas canvas;
  Shape linear = filled(Shape::Kind::Rect, {0, 0, 100, 50});
  linear.fill.kind = Paint::Kind::Linear;
  linear.fill.from = {0, 0};
  linear.fill.to = {100, 0};
  linear.fill.stops = {{0, Color::fromRgb(0xFF0000)}, {1, Color::fromRgb(0x0000FF)}};
  Shape radial = filled(Shape::Kind::Rect, {100, 0, 100, 100});
  radial.fill.kind = Paint::Kind::Radial;
  // Both circles share one centre, so the colour depends only on the distance from (150,50).
  radial.fill.from = radial.fill.to = {150, 50};
  radial.fill.toRadius = 50;
  radial.fill.stops = {{0, Color::fromRgb(0xFFFFFF)}, {1, Color::fromRgb(0x00FF00)}};
  canvas.drawArt(artOf({linear, radial}), Matrix{}, 1);

  // The end pixels are not quite the pure stop colours, since a pixel is sampled at its centre: x
  // = 0 stands for 0.5 of 100, which gives a red of about 254.
  std::uint32_t left = canvas.pixel(0, 25), middle = canvas.pixel(50, 25), right = canvas.pixel(99, 25);
  EXPECT_GT(testing::redOf(left), 250);
  EXPECT_LT(testing::blueOf(left), 5);
  EXPECT_GT(testing::blueOf(right), 250);
  EXPECT_NEAR(testing::redOf(middle), 128, 4);
  EXPECT_NEAR(testing::blueOf(middle), 128, 4);
  EXPECT_EQ(canvas.pixel(50, 25), canvas.pixel(50, 45)) << "a horizontal gradient is the same down a column";

  EXPECT_TRUE(near(canvas.pixel(150, 50), kWhite, 6));
  EXPECT_TRUE(near(canvas.pixel(199, 50), 0xFF00FF00, 6)) << std::hex << canvas.pixel(199, 50);
  // The corner pixel is about 69 from the centre, well past the radius of 50.
  EXPECT_EQ(canvas.pixel(199, 1), 0xFF00FF00u) << "beyond the last stop the colour pads";
}

TEST(Canvas, TheFullMatrixPlacesScalesAndRotatesArt) {
  VectorArt square = artOf({filled(Shape::Kind::Rect, {0, 0, 10, 10})});
  WhiteCanvas canvas;
  // The right-hand matrix acts first: the corner (10,10) is scaled to (30,20) and then moved to
  // (130,40), so the last painted pixel is (129,39). In the opposite order the origin would land
  // at (300,40), off the canvas.
  canvas.drawArt(square, Matrix::translation(100, 20) * Matrix::scaling(3, 2), 1);
  auto ink = inkOf(canvas, kWhite);
  EXPECT_EQ(ink.left, 100);
  EXPECT_EQ(ink.right, 129);
  EXPECT_EQ(ink.top, 20);
  EXPECT_EQ(ink.bottom, 39);
  // A count equal to the area of the box shows that it has no gaps.
  EXPECT_EQ(ink.count, 30 * 20);

  WhiteCanvas rotated;
  // A turn by 90 degrees takes (x,y) to (-y,x), so the square covers x from -10 to 0 and y from 0
  // to 10 before it is moved by 50 each way.
  rotated.drawArt(square, Matrix::translation(50, 50) * Matrix::rotation(90), 1);  // x becomes y
  ink = inkOf(rotated, kWhite);
  EXPECT_EQ(ink.left, 40);
  EXPECT_EQ(ink.right, 49);
  EXPECT_EQ(ink.top, 50);
  EXPECT_EQ(ink.bottom, 59);
}

// Green and blue should come out as 255 x (1 - colour alpha x draw alpha); two halves give 255 x
// 0.75, about 191. Draw alphas outside 0 to 1 are clamped, so -1 acts as 0 and 7 as 1.
TEST(Canvas, AlphaMultipliesWithTheColoursOwnAlpha) {
  struct Case {
    double colorAlpha, drawAlpha;
    int expectedGreenBlue;  // red over white: the other channels fade from 255
  } cases[] = {{1, 1, 0}, {1, 0.5, 128}, {0.5, 0.5, 191}, {1, 0, 255}, {1, -1, 255}, {1, 7, 0}};
  for (const Case& c : cases) {
    WhiteCanvas canvas;
    Shape s = filled(Shape::Kind::Rect, {0, 0, 50, 50});
    s.fill.color.a = c.colorAlpha;
    canvas.drawArt(artOf({s}), Matrix{}, c.drawAlpha);
    std::uint32_t p = canvas.pixel(25, 25);
    // Red is 255 in both the paint and the background, so no blend of the two may change it.
    EXPECT_EQ(testing::redOf(p), 255);
    EXPECT_NEAR(testing::greenOf(p), c.expectedGreenBlue, 2) << c.colorAlpha << " x " << c.drawAlpha;
    EXPECT_NEAR(testing::blueOf(p), c.expectedGreenBlue, 2) << c.colorAlpha << " x " << c.drawAlpha;
  }
  WhiteCanvas canvas;
  // NaN compares false with everything, so a plain range check can let it through; it needs a case
  // of its own.
  canvas.drawArt(artOf({filled(Shape::Kind::Rect, {0, 0, 50, 50})}), Matrix{}, std::nan(""));
  EXPECT_EQ(canvas.pixel(25, 25), kWhite) << "a NaN alpha draws nothing";
}

TEST(Canvas, ClipRestrictsDrawingToWholePixelsUntilReset) {
  VectorArt everything = artOf({filled(Shape::Kind::Rect, {0, 0, 200, 100})});
  WhiteCanvas canvas;
  // The right edge at 40.5 rounds out to 41, which makes 40 the last pixel inside.
  canvas.clip({10.5, 20.25, 30, 10});  // grows to the whole pixels 10..40 x 20..30
  canvas.drawArt(everything, Matrix{}, 1);
  auto ink = inkOf(canvas, kWhite);
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.right, 40);
  EXPECT_EQ(ink.top, 20);
  EXPECT_EQ(ink.bottom, 30);
  EXPECT_EQ(canvas.pixel(10, 20), kRed) << "edge pixels are painted fully, not blended";
  EXPECT_EQ(canvas.pixel(40, 30), kRed);

  canvas.clip({30, 0, 100, 100});  // a second clip narrows the first
  // Clearing obeys the clip as well: only the overlap of both clips turns blue, (25,25) keeps the
  // earlier red and (35,50) was never painted.
  canvas.clear(Color::fromRgb(0x0000FF));
  EXPECT_EQ(canvas.pixel(35, 25), 0xFF0000FFu);
  EXPECT_EQ(canvas.pixel(25, 25), kRed);
  EXPECT_EQ(canvas.pixel(35, 50), kWhite);

  canvas.resetClip();
  canvas.drawArt(everything, Matrix{}, 1);
  // Red is passed as the background here, so any pixel that the last draw missed would count as
  // ink.
  EXPECT_FALSE(inkOf(canvas, kRed).any()) << "after the reset the whole canvas is painted";
}

TEST(Canvas, DrawingReachesTheClipEvenFromArtMostlyOutsideIt) {
  WhiteCanvas canvas;
  canvas.clip({0, 0, 10, 10});
  // Only the 2 x 2 corner from (8,8) to (9,9) falls inside the clip, so art may be skipped only
  // when its bounds miss the clip entirely.
  canvas.drawArt(artOf({filled(Shape::Kind::Rect, {8, 8, 100, 100})}), Matrix{}, 1);
  EXPECT_EQ(canvas.pixel(9, 9), kRed);
  EXPECT_EQ(canvas.pixel(10, 10), kWhite);
  // An empty clip must block all drawing and not be taken for no clip at all; the green rectangle
  // would otherwise cover (9,9).
  canvas.clip({100, 50, 0, 0});  // nothing left to draw into
  canvas.drawArt(artOf({filled(Shape::Kind::Rect, {0, 0, 200, 100}, 0x00FF00)}), Matrix{}, 1);
  EXPECT_EQ(canvas.pixel(9, 9), kRed);

  // A text without a box size is not bounded by its box, in art or drawn alone.
  Shape text;
  text.kind = Shape::Kind::Text;
  // The box has no size and lies off the canvas, yet glyphs of size 60 starting there reach into
  // the clip. Skipping the shape by its box would lose them.
  text.box = {-40, -40, 0, 0};
  text.text.text = "WWW";
  text.text.size = 60;
  for (bool asArt : {true, false}) {
    WhiteCanvas clipped;
    clipped.clip({0, 0, 20, 20});
    if (asArt)
      clipped.drawArt(artOf({text}), Matrix{}, 1);
    else
      clipped.drawText(text.text, text.box, Matrix{}, 1);
    EXPECT_TRUE(inkOf(clipped, kWhite).any()) << (asArt ? "art" : "text");
  }
}

TEST(Canvas, SingularAndBrokenMatricesDrawNothingAndLeaveTheCanvasWorking) {
  WhiteCanvas canvas;
  VectorArt square = artOf({filled(Shape::Kind::Rect, {0, 0, 50, 50})});
  BitmapData bitmap{2, 2, {kRed, kRed, kRed, kRed}};
  double nan = std::numeric_limits<double>::quiet_NaN();
  // A zero scale cannot be inverted, the determinant of the 1e-300 scale underflows to 0, and the
  // last two hold NaN and infinity.
  for (Matrix m : {Matrix::scaling(0, 1), Matrix::scaling(1e-300, 1e-300), Matrix{nan, 0, 0, 1, 0, 0},
                   Matrix{1, 0, 0, 1, std::numeric_limits<double>::infinity(), 0}}) {
    canvas.drawArt(square, m, 1);
    canvas.drawBitmap(bitmap, m, 1);
    TextSpec textStyle;
    textStyle.text = "x";
    canvas.drawText(textStyle, {0, 0, 50, 50}, m, 1);
  }
  EXPECT_FALSE(inkOf(canvas, kWhite).any());
  // A cairo context that is given an invalid matrix enters an error state and ignores all later
  // drawing, so a normal draw must still work afterwards.
  canvas.drawArt(square, Matrix{}, 1);
  EXPECT_EQ(canvas.pixel(25, 25), kRed);
}

TEST(Canvas, BitmapShowsItsColoursAtTheRightPlaceUnderAScale) {
  // 4 x 4 pixels in four 2 x 2 quarters: red, green / blue, half-transparent white.
  BitmapData bitmap{4, 4, std::vector<std::uint32_t>(16)};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      bitmap.argb[y * 4 + x] = y < 2 ? (x < 2 ? 0xFFFF0000 : 0xFF00FF00) : (x < 2 ? 0xFF0000FF : 0x80FFFFFF);
  Canvas canvas(200, 100);
  canvas.clear(Color::fromRgb(0x000000));
  // Each source pixel becomes a 10 x 10 block, so the bitmap covers x from 50 to 89 and y from 20
  // to 59, and (85,25) shows source pixel (3,0).
  canvas.drawBitmap(bitmap, Matrix::translation(50, 20) * Matrix::scaling(10, 10), 1);
  EXPECT_EQ(canvas.pixel(55, 25), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(85, 25), 0xFF00FF00u);
  EXPECT_EQ(canvas.pixel(55, 55), 0xFF0000FFu);
  // White at alpha 0x80 over black leaves each channel at about 0x80.
  EXPECT_TRUE(near(canvas.pixel(85, 55), 0xFF808080)) << std::hex << canvas.pixel(85, 55);
  EXPECT_EQ(canvas.pixel(50, 20), 0xFFFF0000u) << "the corner is sharp";
  EXPECT_EQ(canvas.pixel(49, 20), 0xFF000000u);
  EXPECT_EQ(canvas.pixel(90, 60), 0xFF000000u);
  auto ink = inkOf(canvas, 0xFF000000);
  EXPECT_EQ(ink.left, 50);
  EXPECT_EQ(ink.right, 89);
  EXPECT_EQ(ink.top, 20);
  EXPECT_EQ(ink.bottom, 59);

  canvas.clear(Color::fromRgb(0x000000));
  canvas.drawBitmap(bitmap, Matrix::translation(0, 0), 0.5);
  EXPECT_TRUE(near(canvas.pixel(0, 0), 0xFF800000)) << std::hex << canvas.pixel(0, 0);
}

TEST(Canvas, InvalidBitmapsDrawNothing) {
  WhiteCanvas canvas;
  // In turn: three values for four pixels, no size, a negative size whose product is still a
  // positive 4, and one pixel without data.
  for (BitmapData bad : {BitmapData{2, 2, {kRed, kRed, kRed}}, BitmapData{0, 0, {}}, BitmapData{-2, -2, {kRed}},
                         BitmapData{1, 1, {}}})
    canvas.drawBitmap(bad, Matrix{}, 1);
  EXPECT_FALSE(inkOf(canvas, kWhite).any());
}

TEST(Canvas, SavesAPngAndReportsAFailedSave) {
  WhiteCanvas canvas(20, 10);
  std::string path = VR_TEST_OUTPUT_DIR "/canvas_test_save.png";
  ASSERT_TRUE(canvas.savePng(path));
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file starts with the byte 0x89 followed by the letters PNG, so the comparison skips the
  // first byte.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  std::remove(path.c_str());
  // The folder does not exist, and the failure must come back as false.
  EXPECT_FALSE(canvas.savePng("/nonexistent-folder/x.png"));
}

// With no pixels at all, clearing, clipping and drawing must still return normally, and a read
// gives 0 as it does outside any canvas.
TEST(Canvas, EmptyCanvasTakesDrawsWithoutFault) {
  Canvas canvas(0, 0);
  canvas.clear(Color{});
  canvas.clip({0, 0, 10, 10});
  canvas.drawArt(artOf({filled(Shape::Kind::Rect, {0, 0, 10, 10})}), Matrix{}, 1);
  EXPECT_EQ(canvas.pixel(0, 0), 0u);
  EXPECT_EQ(canvas.width(), 0);
}

}  // namespace
}  // namespace vr
