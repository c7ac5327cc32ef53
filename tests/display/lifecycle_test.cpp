/*
 * Drives a Runtime on a virtual clock through the app's lifecycle, then checks scrollbars, the
 * lookup of display objects by path, and the listing of their properties and tree. The Life
 * fixture appends one word to a shared log for each event, so a single string comparison fixes
 * both which events came and in what order. Tests move time with runtime.advance and send input
 * through the stage's pointer and key calls, in stage coordinates.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/display/fixtures.h"

namespace vr {
namespace {

using testing::World;

struct Life : ::testing::Test {
  World world;
  // Refers into world, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  Lifecycle& life = world.runtime.lifecycle();
  std::string log;
  void SetUp() override {
    life.on(Lifecycle::Event::UserIdle, [this] { log += "idle "; });
    life.on(Lifecycle::Event::UserPresent, [this] { log += "present "; });
    life.on(Lifecycle::Event::Deactivate, [this] { log += "off "; });
    life.on(Lifecycle::Event::Activate, [this] { log += "on "; });
    life.on(Lifecycle::Event::Exit, [this] { log += "exit "; });
  }
};

TEST_F(Life, UserIdleOnceAfterTheThresholdAndPresentWhenInputComesBack) {
  // The threshold is in seconds while advance takes milliseconds, so 39,900 stays just below it.
  life.setIdleThreshold(40);
  world.runtime.advance(39'900);
  EXPECT_EQ(log, "");
  world.stage.pointerMove({10, 10});  // input restarts the count
  world.runtime.advance(39'900);
  EXPECT_EQ(log, "");
  // 39,900 + 200 = 40,100 ms since the pointer moved, just over the 40 seconds.
  world.runtime.advance(200);
  EXPECT_EQ(log, "idle ");
  // Another 100 seconds without input belong to the same idle spell, so no second event is sent.
  world.runtime.advance(100'000);
  EXPECT_EQ(log, "idle ");
  world.stage.keyDown(keys::kBack);
  EXPECT_EQ(log, "idle present ");
  EXPECT_FALSE(life.idle());
}

TEST_F(Life, NoThresholdNoIdle) {
  world.runtime.advance(1'000'000);
  EXPECT_EQ(log, "");
}

TEST_F(Life, DeactivationActivationAndExitAreSentOnChangeOnly) {
  life.deactivate();
  life.deactivate();
  EXPECT_FALSE(life.active());
  life.activate();
  life.activate();
  life.requestExit();
  life.requestExit();
  EXPECT_EQ(log, "off on exit ");
  EXPECT_TRUE(life.exitRequested());
}

// The system ends the app: through the background (also when it is already there),
// then exit; a quit that comes while it runs, or after, changes nothing.
TEST_F(Life, TerminatePassesThroughTheBackgroundOnce) {
  int inner = 0;
  // Calls back into terminate and requestExit while the deactivation is still being sent, before
  // the exit event has gone out. A count of 1 shows that neither starts a second round.
  life.on(Lifecycle::Event::Deactivate, [&] {
    ++inner;
    life.terminate();
    life.requestExit();
  });
  life.terminate();
  EXPECT_EQ(log, "off exit ");
  EXPECT_EQ(inner, 1);
  EXPECT_FALSE(life.active());
  EXPECT_TRUE(life.exitRequested());
  life.terminate();
  EXPECT_EQ(log, "off exit ");

  World inactive;
  Lifecycle& other = inactive.runtime.lifecycle();
  std::string seen;
  other.on(Lifecycle::Event::Deactivate, [&] { seen += "off "; });
  other.on(Lifecycle::Event::Exit, [&] { seen += "exit "; });
  other.deactivate();
  // Unlike deactivate, which is silent when repeated, terminate sends Deactivate even to an
  // inactive app, so the log holds "off" twice.
  other.terminate();
  EXPECT_EQ(seen, "off off exit ");

  // After the app's own exit request the system's end does nothing more.
  World quitting;
  Lifecycle& own = quitting.runtime.lifecycle();
  seen.clear();
  // Only Deactivate is recorded, so the app's own exit leaves no mark; an "off" here would mean
  // that terminate had started a round of its own.
  own.on(Lifecycle::Event::Deactivate, [&] { seen += "off "; });
  own.requestExit();
  own.terminate();
  EXPECT_EQ(seen, "");
}

TEST_F(Life, AListenerThatIsRemovedIsNotCalled) {
  int n = 0;
  Lifecycle::Id id = life.on(Lifecycle::Event::Deactivate, [&] { ++n; });
  // off tells whether it removed a listener, so the same id gives false the second time.
  EXPECT_TRUE(life.off(id));
  EXPECT_FALSE(life.off(id));
  life.deactivate();
  EXPECT_EQ(n, 0);
}

TEST(Scrollbar, ThumbDragAndTrackPressReportARatio) {
  World world;
  // A track of 400 and a thumb of 100 leave 300 of travel, the divisor of each ratio below.
  auto bar = std::make_shared<Scrollbar>(16, 400, 100);
  bar->setPosition(700, 40);
  world.stage.addChild(bar);
  std::vector<double> seen;
  bar->setOnScroll([&](double r) { seen.push_back(r); });
  // The bar starts at y 40, so stage y 60 is 20 within the bar.
  world.stage.pointerDown({708, 60});  // on the thumb (0..100): no jump
  EXPECT_TRUE(seen.empty());
  world.stage.pointerMove({708, 210});  // 150 down of a 300 range
  EXPECT_DOUBLE_EQ(bar->ratio(), 0.5);
  // 1000 - 60 = 940 is far more than the 300 of travel, so the thumb stops at the end.
  world.stage.pointerMove({708, 1000});
  EXPECT_DOUBLE_EQ(bar->ratio(), 1);
  world.stage.pointerUp({708, 1000});
  world.stage.pointerMove({708, 40});
  EXPECT_DOUBLE_EQ(bar->ratio(), 1);  // released: no longer follows
  world.stage.pointerDown({708, 40 + 100});  // on the track above the thumb: it centres there
  world.stage.pointerUp({708, 40 + 100});
  // The press is at 100 within the bar; less half the thumb, 50, that puts the thumb's top at 50.
  EXPECT_DOUBLE_EQ(bar->ratio(), 50.0 / 300);
  // One report for each change of ratio: the press on the thumb, the releases and the move after
  // release add none.
  EXPECT_EQ(seen, (std::vector<double>{0.5, 1, 50.0 / 300}));
  bar->setRatio(2);
  EXPECT_EQ(bar->ratio(), 1);
  EXPECT_EQ(bar->thumb().y(), 300);
  EXPECT_EQ(seen.size(), 3u);  // set by code: not reported
}

TEST(Scrollbar, LeavingTheStageMidDragLetsGo) {
  World world;
  auto bar = std::make_shared<Scrollbar>(16, 400, 100);
  world.stage.addChild(bar);
  world.stage.pointerDown({8, 10});
  EXPECT_TRUE(bar->thumbHeld());
  // Removal has to end the drag and leave no mouse-move listener on the stage, or later moves
  // could still drive a bar that is gone.
  world.stage.removeChild(bar);
  EXPECT_FALSE(bar->thumbHeld());
  EXPECT_FALSE(world.stage.hasEventListener(events::kMouseMove));
}

TEST(PathLookup, DotPathsTheRootAndTheTopmostNamedInstance) {
  World world;
  auto a = std::make_shared<MovieClip>();
  a->setName("a");
  auto b = std::make_shared<MovieClip>();
  b->setName("b");
  auto low = std::make_shared<MovieClip>();
  low->setName("closeBtn");
  auto high = std::make_shared<MovieClip>();
  high->setName("closeBtn");
  auto inner = std::make_shared<MovieClip>();
  inner->setName("x");
  high->addChild(inner);
  a->addChild(b);
  b->addChild(low);
  world.stage.addChild(a);
  // Two objects now share the name closeBtn: low is nested in a.b, while high sits directly on the
  // stage, above a.
  world.stage.addChild(high);
  Stage& s = world.stage;
  EXPECT_EQ(findByPath(s, "."), &s);
  EXPECT_EQ(findByPath(s, "a.b"), b.get());
  EXPECT_EQ(findByPath(s, "a.b.closeBtn"), low.get());
  EXPECT_EQ(findByPath(s, "a.nope"), nullptr);
  EXPECT_EQ(findByPath(s, "*.closeBtn"), high.get());
  EXPECT_EQ(findByPath(s, "*.closeBtn.x"), inner.get());
  // The "*" lookup passes over hidden objects, so the lower button is found next.
  high->setVisible(false);
  EXPECT_EQ(findByPath(s, "*.closeBtn"), low.get());
  EXPECT_EQ(findByPath(s, "*.nothing"), nullptr);
  // find starts from the object itself, so its own name is left out of the path and "." gives the
  // object back.
  EXPECT_EQ(a->find("b.closeBtn").get(), low.get());
  EXPECT_EQ(a->findClip("b").get(), b.get());
  EXPECT_EQ(a->find(".").get(), a.get());
}

TEST(Inspect, PropertiesByNameAndATreeListing) {
  World world;
  auto clip = std::make_shared<MovieClip>();
  clip->setName("room");
  clip->setPosition(5, 6);
  auto t = std::make_shared<TextField>();
  t->setName("score");
  t->setText("1234");
  clip->addChild(t);
  // A variable set at run time is read through the same lookup as built-in properties such as x.
  clip->vars().set("strName", "i7");
  world.stage.addChild(clip);
  EXPECT_EQ(displayProperty(*clip, "x"), Value(5.0));
  EXPECT_EQ(displayProperty(*clip, "currentFrame"), Value(1));
  EXPECT_EQ(displayProperty(*clip, "numChildren"), Value(1));
  EXPECT_EQ(displayProperty(*clip, "strName"), Value("i7"));
  EXPECT_EQ(displayProperty(*t, "text"), Value("1234"));
  // Asking for a property that the type lacks gives undefined and no error.
  EXPECT_TRUE(displayProperty(*t, "currentFrame").isUndefined());
  EXPECT_EQ(describeTree(world.stage), "stage [stage] x=0 y=0\n  room [clip] x=5 y=6 (frame 1/1)\n"
                                       "    score [text] x=0 y=0 \"1234\"\n");
  // A depth of 1 lists the stage and its direct children and stops before the text field.
  EXPECT_EQ(describeTree(world.stage, 1), "stage [stage] x=0 y=0\n  room [clip] x=5 y=6 (frame 1/1)\n");
}

}  // namespace
}  // namespace vr
