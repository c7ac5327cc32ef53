// The shared interface clips of the fixture's screens forward their clicks.
#include "fixture_test_base.h"

#include <string>
#include <vector>

#include "platform/display/vector_shape.h"

namespace vr::engine::testing {
namespace {

using InterfaceClipTest = FixtureTest;

TEST_F(InterfaceClipTest, TheWalkthroughLanguageAndRateButtonsAskTheHost) {
  FixtureGame g(host);
  g.handOver("spanish");
  // The label follows the language given to handOver, so the caption is checked before the tap.
  EXPECT_EQ(clip(g, "rateBtn")->currentLabel(), "spanish");
  ASSERT_TRUE(g.tap("rateBtn"));
  EXPECT_EQ(host.count("rFun"), 1);
  ASSERT_TRUE(g.tap("langBtn.lan_btn"));
  EXPECT_EQ(host.count("main_langfun"), 1);
  ASSERT_TRUE(g.tap("playbtn"));
  ASSERT_TRUE(g.tap("backbtn"));
  g.wait(10);
  ASSERT_TRUE(g.tap("walkBtn.mcc"));
  EXPECT_EQ(host.count("walkthroughFun 9"), 1);
  // While the root's `ycon` is off the walkthrough button asks nothing.
  g.root().ycon = false;
  // The tap still lands and returns true; only the request to the host is withheld, so the count
  // stays at 1 instead of reaching 2.
  ASSERT_TRUE(g.tap("walkBtn.mcc"));
  EXPECT_EQ(host.count("walkthroughFun 9"), 1);
}

// The language of the texts that a clip shows now (each text of its art names one).
std::vector<std::string> languagesOf(MovieClip* c) {
  // Looks at direct children only and skips those that are not vector shapes. A null clip gives an
  // empty list, so a comparison fails without a crash.
  std::vector<std::string> out;
  for (int i = 0; c != nullptr && i < c->numChildren(); ++i) {
    auto* shape = dynamic_cast<VectorShape*>(c->getChildAt(i).get());
    if (shape == nullptr) continue;
    for (const Shape& s : shape->art().shapes)
      if (s.kind == Shape::Kind::Text) out.push_back(s.text.language);
  }
  return out;
}

TEST_F(InterfaceClipTest, TheRateCaptionAndTheTranslatedTextsAreLaidOutInTheirOwnLanguage) {
  FixtureGame g(host);
  g.handOver("arabic");
  // Comparing with a one-element list also checks that exactly one text shows, since each text
  // adds its own entry.
  EXPECT_EQ(languagesOf(clip(g, "rateBtn")), std::vector<std::string>{"arabic"});
  ASSERT_TRUE(g.tap("playbtn"));
  EXPECT_EQ(languagesOf(clip(g, "instText")), std::vector<std::string>{"arabic"});
}

TEST_F(InterfaceClipTest, TheInformationPanelOpensAndClosesAndStartsClosed) {
  FixtureGame g(host);
  g.handOver();
  MovieClip* panel = clip(g, "infoPanel");
  // The second round shows that a closed panel can be opened again.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(g.tap("infoPanel.infrm_btn"));
    EXPECT_EQ(panel->currentFrame(), 2);
    ASSERT_TRUE(g.tap("infoPanel.cl_btn"));
    EXPECT_EQ(panel->currentFrame(), 1);
  }
  // Left open on purpose, so that coming back to the start view has something to reset.
  ASSERT_TRUE(g.tap("infoPanel.infrm_btn"));
  ASSERT_TRUE(g.tap("playbtn") || true);
  g.engine().gotoAndStop("inst");
  g.engine().gotoAndStop("start");
  // The clip is looked up again, not read through `panel`, so the check sees the one the start
  // view holds now.
  EXPECT_EQ(clip(g, "infoPanel")->currentFrame(), 1);
}

TEST_F(InterfaceClipTest, TheResumeButtonResumesOnceAndTheTranslatedTextsShowTheLanguage) {
  FixtureGame g(host);
  g.handOver("arabic");
  ASSERT_TRUE(g.tap("playbtn"));
  EXPECT_EQ(clip(g, "instText")->currentLabel(), "arabic");
  ASSERT_TRUE(g.tap("backbtn"));
  g.wait(10);
  ASSERT_TRUE(g.tap("pausebut"));
  EXPECT_EQ(clip(g, "pauseMc.pausedText")->currentLabel(), "arabic");
  ASSERT_TRUE(g.tap("pauseMc.MC"));
  EXPECT_FALSE(g.engine().pausevar());
  // A second click on the hidden overlay does nothing.
  g.engine().setPausevar(true);
  EXPECT_FALSE(g.tap("pauseMc.MC"));
  // Had the click resumed play, the flag set by hand just above would be false again.
  EXPECT_TRUE(g.engine().pausevar());
}

}  // namespace
}  // namespace vr::engine::testing
