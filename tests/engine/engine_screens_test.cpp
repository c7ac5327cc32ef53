// The engine's own screens in each shipped game and each of the 20 languages: the start
// screen (with Continue, and with its information panel open), the continue pop-up,
// the instructions, the pause overlay and the end screen with the shell's promotion
// overlay where the shell lays it. On each, no two controls overlap, each stays on the
// stage, and every text is drawn at its own size (none made smaller to fit its box);
// the end screen's score reads in the language's direction.
#include <map>

#include "fixture_test_base.h"
#include "platform/display/vector_shape.h"
#include "platform/graphics/canvas.h"
#include "platform/text/languages.h"
#include "tests/screen_support/screen_controls.h"
#include "shell/assets/shell_assets.h"
#include "shell/root/shell_root.h"
#include "shipped_games.h"

namespace vr::engine::testing {
namespace {

constexpr Rect kStage{0, 0, 800, 480};

std::string describe(const Rect& r) {
  std::ostringstream o;
  o << "[" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << "]";
  return o.str();
}

class EngineScreensTest : public FixtureTest, public ::testing::WithParamInterface<int> {
 protected:
  static void SetUpTestSuite() {
    LibraryOptions options;
    options.requireClasses = false;
    shell_ = loadLibrary(shell::shellLibraryJson(), options).library;
  }
  static void TearDownTestSuite() { shell_.reset(); }

  // The controls of a screen by their paths from the engine clip: each shown, on the
  // stage, clear of the others, and its texts at their own size.
  void checkScreen(FixtureGame& g, const std::string& screen, const std::vector<std::string>& paths,
                   const std::string& language, const std::vector<DisplayObject*>& more = {}) {
    std::vector<std::pair<std::string, DisplayObject*>> controls;
    for (const std::string& p : paths) controls.emplace_back(p, g.at(p));
    for (DisplayObject* o : more) controls.emplace_back(o->name(), o);
    const std::string where = "game " + std::to_string(GetParam()) + ", " + screen + ", " + language;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const auto& [name, o] = controls[i];
      ASSERT_TRUE(o != nullptr && o->displayed()) << where << ": " << name << " is not shown";
      const Rect b = o->getBounds();
      EXPECT_EQ(kStage.intersected(b), b) << where << ": " << name << " " << describe(b) << " leaves the stage";
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(controls[j].second->getBounds().intersects(b))
            << where << ": " << name << " " << describe(b) << " overlaps " << controls[j].first << " "
            << describe(controls[j].second->getBounds());
      checkTexts(*o, where + ", " + name, language);
    }
  }

  // Every text shown in `o` and below it fits its box at its own size, laid out as the
  // stage draws it; a text of a translated clip (a frame per language, labelled by its
  // name) is laid out in its language whatever the language the stage is drawn in.
  void checkTexts(DisplayObject& o, const std::string& where, const std::string& language, bool translated = false) {
    if (!o.displayed()) return;
    auto fits = [&](const TextSpec& style, const Rect& box, const std::string& shown) {
      if (translated) {
        EXPECT_EQ(style.language, language) << where << ": \"" << shown << "\"";
      }
      double fit = canvas_.textFit(style, box);
      EXPECT_GE(fit, 0.999) << where << ": \"" << shown << "\" is made " << std::lround((1 - fit) * 100)
                            << "% smaller to fit its box " << describe(box) << " at size " << style.size;
    };
    if (auto* shape = dynamic_cast<VectorShape*>(&o))
      for (const Shape& s : shape->art().shapes)
        if (s.kind == Shape::Kind::Text) fits(s.text, s.box, s.text.text);
    if (auto* field = dynamic_cast<TextField*>(&o)) {
      TextSpec style = field->textStyle();
      style.text = field->text();
      fits(style, field->box(), style.text);
    }
    MovieClip* clip = o.asClip();
    translated = translated || (clip != nullptr && clip->totalFrames() == kLanguageCount && clip->currentLabel() == language);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&o))
      for (const DisplayObjectPtr& c : container->children()) checkTexts(*c, where, language, translated);
  }

  static std::shared_ptr<SymbolLibrary> shell_;
  Canvas canvas_{8, 8};
  test::ScreenControls inks_;
};

