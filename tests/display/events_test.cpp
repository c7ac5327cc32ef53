/*
 * Drives a Stage with pointer, key and text input and checks which objects receive the events,
 * mostly through a log that the listeners write. A pointer call first finds the target, normally
 * the topmost object under the point that takes the mouse, and the event then bubbles from it
 * through its parents. Hover, press, focus and drag are remembered by the stage between calls, so
 * the order of the steps within a test matters. Other tests cover bounds, masks, changes to the
 * tree and to listeners during a dispatch, and typing into text fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/display/fixtures.h"

namespace vr {
namespace {

using testing::button;
using testing::World;

// Logs "type:target@currentTarget" for every mouse event reaching `o`.
void spy(DisplayObject& o, std::string& log) {
  // The listeners keep a reference to log, so it must outlive any mouse event sent to the object.
  for (std::string_view t : {events::kMouseDown, events::kMouseUp, events::kClick, events::kMouseOver, events::kMouseOut})
    o.addEventListener(t, [&log](Event& e) {
      log += e.type + ":" + e.target->name() + "@" + e.currentTarget->name() + " ";
    });
}

// GoogleTest builds a new fixture for each test, so no tree or pointer state carries over. The
// world must be declared before the stage, which is a reference into it.
struct Events : ::testing::Test {
  World world;
  Stage& stage = world.stage;
  // panel (100,100) holds btnA (0,0 50x50) and btnB (40,0 50x50) on top of it.
  std::shared_ptr<DisplayObjectContainer> panel = std::make_shared<DisplayObjectContainer>();
  std::shared_ptr<DisplayObjectContainer> a = button("btnA", 0, 0, 50, 50);
  std::shared_ptr<DisplayObjectContainer> b = button("btnB", 40, 0, 50, 50);
  // On the stage btnA covers 100 to 150 and btnB 140 to 190 in x, both 100 to 150 in y. The tests
  // use x = 110 for btnA alone, 145 for the overlap and 185 for btnB alone.
  void SetUp() override {
    panel->setName("panel");
    panel->setPosition(100, 100);
    panel->addChild(a);
    panel->addChild(b);
    stage.addChild(panel);
  }
  std::string targetAt(double x, double y) { return stage.targetAt({x, y})->name(); }
};

TEST_F(Events, TargetIsTheDeepestEnabledObjectUnderThePointerTopmostFirst) {
  // set runs before the lookup and is not undone, so each row starts from the state left by those
  // above it. The first row at x = 185, for example, needs btnB switched off by the row before.
  // Rows cannot be reordered freely.
  struct Case {
    std::function<void()> set;
    double x, y;
    std::string target;
  };
  const std::vector<Case> cases = {
      {[] {}, 110, 110, "btnA"},
      {[] {}, 145, 110, "btnB"},  // overlap: btnB is on top
      {[] {}, 300, 300, "stage"},
      // b off: a decoration that lets the point through to the button beneath it ...
      {[&] { b->setMouseEnabled(false); }, 145, 110, "btnA"},
      // ... and where nothing lies beneath it, its parent takes the point.
      {[] {}, 185, 110, "panel"},
      {[&] { b->setMouseChildren(false); }, 145, 110, "btnA"},
      {[&] { b->setMouseChildren(true); }, 185, 110, "panel"},
      {[&] { b->setMouseEnabled(true); b->setVisible(false); }, 145, 110, "btnA"},  // hidden: look beneath
      {[&] { b->setVisible(true); panel->setMouseChildren(false); }, 110, 110, "panel"},
      {[&] { panel->setMouseEnabled(false); }, 110, 110, "stage"},  // the whole panel lets the mouse through
      {[&] { panel->setMouseEnabled(true); panel->setMouseChildren(true); b->setAlpha(0); }, 145, 110, "btnB"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    cases[i].set();
    EXPECT_EQ(targetAt(cases[i].x, cases[i].y), cases[i].target);
  }
}

TEST_F(Events, ALabelOverAButtonLetsThePointThroughButArtDoesNot) {
  TextSpec play;
  play.text = "Play";
  auto label = std::make_shared<TextField>(play, Rect{0, 0, 50, 50});
  label->setName("label");
  label->setPosition(100, 100);  // over btnA, beside it in the panel's parent
  stage.addChild(label);
  // The label is added after the panel and lies over it, so a label that took the mouse would
  // block the button.
  EXPECT_FALSE(label->mouseEnabled());
  EXPECT_EQ(targetAt(110, 110), "btnA");
  auto art = std::make_shared<VectorShape>();
  art->setName("art");
  VectorArt box;
  box.shapes.emplace_back().box = {0, 0, 50, 50};
  art->setArt(box);
  art->setPosition(100, 100);
  // Unlike the label, the art stops the search: the point goes to the art's parent, here the
  // stage, and not to the button underneath.
  stage.addChild(art);
  EXPECT_EQ(targetAt(110, 110), "stage");  // plain art on top belongs to its parent
}

TEST_F(Events, MouseEventsBubbleFromTheTargetThroughItsParents) {
  std::string log;
  spy(*b, log);
  spy(*panel, log);
  spy(stage, log);
  // No move comes before this press, so the stage first reports the pointer as over btnB and then
  // sends the press.
  stage.pointerDown({145, 110});
  EXPECT_EQ(log, "mouseOver:btnB@btnB mouseOver:btnB@panel mouseOver:btnB@stage "
                 "mouseDown:btnB@btnB mouseDown:btnB@panel mouseDown:btnB@stage ");
  log.clear();
  // Stopping at the panel keeps the release from the stage, but the panel's own spy still logs it.
  // The click that follows is a separate event and bubbles all the way.
  panel->addEventListener(events::kMouseUp, [](Event& e) { e.stopPropagation(); });
  stage.pointerUp({145, 110});
  EXPECT_EQ(log, "mouseUp:btnB@btnB mouseUp:btnB@panel click:btnB@btnB click:btnB@panel click:btnB@stage ");
}

TEST_F(Events, ClickNeedsPressAndReleaseOnTheSameTarget) {
  std::string log;
  panel->addEventListener(events::kClick, [&](Event& e) { log += e.target->name() + " "; });
  stage.pointerDown({110, 110});
  stage.pointerUp({145, 110});  // released on btnB
  EXPECT_EQ(log, "");
  stage.pointerDown({110, 110});
  // Leaving the button does not cancel the press; what counts is the target at the release.
  stage.pointerMove({300, 300});
  stage.pointerMove({112, 112});  // out and back in
  stage.pointerUp({112, 112});
  EXPECT_EQ(log, "btnA ");
  stage.pointerUp({112, 112});  // a release without a press
  EXPECT_EQ(log, "btnA ");
}

TEST_F(Events, OverAndOutFollowThePointerAndTreeChanges) {
  std::string log;
  spy(*a, log);
  spy(*b, log);
  stage.pointerMove({110, 110});
  stage.pointerMove({145, 110});
  EXPECT_EQ(log, "mouseOver:btnA@btnA mouseOut:btnA@btnA mouseOver:btnB@btnB ");
  log.clear();
  b->setVisible(false);  // the pointer stands still; the next frame notices
  // Nothing moved the pointer, so the change of target is found when the frame runs: hiding btnB
  // uncovers btnA at the same point.
  world.runtime.runFrames(1);
  EXPECT_EQ(log, "mouseOut:btnB@btnB mouseOver:btnA@btnA ");
  log.clear();
  stage.pointerLeave();
  EXPECT_EQ(log, "mouseOut:btnA@btnA ");
}

TEST_F(Events, HandCursorWhenTheObjectOrAParentIsAButton) {
  panel->setButtonMode(true);
  stage.pointerMove({110, 110});
  EXPECT_TRUE(stage.wantsHandCursor());
  // This takes the hand away from what inherits the panel's button mode. btnA gets it back below
  // by being a button itself, whatever its parent says.
  panel->setUseHandCursor(false);
  EXPECT_FALSE(stage.wantsHandCursor());
  a->setButtonMode(true);
  EXPECT_TRUE(stage.wantsHandCursor());
  stage.pointerMove({300, 300});
  EXPECT_FALSE(stage.wantsHandCursor());
}

TEST_F(Events, ReleaseReachesTheDragThatStartedItEvenUnderAnInputLock) {
  std::string log;
  int ups = 0;
  // The listener sits on the panel and is reached by bubbling, so it needs the event's target to
  // know which object to stop dragging.
  panel->addEventListener(events::kMouseUp, [&](Event& e) {
    ++ups;
    log += e.target->name();
    e.target->stopDrag();
  });
  a->addEventListener(events::kMouseDown, [&](Event& e) { e.target->startDrag(); });
  stage.pointerDown({110, 110});
  // The pointer moves by (100, 50) from the press, and btnA moves by the same amount from (0, 0).
  stage.pointerMove({210, 160});
  EXPECT_EQ(a->x(), 100);  // kept its offset from the pointer
  EXPECT_EQ(a->y(), 50);
  panel->setMouseEnabled(false);  // the lock: nothing of the panel takes the mouse
  panel->setMouseChildren(false);
  // The release goes to the object being dragged, not to what a lookup at this point would find;
  // otherwise the lock would keep stopDrag from running and btnA would stay on the pointer. The
  // release also moves btnA first: 400 less the panel's 100 and the grip offset of 10 is 290.
  stage.pointerUp({400, 400});
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(log, "btnA");
  EXPECT_EQ(a->x(), 290);  // followed the pointer to the release
  EXPECT_FALSE(a->dragging());
  stage.pointerMove({10, 10});
  EXPECT_EQ(a->x(), 290);  // the drag is over
}

TEST_F(Events, DragWithLockCenterAndBounds) {
  a->startDrag(true, Rect{0, 0, 100, 20});  // off the pointer: starts where the pointer is
  // The bounds are in the panel's coordinates. The pointer is at (50, 200) there, and y is held to
  // 20; the next move gives (-600, 0), and x is held to 0.
  stage.pointerMove({150, 300});
  EXPECT_EQ(a->x(), 50);
  EXPECT_EQ(a->y(), 20);  // held inside the bounds
  stage.pointerMove({-500, 100});
  EXPECT_EQ(a->x(), 0);
  EXPECT_EQ(a->y(), 0);
  panel->removeChild(a);
  EXPECT_EQ(stage.draggedObject(), nullptr);  // leaving the stage ends the drag
}

TEST_F(Events, HitTestsUnderTransformsUseStageBoundingBoxes) {
  panel->setScale(2);  // btnA covers 100..200, btnB 180..280 on x
  EXPECT_TRUE(a->hitTestPoint(199, 150));
  EXPECT_FALSE(a->hitTestPoint(201, 150));
  // The two boxes share 180 to 200 in x. With btnB's x at 60 it starts at 100 + 2 * 60 = 220,
  // beyond btnA's right edge at 200.
  EXPECT_TRUE(a->hitTestObject(*b));
  b->setX(60);  // btnB now at 220 on the stage
  EXPECT_FALSE(a->hitTestObject(*b));
  b->setX(36);  // at 172 on the stage: inside btnA's box
  EXPECT_TRUE(a->hitTestObject(*b));
  a->setRotation(45);  // turned about its corner, the box spans 29..171 on the stage
  Rect r = a->getBounds();
  // A side of 50 is 100 on the stage, and a square turned by 45 degrees has a box as wide as its
  // diagonal, about 141.4. Its right edge falls to about 170.7, so btnB at 172 no longer touches
  // it.
  EXPECT_NEAR(r.w, 2 * 50 * std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(r.right(), 100 + 50 * std::sqrt(2.0), 1e-6);
  EXPECT_FALSE(a->hitTestObject(*b));
  Point p = a->localToGlobal({10, 0});
  // The local 10 becomes 20 under the panel's scale and is then turned by 45 degrees, which adds
  // about 14.14 to the corner at 100.
  EXPECT_NEAR(p.x, 100 + 20 * std::cos(M_PI / 4), 1e-9);
  Point back = a->globalToLocal(p);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  // Measured in the panel's own space, the panel's scale drops out and the rotation remains.
  Rect inPanel = a->getBounds(panel.get());
  EXPECT_NEAR(inPanel.w, 50 * std::sqrt(2.0), 1e-6);
}

TEST_F(Events, BoundsIncludeHiddenChildrenButTargetingDoesNot) {
  b->setVisible(false);
  // btnB still counts while hidden: it reaches from 40 to 90.
  EXPECT_DOUBLE_EQ(panel->width(), 90);
  EXPECT_EQ(targetAt(145, 110), "btnA");
  // A hidden child leaves nothing to hit here, so the point passes the panel too. A visible child
  // with its mouse switched off would have given the panel.
  EXPECT_EQ(targetAt(185, 110), "stage");
}

TEST_F(Events, AMaskCutsWhatIsHitAndTheBounds) {
  // The mask is in the panel's coordinates, so on the stage it ends at y = 120. The point at 130
  // is still on btnA's box but is cut off and falls through to the stage.
  panel->setMaskRect(Rect{0, 0, 60, 20});
  EXPECT_EQ(targetAt(110, 110), "btnA");
  EXPECT_EQ(targetAt(110, 130), "stage");
  EXPECT_DOUBLE_EQ(panel->height(), 20);
}

TEST_F(Events, AddedAndRemovedFromStageReachEveryObjectBelow) {
  std::string log;
  auto note = [&log](DisplayObject& o) {
    o.addEventListener(events::kAddedToStage, [&log](Event& e) { log += "+" + e.target->name(); });
    o.addEventListener(events::kRemovedFromStage, [&log](Event& e) { log += "-" + e.target->name(); });
  };
  note(*panel);
  note(*a);
  stage.removeChild(panel);
  // The parent is told before its child, and each object once: if these events bubbled, the panel
  // would log btnA's as well.
  EXPECT_EQ(log, "-panel-btnA");
  EXPECT_FALSE(a->onStage());
  log.clear();
  stage.addChild(panel);
  EXPECT_EQ(log, "+panel+btnA");
  EXPECT_TRUE(a->onStage());
}

TEST_F(Events, ListenersAddedOrRemovedDuringADispatchWaitOrStop) {
  std::string log;
  ListenerId second = 0;
  a->addEventListener(events::kClick, [&](Event&) {
    log += "1";
    // A removal acts at once, so the second listener is skipped in the dispatch already under way.
    // A listener added now waits for the next one.
    a->removeEventListener(second);
    a->addEventListener(events::kClick, [&](Event&) { log += "3"; });
  });
  second = a->addEventListener(events::kClick, [&](Event&) { log += "2"; });
  Event e(events::kClick, true);
  a->dispatchEvent(e);
  EXPECT_EQ(log, "1");
  Event again(events::kClick, true);
  a->dispatchEvent(again);
  // The first dispatch logged 1. The second logs 1 again and then the 3 added during the first;
  // the 3 added this time has not run yet.
  EXPECT_EQ(log, "113");
  a->removeEventListeners(events::kClick);
  EXPECT_FALSE(a->hasEventListener(events::kClick));
}

TEST_F(Events, AListenerMayRemoveItsOwnTargetSafely) {
  a->addEventListener(events::kMouseDown, [&](Event& e) {
    // The dispatch has to keep btnA alive, and must know the way up before the listeners run: btnA
    // has no parent after this line, yet the panel still gets the event.
    panel->removeChild(e.target);
    a.reset();  // the last outside reference goes
  });
  std::string log;
  panel->addEventListener(events::kMouseDown, [&](Event& e) { log += e.target->name(); });
  stage.pointerDown({110, 110});
  EXPECT_EQ(log, "btnA");
  EXPECT_EQ(panel->numChildren(), 1);
}

TEST_F(Events, EnterFrameReachesEveryListenerOnTheStage) {
  int onStage = 0, off = 0;
  a->addEventListener(events::kEnterFrame, [&](Event&) { ++onStage; });
  auto loose = std::make_shared<DisplayObjectContainer>();
  loose->addEventListener(events::kEnterFrame, [&](Event&) { ++off; });
  // The loose container was never added to the stage, so its listener gets no frames.
  world.runtime.runFrames(3);
  EXPECT_EQ(onStage, 3);
  EXPECT_EQ(off, 0);
}

TEST_F(Events, KeysGoToTheFocusedFieldThenTheStageAndTypeIntoIt) {
  auto field = std::make_shared<TextField>(TextSpec{}, Rect{0, 0, 100, 20}, TextField::Type::Input);
  field->setName("code");
  field->setPosition(300, 300);
  field->setMaxChars(4);
  field->setRestrict("0123456789");
  stage.addChild(field);
  std::string log;
  stage.addEventListener(events::kKeyDown, [&](Event& e) {
    log += std::to_string(e.keyCode) + "@" + e.target->name() + " ";
  });
  int changes = 0;
  field->addEventListener(events::kChange, [&](Event&) { ++changes; });
  // Without a focused field, typed text is dropped.
  stage.textInput("12");
  EXPECT_EQ(field->text(), "");  // no focus yet
  stage.pointerDown({310, 310});  // a press on the field gives it the focus
  stage.pointerUp({310, 310});
  EXPECT_TRUE(stage.wantsTextInput());
  stage.textInput("9a8");
  // The field holds 98, the a having been refused. Of these characters 9 and 1 fill it to four,
  // the x is not allowed and the last 1 is over the limit.
  stage.textInput("91x1");
  EXPECT_EQ(field->text(), "9891");
  stage.keyDown(keys::kBackspace);
  EXPECT_EQ(field->text(), "989");
  stage.keyDown(keys::kEnter, 13);
  EXPECT_EQ(field->text(), "989");  // single line: Enter adds nothing
  // Two accepted inputs and one backspace; the Enter changed nothing and so isn't counted.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(log, "8@code 13@code ");
  stage.pointerDown({110, 110});  // a press elsewhere keeps the focus
  EXPECT_EQ(stage.focus(), field.get());
  stage.removeChild(field);
  EXPECT_EQ(stage.focus(), nullptr);
  log.clear();
  // With the focused field gone, the key event goes to the stage itself.
  stage.keyDown(keys::kBack);
  EXPECT_EQ(log, "16777238@stage ");
}

TEST(TextField, TypingCountsCharactersNotBytesAndBackspaceRemovesWholeCharacters) {
  TextField f(TextSpec{}, Rect{0, 0, 10, 10}, TextField::Type::Input);
  f.setMaxChars(3);
  // Each of these characters takes three bytes in UTF-8, so a limit counted in bytes would let in
  // just one. Three fit, and the backspace below removes three bytes at once.
  EXPECT_TRUE(f.typeText("日本語です"));
  EXPECT_EQ(f.text(), "日本語");
  EXPECT_TRUE(f.typeBackspace());
  EXPECT_EQ(f.text(), "日本");
  // Two characters leave room for a third, so the refusal is due to the control character and not
  // to the limit.
  EXPECT_FALSE(f.typeText("\x01"));
}

}  // namespace
}  // namespace vr
