// Texts in the 20 languages: every glyph is found, the CJK scripts get their own glyph
// forms, Arabic runs right to left, and boxes, alignment, wrapping and bold behave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/graphics/canvas.h"
#include "platform/graphics/text_layout.h"
#include "platform/text/languages.h"
#include "platform/text/string_table.h"
#include "tests/graphics/pixels.h"

using vr::testing::inkOf;

namespace vr {
namespace {

StringTable& sampleStrings() {
  static StringTable table = [] {
    StringTable t;
    std::string error = t.loadFile(VR_TEXT_DATA_DIR "/sample_strings.json");
    EXPECT_EQ(error, "");
    return t;
  }();
  return table;
}

TextSpec literal(std::string text, double size = 20) {
  TextSpec textStyle;
  textStyle.text = std::move(text);
  textStyle.size = size;
  return textStyle;
}

// The font families pango used for a laid-out text.
std::set<std::string> fontFamilies(PangoLayout* layout) {
  std::set<std::string> families;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    if (!run) continue;
    PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
    families.insert(pango_font_description_get_family(d));
    pango_font_description_free(d);
  } while (pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  return families;
}

TEST(TextInLanguages, EveryLanguageRendersItsTextsWithoutMissingGlyphs) {
  TextLayouts layouts;
  for (int i = 1; i <= kLanguageCount; ++i) {
    const Language& language = *languageAt(i);
    std::string texts[] = {std::string(language.nativeName), sampleStrings().text("continue", language.name),
                           sampleStrings().text("new_game", language.name),
                           sampleStrings().text("find_the_key", language.name)};
    for (const std::string& text : texts) {
      PlacedText placed = layouts.place(text, literal(text), language.name, {0, 0, 400, 40});
      EXPECT_EQ(pango_layout_get_unknown_glyphs_count(placed.layout), 0) << language.name << ": " << text;
    }
  }
}

TEST(TextInLanguages, AMissingGlyphIsCounted) {
  TextLayouts layouts;
  std::string unassigned = "\xF3\xBF\xBF\xBD";  // U+FFFFD, a private-use code point no font has
  PlacedText placed = layouts.place(unassigned, literal(unassigned), "english", {0, 0, 100, 30});
  EXPECT_GT(pango_layout_get_unknown_glyphs_count(placed.layout), 0);
}

TEST(TextInLanguages, EachCjkLanguageGetsItsOwnGlyphForms) {
  TextLayouts layouts;
  // The same Han characters; the language alone decides the font.
  std::string han = "直骨今";
  struct Case {
    const char* language;
    const char* family;
  } cases[] = {{"japanese", "Noto Sans CJK JP"},
               {"Chinesesimplified", "Noto Sans CJK SC"},
               {"Chinesetraditional", "Noto Sans CJK TC"},
               {"korean", "Noto Sans CJK KR"}};
  for (const Case& c : cases) {
    PlacedText placed = layouts.place(han, literal(han), c.language, {0, 0, 200, 40});
    EXPECT_EQ(fontFamilies(placed.layout), std::set<std::string>{c.family}) << c.language;
  }
}


TEST(TextInLanguages, ArabicIsLaidOutRightToLeftAndStartsAtTheRight) {
  TextLayouts layouts;
  std::string arabic = sampleStrings().text("new_game", "arabic");
  PlacedText placed = layouts.place(arabic, literal(arabic), "arabic", {0, 0, 300, 50});
  EXPECT_EQ(pango_layout_get_line_readonly(placed.layout, 0)->resolved_dir, PANGO_DIRECTION_RTL);
  PangoRectangle first, last;
  pango_layout_index_to_pos(placed.layout, 0, &first);
  pango_layout_index_to_pos(placed.layout, static_cast<int>(arabic.size()) - 2, &last);  // last letter (2 bytes)
  EXPECT_GT(first.x, last.x) << "the first letter is right of the last";

  PlacedText english = layouts.place("New game", literal("New game"), "english", {0, 0, 300, 50});
  EXPECT_EQ(pango_layout_get_line_readonly(english.layout, 0)->resolved_dir, PANGO_DIRECTION_LTR);
}

// Where the ink of a text drawn in a 300 x 40 box at (50, 20) lies.
vr::testing::Ink drawnInk(const TextSpec& textStyle, const std::string& language = "english",
                          const StringTable* strings = nullptr, Rect box = {50, 20, 300, 40}) {
  Canvas canvas(400, 200);
  canvas.setStrings(strings);
  canvas.setLanguage(language);
  canvas.clear(Color::fromRgb(0xFFFFFF));
  canvas.drawText(textStyle, box, Matrix{}, 1);
  return inkOf(canvas, 0xFFFFFFFF);
}

// A right-to-left text aligns to its start (the right edge) however it is set; a text
// of digits only keeps its alignment in every language.
TEST(TextInBox, AlignmentPlacesTheLineInItsBoxAndArabicStartsAtTheRight) {
  struct Case {
    TextAlign align;
    const char* language;
    const char* key;
    enum { AtLeft, AtCenter, AtRight } where;
    const char* text = "";  // a literal text instead of the key
  } cases[] = {
      {TextAlign::Left, "english", "continue", Case::AtLeft},
      {TextAlign::Center, "english", "continue", Case::AtCenter},
      {TextAlign::Right, "english", "continue", Case::AtRight},
      {TextAlign::Left, "arabic", "continue", Case::AtRight},
      {TextAlign::Right, "arabic", "continue", Case::AtRight},
      {TextAlign::Center, "arabic", "continue", Case::AtCenter},
      {TextAlign::Center, "japanese", "new_game", Case::AtCenter},
      {TextAlign::Left, "arabic", "", Case::AtLeft, "12:05"},
      {TextAlign::Right, "arabic", "", Case::AtRight, "120"},
  };
  for (const Case& c : cases) {
    TextSpec textStyle = literal(c.text);
    textStyle.key = c.key;
    textStyle.align = c.align;
    textStyle.size = 20;
    auto ink = drawnInk(textStyle, c.language, &sampleStrings());
    ASSERT_TRUE(ink.any()) << c.language;
    SCOPED_TRACE(std::string(c.language) + " " + c.key + c.text + " align " + std::to_string(static_cast<int>(c.align)));
    double middle = (ink.left + ink.right) / 2.0;
    switch (c.where) {
      case Case::AtLeft: EXPECT_LE(ink.left, 54); break;
      case Case::AtRight: EXPECT_GE(ink.right, 345); break;
      case Case::AtCenter: EXPECT_NEAR(middle, 200, 3); break;
    }
    EXPECT_GE(ink.left, 50);
    EXPECT_LE(ink.right, 350);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.bottom, 60);
  }
}

TEST(TextInBox, TooLargeTextIsScaledDownToStayInItsBox) {
  TextSpec wide = literal("This sentence is far too long for the little box it has been given", 24);
  auto ink = drawnInk(wide, "english", nullptr, {20, 20, 120, 30});
  ASSERT_TRUE(ink.any());
  EXPECT_GE(ink.left, 20);
  EXPECT_LE(ink.right, 140);
  EXPECT_GE(ink.top, 20);
  EXPECT_LE(ink.bottom, 50);
  EXPECT_GE(ink.right - ink.left, 100) << "the shrunk line still fills the box width";

  TextSpec tall = literal("Big", 80);  // taller than its box
  ink = drawnInk(tall, "english", nullptr, {20, 20, 300, 30});
  EXPECT_GE(ink.top, 20);
  EXPECT_LE(ink.bottom, 50);

  // An Arabic line at the size of its box keeps that size: only its ink must fit.
  TextSpec arabic = literal("متابعة", 20);
  TextSpec latin = literal("Continue", 20);
  EXPECT_GE(drawnInk(arabic, "arabic", nullptr, {20, 20, 300, 30}).count * 10,
            drawnInk(arabic, "arabic", nullptr, {20, 20, 300, 100}).count * 9);
  EXPECT_EQ(drawnInk(latin, "english", nullptr, {20, 20, 300, 30}).count,
            drawnInk(latin, "english", nullptr, {20, 20, 300, 100}).count);
}

TEST(TextInBox, TheFitSaysHowMuchSmallerATextIsDrawn) {
  Canvas canvas(10, 10);
  TextSpec word = literal("Continue", 20);
  const double width = canvas.measureText(word, 0).width;
  EXPECT_EQ(canvas.textFit(word, {0, 0, width + 2, 40}), 1);
  EXPECT_EQ(canvas.textFit(word, {0, 0, 0, 0}), 1);  // no limit
  EXPECT_NEAR(canvas.textFit(word, {0, 0, width / 2, 40}), 0.5, 0.01);
  EXPECT_LT(canvas.textFit(literal("Big", 80), {0, 0, 300, 30}), 0.5);
  // A wrapped text too tall for its box is laid out at a smaller size.
  TextSpec wrapped = literal("one two three four five six seven eight nine ten", 20);
  wrapped.multiline = true;
  EXPECT_EQ(canvas.textFit(wrapped, {0, 0, 120, 400}), 1);
  EXPECT_LT(canvas.textFit(wrapped, {0, 0, 120, 40}), 1);
  EXPECT_EQ(canvas.textFit(literal(""), {0, 0, 1, 1}), 1);
}

// A text is made smaller only when at its own size its ink would leave its box: the
// tall marks of Arabic, Vietnamese and Greek and Arabic's tall lines do not count
// against it. The box is measured against the ink of the text drawn at its size without
// limits.
TEST(TextInBox, ATextIsMadeSmallerOnlyWhenAtItsSizeItWouldNotFit) {
  struct Case {
    const char* language;
    const char* text;
    double size;
    Rect box;
    bool multiline;
  } cases[] = {
      {"arabic", "قيّم", 15, {50, 20, 70, 24}, false},        // the rate button's caption
      {"arabic", "قيّم", 15, {50, 20, 70, 20}, false},        // lower than its line
      {"arabic", "قيّم", 30, {50, 20, 70, 24}, false},        // too tall
      {"vietnamese", "Đánh giá", 15, {50, 20, 70, 24}, false},
      {"greek", "Βαθμολόγησε", 15, {50, 20, 70, 24}, false},  // too wide
      {"russian", "Оценить", 15, {50, 20, 70, 24}, false},
      {"arabic", "اربح العملات: افتح الهدية اليومية أو شارك اللعبة", 17, {50, 20, 300, 60}, true},
      {"arabic", "اربح العملات: افتح الهدية اليومية أو شارك اللعبة", 17, {50, 20, 300, 30}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " \"" + c.text + "\" at " + std::to_string(c.size) + " in " +
                 std::to_string(c.box.w) + " x " + std::to_string(c.box.h));
    TextSpec style = literal(c.text, c.size);
    style.language = c.language;
    style.multiline = c.multiline;
    auto own = drawnInk(style, "english", nullptr, {c.box.x, c.box.y, c.multiline ? c.box.w : 0, 0});
    ASSERT_TRUE(own.any());
    const bool fits = own.right - own.left + 1 <= c.box.w && own.bottom - own.top + 1 <= c.box.h;
    Canvas canvas(10, 10);
    const double fit = canvas.textFit(style, c.box);
    if (fits) {
      EXPECT_EQ(fit, 1) << "made smaller though its ink fits";
    } else {
      EXPECT_LT(fit, 1) << "left at its size though its ink does not fit";
    }
    // Either way it stays in its box (to a pixel of antialiasing).
    auto drawn = drawnInk(style, "english", nullptr, c.box);
    EXPECT_GE(drawn.left, c.box.x - 1);
    EXPECT_LE(drawn.right, c.box.right());
    EXPECT_GE(drawn.top, c.box.y - 1);
    EXPECT_LE(drawn.bottom, c.box.bottom());
  }
}

// Arabic letters stand about as tall as Latin lower case of the same size, so that an
// Arabic word is not drawn far smaller than its neighbours: the teeth of a medial
// letter against the height of an "x".
TEST(TextInLanguages, ArabicLettersStandAsTallAsLatinLowerCaseOfTheSameSize) {
  TextSpec arabic = literal("ـسـ", 100), latin = literal("x", 100);
  arabic.language = "arabic";
  const Rect box{20, 20, 0, 0};
  auto a = drawnInk(arabic, "english", nullptr, box), x = drawnInk(latin, "english", nullptr, box);
  ASSERT_TRUE(a.any() && x.any());
  EXPECT_GE(a.bottom - a.top, 0.8 * (x.bottom - x.top));
}

TEST(TextInBox, MultilineTextWrapsInsideItsBox) {
  TextSpec textStyle;
  textStyle.key = "find_the_key";
  textStyle.size = 18;
  textStyle.multiline = true;
  for (const char* language : {"english", "german", "arabic", "japanese", "vietnamese"}) {
    auto ink = drawnInk(textStyle, language, &sampleStrings(), {50, 20, 150, 160});
    ASSERT_TRUE(ink.any()) << language;
    EXPECT_GE(ink.left, 50) << language;
    EXPECT_LE(ink.right, 200) << language;
    EXPECT_GE(ink.top, 20) << language;
    EXPECT_LE(ink.bottom, 180) << language;
    EXPECT_GT(ink.bottom - ink.top, 40) << language << ": wraps to more than one line";
  }
  // The same text on one line runs past a 150 px width (and is scaled down to fit).
  textStyle.multiline = false;
  Canvas canvas(10, 10);
  canvas.setStrings(&sampleStrings());
  EXPECT_GT(canvas.measureText(textStyle, 0).width, 150);
}

TEST(TextInBox, FollowsTheFullMatrixLikeAnyArt) {
  TextSpec textStyle = literal("Continue", 16);
  Canvas plain(400, 200), scaled(400, 200);
  for (Canvas* c : {&plain, &scaled}) c->clear(Color::fromRgb(0xFFFFFF));
  plain.drawText(textStyle, {10, 10, 150, 30}, Matrix{}, 1);
  scaled.drawText(textStyle, {10, 10, 150, 30}, Matrix::translation(20, 40) * Matrix::scaling(2, 2), 1);
  auto one = inkOf(plain, 0xFFFFFFFF), two = inkOf(scaled, 0xFFFFFFFF);
  ASSERT_TRUE(one.any() && two.any());
  EXPECT_NEAR(two.right - two.left + 1, 2 * (one.right - one.left + 1), 3);
  EXPECT_NEAR(two.bottom - two.top + 1, 2 * (one.bottom - one.top + 1), 3);
  EXPECT_NEAR(two.left, 20 + 2 * one.left, 2);
  EXPECT_NEAR(two.top, 40 + 2 * one.top, 2);
  Canvas faded(400, 200);
  faded.clear(Color::fromRgb(0xFFFFFF));
  faded.drawText(textStyle, {10, 10, 150, 30}, Matrix{}, 0.5);
  int darkest = 255;
  for (int y = one.top; y <= one.bottom; ++y)
    for (int x = one.left; x <= one.right; ++x) darkest = std::min(darkest, testing::redOf(faded.pixel(x, y)));
  EXPECT_NEAR(darkest, 128, 3) << "black text at alpha 0.5 over white";
}

TEST(TextInBox, BoldTextHasMoreInk) {
  TextSpec regular = literal("Continue", 24), bold = regular;
  bold.bold = true;
  EXPECT_GT(drawnInk(bold).count, drawnInk(regular).count * 11 / 10);
}

TEST(TextInBox, KeysAreShownInTheCanvasLanguage) {
  TextSpec byKey;
  byKey.key = "continue";
  auto keyed = [&](const char* language, const StringTable* strings) {
    return drawnInk(byKey, language, strings).count;
  };
  EXPECT_EQ(keyed("german", &sampleStrings()), drawnInk(literal("Weiter", 16), "german").count);
  EXPECT_NE(keyed("german", &sampleStrings()), keyed("english", &sampleStrings()));
  // Without a table, or for a key the table lacks, the key itself shows.
  EXPECT_EQ(keyed("german", nullptr), drawnInk(literal("continue", 16), "german").count);
  TextSpec unknown;
  unknown.key = "no_such_key";
  EXPECT_EQ(drawnInk(unknown, "german", &sampleStrings()).count, drawnInk(literal("no_such_key", 16)).count);
  // A key wins over a literal text; an empty text draws nothing.
  byKey.text = "ignored";
  EXPECT_EQ(keyed("german", &sampleStrings()), drawnInk(literal("Weiter", 16), "german").count);
  EXPECT_FALSE(drawnInk(TextSpec{}).any());
}

TEST(TextMeasure, IsMeasuredNotAssumed) {
  Canvas canvas(10, 10);
  canvas.setStrings(&sampleStrings());
  TextSpec textStyle = literal("Continue", 20);
  TextExtent one = canvas.measureText(textStyle, 0);
  EXPECT_GT(one.width, 40);
  EXPECT_GT(one.height, 20);
  textStyle.text = "Continue Continue";
  EXPECT_GT(canvas.measureText(textStyle, 0).width, one.width * 1.8);
  TextExtent wrapped = canvas.measureText(textStyle, one.width * 1.2);
  EXPECT_LE(wrapped.width, one.width * 1.2);
  EXPECT_GT(wrapped.height, one.height * 1.8);

  // Arabic lines are taller than Latin ones at the same size.
  canvas.setLanguage("arabic");
  TextSpec arabic;
  arabic.key = "continue";
  arabic.size = 20;
  EXPECT_GT(canvas.measureText(arabic, 0).height, one.height * 1.2);
  EXPECT_EQ(canvas.measureText(TextSpec{}, 0).width, 0);
}

TEST(TextLayoutCache, KeepsAtMostItsCapacityAndStillLaysOutEvicted) {
  TextLayouts layouts;
  for (std::size_t i = 0; i < TextLayouts::kCapacity + 40; ++i) {
    std::string t = "text " + std::to_string(i);
    layouts.place(t, literal(t), "english", {0, 0, 100, 30});
  }
  EXPECT_EQ(layouts.cached(), TextLayouts::kCapacity);
  PlacedText first = layouts.place("text 0", literal("text 0"), "english", {0, 0, 100, 30});
  EXPECT_STREQ(pango_layout_get_text(first.layout), "text 0");
}

TEST(TextInput, BrokenUtf8AndOddSizesDrawWithoutFault) {
  for (TextSpec textStyle : {literal("ab\xff\xfe" "cd"), literal(std::string("a\0b", 3)), literal("x", 0),
                        literal("x", -5), literal("x", 1e9), literal("x", std::nan(""))}) {
    Canvas canvas(100, 50);
    canvas.clear(Color::fromRgb(0xFFFFFF));
    canvas.drawText(textStyle, {0, 0, 100, 50}, Matrix{}, 1);
    canvas.drawText(textStyle, {0, 0, 0, 0}, Matrix{}, 1);
    canvas.measureText(textStyle, 30);
  }
  EXPECT_TRUE(drawnInk(literal("ab\xff" "cd")).any());
}

// The 20 languages side by side, for a person to look at: the glyph forms of the four
// CJK languages, Arabic joined and right to left.
TEST(TextInLanguages, PictureOfAllLanguages) {
  Canvas canvas(800, 1040);
  canvas.setStrings(&sampleStrings());
  canvas.clear(Color::fromRgb(0xFFFFFF));
  for (int i = 1; i <= kLanguageCount; ++i) {
    const Language& language = *languageAt(i);
    canvas.setLanguage(language.name);
    double y = (i - 1) * 47.0 + 4;
    TextSpec name = literal(std::string(language.nativeName), 18);
    name.bold = true;
    canvas.drawText(name, {8, y, 170, 24}, Matrix{}, 1);
    TextSpec line;
    line.key = "find_the_key";
    line.size = 18;
    canvas.drawText(line, {185, y, 605, 24}, Matrix{}, 1);
    TextSpec small;
    small.key = "continue";
    small.size = 14;
    small.color = Color::fromRgb(0x2050A0);
    canvas.drawText(small, {8, y + 24, 170, 20}, Matrix{}, 1);
    TextSpec han = literal("直骨今角 " + sampleStrings().text("new_game", language.name), 14);
    han.color = Color::fromRgb(0xA03020);
    canvas.drawText(han, {185, y + 24, 605, 20}, Matrix{}, 1);
  }
  // The same Han characters large, once per CJK language.
  const char* cjk[] = {"japanese", "korean", "Chinesesimplified", "Chinesetraditional"};
  for (int i = 0; i < 4; ++i) {
    canvas.setLanguage(cjk[i]);
    canvas.drawText(literal("直骨角", 48), {8 + i * 198.0, 950, 190, 70}, Matrix{}, 1);
    canvas.drawText(literal(cjk[i], 12), {8 + i * 198.0, 1022, 190, 16}, Matrix{}, 1);
  }
  EXPECT_TRUE(canvas.savePng(VR_TEST_OUTPUT_DIR "/langs.png"));
}

}  // namespace
}  // namespace vr