std::shared_ptr<SymbolLibrary> EngineScreensTest::shell_;

TEST_P(EngineScreensTest, NoTwoControlsOverlapAndEveryTextKeepsItsSizeInEveryLanguage) {
  const int n = GetParam();
  for (int k = 1; k <= kLanguageCount; ++k) {
    const std::string language(LanguageArray[static_cast<std::size_t>(k)]);
    TestHost h(n);
    writeSavedRecord(h.settings.get("Game" + std::to_string(n)), "main1", {}, {});
    FixtureGame g(h, shippedGame(n)->body());
    g.handOver(language);
    GameMc& e = g.engine();
    const std::vector<std::string> start = {"titleText", "playbtn", "continuebtn", "rateBtn", "langBtn", "infoPanel"};
    checkScreen(g, "start", start, language);
    ASSERT_TRUE(g.tap("infoPanel.infrm_btn"));
    checkScreen(g, "start with the information open", start, language);
    ASSERT_TRUE(g.tap("infoPanel.cl_btn"));

    ASSERT_TRUE(g.tap("playbtn"));
    checkScreen(g, "continue pop-up", {"sharedPopup.lang1", "sharedPopup.btnContinue", "sharedPopup.btnPlay"}, language);
    ASSERT_TRUE(g.tap("sharedPopup.btnPlay"));
    ASSERT_EQ(g.label(), "inst");
    checkScreen(g, "instructions", {"instText", "backbtn"}, language);

    ASSERT_TRUE(g.tap("backbtn"));
    g.wait(10);
    // The first view's own animation (game 2's bird) ends before the pause.
    for (int i = 0; i < 100 && !e.inputEnabled(); ++i) g.wait(100);
    ASSERT_TRUE(g.tap("pausebut"));
    checkScreen(g, "pause", {"pauseMc.pausedText", "pauseMc.MC"}, language);
    ASSERT_TRUE(g.tap("pauseMc.MC"));

    // The end screen after a play of one second (the longest score), with the shell's
    // promotion overlay where the shell lays it.
    e.data().timeCount = 1;
    e.gotoAndStop("cong");
    std::shared_ptr<MovieClip> overlay = shell_->createClip("MoreGames");
    ASSERT_TRUE(overlay);
    overlay->setName("More");
    overlay->setPosition(shell::ShellRootMc::kOverlayX, shell::ShellRootMc::kOverlayY);
    e.addChild(overlay);
    checkScreen(g, "end", {"escapedText", "scoreLabel", "score", "playagnbtn", "MainMeneumc"}, language, {overlay.get()});
    EXPECT_EQ(text(g, "score"), "1001000");
    // The score's label comes first as the language reads, on the left or on the right,
    // and its ink stands beside the number's, across the middle of the stage.
    const bool rtl = findLanguage(language)->rightToLeft;
    EXPECT_EQ(g.at("scoreLabel")->getBounds().x < g.at("score")->getBounds().x, !rtl) << language;
    const std::vector<test::DrawnText> label = inks_.textsOf({g.at("scoreLabel")}, nullptr);
    const std::vector<test::DrawnText> number = inks_.textsOf({g.at("score")}, nullptr);
    ASSERT_EQ(label.size(), 1u) << language;
    ASSERT_EQ(number.size(), 1u) << language;
    const Rect first = inks_.inkOf(rtl ? number[0] : label[0]), second = inks_.inkOf(rtl ? label[0] : number[0]);
    const double gap = second.x - first.right();
    EXPECT_TRUE(gap > 4 && gap < 40) << "game " << n << ", " << language << ": the score's label and number stand "
                                     << gap << " px apart";
    EXPECT_LT(first.x, 400) << language;
    EXPECT_GT(second.right(), 400) << language;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, EngineScreensTest, ::testing::ValuesIn(shippedGameNumbers()),
                         [](const ::testing::TestParamInfo<int>& p) { return "Game" + std::to_string(p.param); });

}  // namespace
}  // namespace vr::engine::testing
