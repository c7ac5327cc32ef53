/*
 * Runs releaseOnRules on small rule tables against a fake scene and checks both the returned count
 * of fired rules and the ordered log of what the release did. The scene answers questions from
 * maps that each test fills, and setFlag writes the same map that flag reads, so a later release
 * in a test sees what an earlier one set. Moves are logged without changing any frame or label, so
 * a test that needs the target to have advanced must edit those maps itself.
 */
#include "engine/state/drop_release.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vr::engine {
namespace {

// A scene of named clips with frames, labels in force and overlap, that logs what the
// release does to it.
class FakeScene : public DropScene {
 public:
  std::map<std::string, bool> flags;
  std::map<std::string, int> frames;
  std::map<std::string, std::string> labels;
  std::set<std::string> overlapping;
  std::vector<std::string> log;

  bool flag(std::string_view n) const override {
    auto it = flags.find(std::string(n));
    return it != flags.end() && it->second;
  }
  // A positive frame selects the comparison by frame, otherwise the label decides: {"RAnim", 1,
  // ""} looks in frames, {"RAnim", 0, "a"} in labels. A path missing from the chosen map does not
  // hold, and count is asked first because at would throw.
  bool stateHolds(const TargetState& s) const override {
    if (s.frame > 0) return frames.count(s.path) && frames.at(s.path) == s.frame;
    return labels.count(s.path) && labels.at(s.path) == s.label;
  }
  bool overlapsSlot(const std::string& hit) const override { return overlapping.count(hit) > 0; }
  void takeSlot(DropRule::SlotUse use) override { log.push_back(use == DropRule::SlotUse::Use ? "use" : "hold"); }
  void setFlag(const std::string& n) override {
    flags[n] = true;
    log.push_back("flag " + n);
  }
  void move(const TargetMove& m) override {
    // A label wins over the frame number, so a move to frame 0 with label a1 is logged as "play
    // RAnim a1".
    log.push_back(std::string(m.kind == TargetMove::Kind::Play ? "play " : "stop ") + m.path + " " +
                  (m.label.empty() ? std::to_string(m.frame) : m.label));
  }
  void compact() override { log.push_back("compact"); }
  void scheduleSolved(const DropSolved& s, const std::string& view) override {
    log.push_back("solved " + s.flag + " in " + view);
  }
};

DropRule single(std::string item, std::string view, std::string flag, std::vector<TargetState> states, std::string hit,
                TargetMove move) {
  DropRule r;
  r.items = {std::move(item)};
  r.view = std::move(view);
  r.choices.push_back({std::move(flag), {}, std::move(states), std::move(hit), std::move(move)});
  return r;
}

// Four items share four choices, so an item is not tied to a socket. For n = 2 the choice sets
// kinkhit2 and uses pinkAnim.i2 both as overlap target and as the clip to play.
DropRule coinGroup() {
  DropRule g;
  g.items = {"i13", "i14", "i15", "i16"};
  g.view = "zoom14";
  for (int n = 1; n <= 4; ++n) {
    std::string s = "pinkAnim.i" + std::to_string(n);
    g.choices.push_back({"kinkhit" + std::to_string(n), {}, {{"pinkAnim", 1, ""}}, s, {s, TargetMove::Kind::Play, 2, ""}});
  }
  g.solved = DropSolved{"kinksolved1", {"kinkhit1", "kinkhit2", "kinkhit3", "kinkhit4"}, 500,
                        {"pinkAnim", TargetMove::Kind::Play, 2, ""}};
  return g;
}

TEST(DropReleaseTest, ARuleFiresInItsViewOnItsTargetStateAndOverlap) {
  std::vector<DropRule> table = {
      single("i6", "zoom4", "i6_Hit", {{"RAnim", 1, ""}}, "RAnim.f", {"RAnim", TargetMove::Kind::Play, 2, ""}),
      single("i40", "zoom4", "i40_Hit", {{"RAnim", 0, "a"}}, "RAnim.f", {"RAnim", TargetMove::Kind::Play, 0, "a1"}),
  };
  FakeScene scene;
  scene.frames["RAnim"] = 1;
  scene.overlapping = {"RAnim.f"};
  // The lantern is refused while the target shows frame 1.
  EXPECT_EQ(releaseOnRules(table, "i40", "zoom4", scene), 0);
  // A refused release must leave no trace, not even a compaction.
  EXPECT_TRUE(scene.log.empty());
  // Wrong view, then no overlap.
  EXPECT_EQ(releaseOnRules(table, "i6", "zoom5", scene), 0);
  scene.overlapping.clear();
  EXPECT_EQ(releaseOnRules(table, "i6", "zoom4", scene), 0);
  scene.overlapping = {"RAnim.f"};
  EXPECT_EQ(releaseOnRules(table, "i6", "zoom4", scene), 1);
  EXPECT_EQ(scene.log, (std::vector<std::string>{"use", "flag i6_Hit", "play RAnim 2", "compact"}));
  // Once its flag is set the rule never fires again.
  scene.log.clear();
  EXPECT_EQ(releaseOnRules(table, "i6", "zoom4", scene), 0);
  // The lantern's state names a label and frame 0, so frame 25 plays no part in the match.
  scene.frames["RAnim"] = 25;
  scene.labels["RAnim"] = "a";
  EXPECT_EQ(releaseOnRules(table, "i40", "zoom4", scene), 1);
  EXPECT_EQ(scene.log.at(2), "play RAnim a1");
}

TEST(DropReleaseTest, SocketsAreTriedInOrderAndTheFourthCompletesTheBoard) {
  std::vector<DropRule> table = {coinGroup()};
  FakeScene scene;
  scene.frames["pinkAnim"] = 1;
  scene.overlapping = {"pinkAnim.i2", "pinkAnim.i3"};
  EXPECT_EQ(releaseOnRules(table, "i13", "zoom14", scene), 1);
  EXPECT_TRUE(scene.flag("kinkhit2"));
  EXPECT_FALSE(scene.flag("kinkhit3"));
  // The icon still covers both sockets, but kinkhit2 is set, so the second coin falls through to
  // socket 3.
  EXPECT_EQ(releaseOnRules(table, "i14", "zoom14", scene), 1);
  EXPECT_TRUE(scene.flag("kinkhit3"));
  // An occupied socket with no free one under the icon: nothing.
  EXPECT_EQ(releaseOnRules(table, "i15", "zoom14", scene), 0);
  scene.overlapping = {"pinkAnim.i1"};
  releaseOnRules(table, "i15", "zoom14", scene);
  EXPECT_FALSE(scene.flag("kinksolved1"));
  scene.overlapping = {"pinkAnim.i4"};
  scene.log.clear();
  releaseOnRules(table, "i16", "zoom14", scene);
  // The fake's scheduleSolved only logs, so this flag can be true only if the release set it
  // through setFlag.
  EXPECT_TRUE(scene.flag("kinksolved1"));
  EXPECT_EQ(scene.log.back(), "solved kinksolved1 in zoom14");
}

TEST(DropReleaseTest, AHeldSlotIsNotCompactedAndNeedsAreTested) {
  DropRule strokes;
  strokes.items = {"i10"};
  strokes.view = "zoom18";
  strokes.slot = DropRule::SlotUse::Hold;
  strokes.choices.push_back({"i10_Hit1", {"i8_Hit"}, {{"B", 2, ""}, {"B.B1", 1, ""}}, "B.B1", {"B.B1", TargetMove::Kind::Play, 2, ""}});
  strokes.choices.push_back({"i10_Hit2", {"i10_Hit1"}, {{"B", 2, ""}, {"B.B2", 1, ""}}, "B.B2", {"B.B2", TargetMove::Kind::Play, 2, ""}});
  std::vector<DropRule> table = {strokes};
  FakeScene scene;
  scene.frames = {{"B", 2}, {"B.B1", 1}, {"B.B2", 1}};
  scene.overlapping = {"B.B1", "B.B2"};
  EXPECT_EQ(releaseOnRules(table, "i10", "zoom18", scene), 0);  // the rod not yet used
  scene.flags["i8_Hit"] = true;
  // The first stroke sets i10_Hit1, which the second one needs, and both targets are overlapped.
  // The count of 1 and the single play entry show that one release takes one choice of a rule.
  EXPECT_EQ(releaseOnRules(table, "i10", "zoom18", scene), 1);
  EXPECT_EQ(scene.log, (std::vector<std::string>{"hold", "flag i10_Hit1", "play B.B1 2"}));
}

TEST(DropReleaseTest, EveryRowIsTestedWithTheIdReadOnce) {
  // Two rows for the same item and view: both are tested on one release.
  std::vector<DropRule> table = {
      single("i15", "zoom27", "i15_Hit", {{"A", 1, ""}}, "A.f", {"A", TargetMove::Kind::Stop, 2, ""}),
      single("i15", "zoom27", "i15_Hit2", {{"B", 1, ""}}, "B.f", {"B", TargetMove::Kind::Play, 2, ""}),
  };
  FakeScene scene;
  scene.frames = {{"A", 1}, {"B", 1}};
  scene.overlapping = {"A.f", "B.f"};
  // The result counts fired rules: the first row's success does not end the walk through the
  // table.
  EXPECT_EQ(releaseOnRules(table, "i15", "zoom27", scene), 2);
}

}  // namespace
}  // namespace vr::engine
