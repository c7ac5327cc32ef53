// The open hints of the shipped games, as they are played: in every view, with no
// progress, with every flag set and at each step of the way out, each hint's open
// bubble covers nothing of its view that acts (a way to a view, a tap part, a wheel, a
// pick-up, the down arrow, the close cross, another hint's bulb) nor a use-item rule's
// hit part, and stays on the stage's view and play-bar readouts; and it holds its text
// at the text's own size in every language.
#include <nlohmann/json.hpp>

#include <set>

#include "engine/content/navigation_table.h"
#include "fixture_test_base.h"
#include "platform/display/vector_shape.h"
#include "platform/graphics/canvas.h"
#include "platform/text/languages.h"
#include "shipped_games.h"

namespace vr::engine::testing {
namespace {

class HintBubblesTest : public FixtureTest, public ::testing::WithParamInterface<int> {
 protected:
  const ShippedGame& game() const { return *shippedGame(GetParam()); }

  // Play, past the instructions, to the first view.
  static void start(FixtureGame& g) {
    g.handOver();
    ASSERT_TRUE(g.tap("playbtn"));
    ASSERT_TRUE(g.tap("backbtn"));
    g.wait(10);
  }

  // The flags of the exit doors: set, the door would end play.
  std::set<std::string> exitFlags() const {
    std::set<std::string> out;
    auto body = nlohmann::json::parse(game().body());
    const auto& symbols = body["symbols"];
    for (const auto& [name, s] : symbols.items())
      for (const auto& c : s.value("children", nlohmann::json::array())) {
        auto placed = symbols.find(c.value("symbol", std::string()));
        if (placed != symbols.end() && placed->value("class", std::string()) == "ExitDoorMc" && c.contains("params"))
          out.insert(c["params"].value("flag", std::string()));
      }
    return out;
  }

  // The name of what a tap at `o` would make act, or "" for nothing.
  std::string acts(GameMc& e, DisplayObject* o) const {
    for (; o != nullptr && o != &e; o = o->parent()) {
      const std::string& n = o->name();
      if (o->buttonMode() || o->hasEventListener(events::kClick) || o->hasEventListener(events::kMouseDown) ||
          (!n.empty() && findNavRow(e.content().profile.navigation, n) != nullptr))
        return n.empty() ? std::string("an unnamed clip") : n;
    }
    return {};
  }

