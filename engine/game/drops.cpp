// GameMc's release of a dragged slot (`upFun`) against the game's use-item table.
#include "engine/game/game_mc.h"
#include "engine/state/drop_release.h"
#include "platform/display/runtime.h"

namespace vr::engine {

class GameMc::Drops final : public DropScene {
 public:
  Drops(GameMc& engine, MovieClip& slot, int k) : e_(engine), slot_(slot), k_(k) {}

  bool flag(std::string_view name) const override { return e_.data_->flag(name); }

  bool stateHolds(const TargetState& s) const override {
    auto clip = e_.findClip(s.path);
    if (!clip) return false;
    if (s.frame > 0) return clip->currentFrame() == s.frame;
    return clip->currentLabel() == s.label;
  }

  bool overlapsSlot(const std::string& hitPath) const override {
    auto hit = e_.find(hitPath);
    return hit && hit->onStage() && hit->hitTestObject(slot_);
  }

  void takeSlot(DropRule::SlotUse use) override {
    if (use == DropRule::SlotUse::Use)
      e_.inventory_.release(k_);
    else
      e_.inventory_.hold(k_, e_.sharedobj.data);
    e_.applySlot(k_);
  }

  void setFlag(const std::string& name) override { e_.setFlag(name); }

  void move(const TargetMove& m) override { moveClip(e_, m); }

  void compact() override { e_.rearrange(); }

  void scheduleSolved(const DropSolved& s, const std::string& view) override {
    // The board moves later only while the very board of this view is still shown.
    auto board = e_.findClip(s.move.path);
    if (!board) return;
    GameMc* engine = &e_;
    TargetMove m = s.move;
    std::string label = view;
    std::weak_ptr<MovieClip> weak = board;
    board->setTimeout(s.delayMs, [engine, m, label, weak] {
      if (weak.expired() || engine->currentLabel() != label) return;
      moveClip(*engine, m);
    });
  }

  static void moveClip(GameMc& engine, const TargetMove& m) {
    auto clip = engine.findClip(m.path);
    if (!clip) return;
    bool play = m.kind == TargetMove::Kind::Play;
    if (m.frame > 0) {
      if (play)
        clip->gotoAndPlay(m.frame);
      else
        clip->gotoAndStop(m.frame);
    } else if (play) {
      clip->gotoAndPlay(m.label);
    } else {
      clip->gotoAndStop(m.label);
    }
  }

 private:
  GameMc& e_;
  MovieClip& slot_;
  int k_;
};

void GameMc::upFun() {
  if (!clicked_) return;
  clicked_ = false;
  auto slot = globalMc_.lock();
  if (!slot) return;
  slot->stopDrag();
  int k = slotNumber(*slot);
  if (k < 1 || k > kSlotCount) return;
  // Read once: a row that fires and closes up the column changes neither.
  const std::string id = inventory_.slot(k).strName;
  const std::string view = currentLabel();
  // A release while input is locked (an animation began during the drag) ends the
  // drag and puts the icon back, but uses nothing.
  if (inputEnabled() && inventory_.slot(k).placed) {
    Drops scene(*this, *slot, k);
    releaseOnRules(content_->profile.dropRules, id, view, scene);
  }
  if (static_cast<std::size_t>(k) < posXarray_.size()) slot->setPosition(posXarray_[k], posYarray_[k]);
}

}  // namespace vr::engine
