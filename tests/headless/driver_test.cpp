// The driver's pointer steps on a small stage: where tap, press, release and move
// touch, and that a move is a motion of the mouse (over and out, a drag carried).
#include "platform/headless/driver.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/display/events.h"
#include "tests/display/fixtures.h"

namespace vr::headless {
namespace {

using vr::testing::box;
using vr::testing::button;

// The program as the driver sees it: a runtime on a virtual clock and a root on its stage.
class StageTarget final : public DriverTarget {
 public:
  Runtime& runtime() override { return world.runtime; }
  DisplayObject* root() override { return root_.get(); }
  void runFor(double ms) override { world.runtime.advance(ms); }
  void runFrames(int frames) override { world.runtime.runFrames(frames); }
  void moveWallClock(double) override {}
  void userIdle() override {}
  bool saveShot(const std::string&, std::string& error) override {
    error = "no pictures here";
    return false;
  }
  Value settingsObject() override { return Value(); }
  const ServiceRegistry& services() override { return services_; }

  vr::testing::World world;
  std::shared_ptr<DisplayObjectContainer> root_ = std::make_shared<DisplayObjectContainer>();

 private:
  ServiceRegistry services_;
};

class DriverPointer : public ::testing::Test {
 protected:
  void SetUp() override {
    Stage& stage = target.world.stage;
    stage.addChild(target.root_);
    // A column that runs far off the stage, as a game's inventory does: the root's
    // box becomes -212,-16 by 1012 by 5074, not the stage's.
    auto column = std::make_shared<VectorShape>(box(-212, -16, 1012, 5074, 0x223344));
    column->setName("column");
    target.root_->addChild(column);
    btn->setName("btn");
    target.root_->addChild(btn);
    token->setName("token");
    target.root_->addChild(token);
    for (std::string_view type : {events::kMouseDown, events::kMouseUp, events::kMouseMove})
      stage.addEventListener(type, [this](Event& e) {
        points += e.type + "@" + std::to_string(static_cast<int>(e.stagePoint.x)) + "," +
               std::to_string(static_cast<int>(e.stagePoint.y)) + " ";
      });
    for (std::string_view type : {events::kMouseOver, events::kMouseOut})
      btn->addEventListener(type, [this](Event& e) { hover += e.type + ":" + e.target->name() + " "; });
    token->addEventListener(events::kMouseDown, [this](Event&) { token->startDrag(); });
    token->addEventListener(events::kMouseUp, [this](Event&) { token->stopDrag(); });
  }

  // Runs one script line; the reason when it fails.
  std::string run(const std::string& line) {
    ParsedLine p = parseLine(line, 1);
    if (p.kind != ParsedLine::Kind::Command) return p.error;
    StepResult r = driver.run(p.command);
    return r.ok ? "" : r.error;
  }

  StageTarget target;
  Driver driver{target};
  std::shared_ptr<DisplayObjectContainer> btn = button("btn", 100, 100, 80, 40);
  std::shared_ptr<DisplayObjectContainer> token = button("token", 600, 300, 20, 20);
  // The stage's pointer events with their stage points; over and out of the button.
  std::string points, hover;
};

TEST_F(DriverPointer, TheRootIsTouchedOnTheStageAndOtherPathsOnTheirOwnBox) {
  struct Case {
    const char* line;
    const char* events;
  };
  const Case cases[] = {
      {"tap . at 0.5 0.5", "mouseMove@400,240 mouseDown@400,240 mouseUp@400,240 "},
      {"tap .", "mouseMove@400,240 mouseDown@400,240 mouseUp@400,240 "},
      {"press . at 0 0", "mouseMove@0,0 mouseDown@0,0 "},
      {"release . at 1 1", "mouseMove@800,480 mouseUp@800,480 "},
      {"move . at 0.25 0.75", "mouseMove@200,360 "},
      // An instance's fractions are of its own box (100,100 80 by 40).
      {"tap btn at 0.25 0.75", "mouseMove@120,130 mouseDown@120,130 mouseUp@120,130 "},
      {"move btn at 1 0", "mouseMove@180,100 "},
  };
  for (const Case& c : cases) {
    points.clear();
    EXPECT_EQ(run(c.line), "") << c.line;
    EXPECT_EQ(points, c.events) << c.line;
  }
}

TEST_F(DriverPointer, AMoveIsAMotionOfTheMouseAlone) {
  EXPECT_EQ(run("move btn"), "");
  EXPECT_EQ(hover, "mouseOver:btn ");
  EXPECT_EQ(points, "mouseMove@140,120 ");
  EXPECT_FALSE(target.world.stage.pointerPressed());
  EXPECT_EQ(run("move . at 0 0"), "");
  EXPECT_EQ(hover, "mouseOver:btn mouseOut:btn ");
  EXPECT_EQ(points, "mouseMove@140,120 mouseMove@0,0 ");

  // A press, a move and a release where the token then is: the move carries it.
  EXPECT_EQ(run("press token"), "");
  EXPECT_EQ(run("move btn"), "");
  EXPECT_DOUBLE_EQ(token->x(), 130);
  EXPECT_DOUBLE_EQ(token->y(), 110);
  EXPECT_EQ(run("release token"), "");
  EXPECT_EQ(target.world.stage.draggedObject(), nullptr);
  EXPECT_EQ(run("move . at 0 0"), "");
  EXPECT_DOUBLE_EQ(token->x(), 130);

  // What cannot be touched is not moved onto, and the pointer stays.
  btn->setVisible(false);
  EXPECT_EQ(run("move btn"), "line 1: instance \"btn\" is not displayed");
  EXPECT_EQ(run("move nowhere at 0 1"), "line 1: no instance \"nowhere\"");
  EXPECT_DOUBLE_EQ(target.world.stage.pointer().x, 0);
}

}  // namespace
}  // namespace vr::headless