  // Opens every hint of the shown view and checks what each open bubble covers.
  void checkView(FixtureGame& g, const std::string& state) {
    GameMc& e = g.engine();
    const ViewEntry* view = e.content().view(g.label());
    if (view == nullptr || view->hints.empty()) return;
    const std::string where = view->label + " (" + state + ")";
    struct Open {
      std::string hint;
      MovieClip* clip;
      Rect bulb, bubble;
    };
    std::vector<Open> open;
    for (const HintRule& h : view->hints) {
      MovieClip* clip = e.childClip(h.hint).get();
      ASSERT_NE(clip, nullptr) << where << ": no " << h.hint;
      clip->setVisible(true);
      clip->gotoAndStop(1);
      std::set<DisplayObject*> closed;
      for (const DisplayObjectPtr& c : clip->children()) closed.insert(c.get());
      Open o{h.hint, clip, clip->getBounds(), {}};
      clip->gotoAndStop(2);
      // The bubble: what the open frame adds to the bulb.
      for (const DisplayObjectPtr& c : clip->children())
        if (!closed.count(c.get())) o.bubble = o.bubble.united(c->getBounds());
      ASSERT_FALSE(o.bubble.empty()) << where << ": " << h.hint << " opens on nothing";
      open.push_back(o);
    }
    // What lies beneath the bubbles, with every hint out of the way.
    for (const Open& o : open) o.clip->setVisible(false);
    for (const Open& o : open) {
      const Rect& b = o.bubble;
      const bool inView = b.x >= 0 && b.right() <= 700 && b.bottom() <= 480 && (b.y >= 45 || (b.y >= 0 && b.right() <= 510));
      EXPECT_TRUE(inView) << where << ": the bubble of " << o.hint << " leaves the view";
      for (const Open& other : open) {
        EXPECT_FALSE(other.bulb.intersects(b)) << where << ": the bubble of " << o.hint << " covers the bulb of " << other.hint;
        if (&other != &o) {
          EXPECT_FALSE(other.bubble.intersects(b)) << where << ": two bubbles overlap";
        }
      }
      for (const DropRule& rule : e.content().profile.dropRules) {
        if (rule.view != view->label) continue;
        for (const DropChoice& c : rule.choices) {
          DisplayObject* hit = g.at(c.hit);
          if (hit != nullptr && hit->displayed()) {
            EXPECT_FALSE(hit->getBounds().intersects(b)) << where << ": the bubble of " << o.hint << " covers the hit part "
                                                         << c.hit;
          }
        }
      }
      std::string covered;
      for (double y = b.y; y <= b.bottom() && covered.empty(); y += 6)
        for (double x = b.x; x <= b.right() && covered.empty(); x += 6) covered = acts(e, g.stage().targetAt({x, y}));
      EXPECT_EQ(covered, "") << where << ": the bubble of " << o.hint << " covers it";
    }
    for (const Open& o : open) {
      o.clip->gotoAndStop(1);
      o.clip->setVisible(false);
    }
  }
};

TEST_P(HintBubblesTest, NoOpenHintCoversWhatActsInItsView) {
  TestHost h(GetParam());
  FixtureGame g(h, game().body());
  start(g);
  // Along the way out, in the view each step leaves.
  for (const Step& s : game().walkthrough()) {
    ASSERT_TRUE(s.run(g)) << s.name;
    checkView(g, "after: " + s.name);
  }
  // Every view with no progress, then with every flag but the exit doors'.
  g.load();
  start(g);
  GameMc& e = g.engine();
  const std::set<std::string> exits = exitFlags();
  ASSERT_FALSE(exits.empty());
  for (bool all : {false, true}) {
    if (all)
      for (const FlagEntry& f : e.content().flags)
        if (!exits.count(f.name)) e.setFlag(f.name);
    for (const ViewEntry& v : e.content().views) {
      e.gotoAndStop(v.label);
      g.wait(60);
      // A view that leads on at once is checked where it leads.
      if (g.label() != v.label) continue;
      checkView(g, all ? "every flag set" : "no progress");
    }
  }
}

// Each open bubble holds its hint's text at the text's own size in all 20 languages,
// each laid out in its own language.
TEST_P(HintBubblesTest, EveryOpenHintHoldsItsTextAtItsSizeInEveryLanguage) {
  TestHost h(GetParam());
  FixtureGame g(h, game().body());
  start(g);
  GameMc& e = g.engine();
  Canvas canvas(8, 8);
  int texts = 0;
  for (const ViewEntry& v : e.content().views) {
    if (v.hints.empty()) continue;
    e.gotoAndStop(v.label);
    for (const HintRule& rule : v.hints) {
      auto hint = e.childClip(rule.hint);
      ASSERT_TRUE(hint) << v.label << ": " << rule.hint;
      hint->gotoAndStop(2);
      auto txt = hint->childClip("txt");
      ASSERT_TRUE(txt && txt->totalFrames() == kLanguageCount) << v.label << ": " << rule.hint;
      for (int k = 1; k <= kLanguageCount; ++k) {
        txt->gotoAndStop(k);
        for (const DisplayObjectPtr& c : txt->children())
          if (auto* shape = dynamic_cast<VectorShape*>(c.get()))
            for (const Shape& t : shape->art().shapes) {
              if (t.kind != Shape::Kind::Text) continue;
              ++texts;
              EXPECT_EQ(t.text.language, std::string(LanguageArray[static_cast<std::size_t>(k)])) << v.label;
              EXPECT_GE(canvas.textFit(t.text, t.box), 0.999)
                  << v.label << ": " << rule.hint << " in " << LanguageArray[static_cast<std::size_t>(k)] << " is made smaller";
            }
      }
    }
  }
  EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, HintBubblesTest, ::testing::ValuesIn(shippedGameNumbers()),
                         [](const ::testing::TestParamInfo<int>& p) { return "Game" + std::to_string(p.param); });

}  // namespace
}  // namespace vr::engine::testing
