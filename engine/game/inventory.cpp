// GameMc's inventory column: the 66 slot clips that mirror the inventory model, the
// pick-up's fly-in and pop-in, removal and compaction, the tooltip and scrolling.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/game/game_mc.h"
#include "engine/game/interface_clips.h"
#include "engine/state/game_save.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/display/symbol_library.h"
#include "platform/display/tween.h"

namespace vr::engine {

// Null when the column is not in the tree; callers test for it.
DisplayObjectContainer* GameMc::container() const {
  auto c = find("mcContent.mcContainer");
  return c ? c->asContainer() : nullptr;
}

// Slots are found by name, "i1" upwards, not by depth, so `bringToTop` may reorder them freely.
// The display tree owns the clip; the pointer is only borrowed.
MovieClip* GameMc::slotClip(int k) const {
  DisplayObjectContainer* c = container();
  if (c == nullptr) return nullptr;
  auto s = c->getChildByName("i" + std::to_string(k));
  return s ? s->asClip() : nullptr;
}

// "i12" gives 12; a name without the leading "i", or without digits after it, gives 0, which is no
// slot because numbering starts at 1.
int GameMc::slotNumber(const DisplayObject& slot) const {
  const std::string& n = slot.name();
  return n.size() > 1 && n[0] == 'i' ? std::atoi(n.c_str() + 1) : 0;
}

void GameMc::applySlot(int k) {
  MovieClip* clip = slotClip(k);
  if (clip == nullptr) return;
  const Slot& s = inventory_.slot(k);
  // Both are needed: an item whose inner view was opened stays placed but has `visible` off.
  clip->setVisible(s.placed && s.visible);
  // A slot without an item has no positive frame, so it rests on frame 1.
  clip->gotoAndStop(s.frame > 0 ? s.frame : 1);
  if (auto* slot = dynamic_cast<InventorySlotMc*>(clip)) {
    slot->setStrName(s.strName);
    // The mark follows the item: the game's inner-view table says which items open a view.
    slot->setExamined(content_ != nullptr && !content_->examinedView(s.frame).empty());
  } else
    clip->vars().set("strName", Value(s.strName));
}

void GameMc::applyAllSlots() {
  for (int k = 1; k <= kSlotCount; ++k) applySlot(k);
}

void GameMc::hideinventary() {
  // Index 0 is a filler, so slot k's resting place sits at index k, where `upFun` reads it.
  posXarray_.assign(1, 0);
  posYarray_.assign(1, 0);
  const GameContent& c = *content_;
  inventory_.build(sharedobj.data, !inProgress(sharedobj.data), [&c](int n) { return c.item(n) != nullptr; });
  for (int k = 1; k <= kSlotCount; ++k) {
    applySlot(k);
    MovieClip* slot = slotClip(k);
    if (slot == nullptr) {
      // A missing clip still takes an entry; skipping it would shift the places of the slots after
      // it.
      posXarray_.push_back(0);
      posYarray_.push_back(0);
      continue;
    }
    // With its children off, the mouse events come from the slot itself.
    slot->setMouseChildren(false);
    slot->setButtonMode(true);
    listen(slot, events::kMouseDown, [this, slot](Event&) { downFun(*slot); });
    listen(slot, events::kMouseOver, [this, slot](Event&) { mouseOver(*slot); });
    listen(slot, events::kMouseOut, [this](Event&) { mouseOut(); });
    posXarray_.push_back(slot->x());
    posYarray_.push_back(slot->y());
  }
  listen(this, events::kMouseUp, [this](Event&) { upFun(); });
  listen(this, events::kMouseMove, [this](Event&) { followDrag(); });
  // A release that an input lock keeps from reaching the engine clip still ends the
  // press: the stage hears every release.
  if (Stage* s = stage()) {
    // One release can arrive through both listeners; `upFun` clears `clicked_` first, so the
    // second call does nothing. The id is kept because this listener sits on the stage and must be
    // removed when the clip leaves it.
    stageUpId_ = s->addEventListener(events::kMouseUp, [this](Event&) { upFun(); });
    stageRef_ = s->shared();
  }
  clicked_ = false;
}

void GameMc::innerWindowFunc() {
  for (const UsedUpItem& u : content_->profile.usedUp)
    if (data_->flag(u.flag)) visiblefalse(u.item);
}

void GameMc::restore() { inventory_.restore(sharedobj.data); }

void GameMc::rearrange() {
  // `lastobj_` goes along by address since it holds a slot's name, which could point at another
  // item once the column closes up.
  inventory_.rearrange(sharedobj.data, &lastobj_);
  applyAllSlots();
}

void GameMc::visiblefalse(int frame) {
  if (inventory_.visiblefalse(frame, sharedobj.data, &lastobj_)) applyAllSlots();
}

void GameMc::visibletrue(int frame) {
  if (inventory_.visibletrue(frame, sharedobj.data, &lastobj_)) applyAllSlots();
}

bool GameMc::landingClears(std::string_view flag) const {
  return std::find(landingClears_.begin(), landingClears_.end(), flag) != landingClears_.end();
}

bool GameMc::clickFunction(int frame, std::string_view flag, const std::vector<std::string>& clears) {
  int k = inventory_.reserve();
  if (k == 0) return false;
  // From here on input is off and a fly-in is counted; `land` undoes both, so every path below
  // must end in it exactly once.
  data_->enablefalse();
  ++flyIns_;
  landingClears_.insert(landingClears_.end(), clears.begin(), clears.end());
  std::shared_ptr<MovieClip> icon;
  if (library()) icon = library()->createClip("FlyingIconMc");
  MovieClip* slot = slotClip(k);
  DisplayObjectContainer* column = container();
  if (!icon || slot == nullptr || column == nullptr) {
    // No art to fly: the item lands at once.
    land(k, frame, std::string(flag), clears, {});
    return true;
  }
  icon->setName("flyingIcon");
  icon->gotoAndStop(frame);
  icon->setMouseEnabled(false);
  Point start = stage() != nullptr ? globalToLocal(stage()->pointer()) : Point{0, 0};
  icon->setPosition(start.x, start.y);
  addChild(icon);
  // The slot's place with the column at its scrolled position (`nums`), in this clip.
  DisplayObjectContainer* panel = column->parent();
  // Uses `nums_`, where scrolling will end, not the column's present y, which may still be
  // gliding. With `nums_` at -120 and a slot at y 300, the icon heads for 180.
  Point inColumn{slot->x(), nums_ + slot->y()};
  Point target = panel != nullptr ? globalToLocal(panel->localToGlobal(inColumn)) : inColumn;
  // Weak, so the callback does not keep the icon alive; `land` skips the removal if it is gone.
  std::weak_ptr<DisplayObject> weakIcon = icon;
  // Copied, because the view's text may not outlive the half second of flight.
  std::string flagName(flag);
  TweenTargets to;
  to.x = target.x;
  to.y = target.y;
  to.scaleX = 0.5;
  to.scaleY = 0.5;
  TweenSettings how;
  how.seconds = 0.5;
  how.onComplete = [this, k, frame, flagName, clears, weakIcon] { land(k, frame, flagName, clears, weakIcon); };
  tweenTo(*icon, to, how);
  return true;
}

void GameMc::land(int k, int frame, std::string flag, std::vector<std::string> clears,
                  std::weak_ptr<DisplayObject> icon) {
  // The model and record take the item before the slot is redrawn, since `applySlot` reads the
  // model.
  inventory_.land(k, frame, sharedobj.data);
  applySlot(k);
  MovieClip* slot = slotClip(k);
  // Runs once per pick-up, after the pop-in or at once without one. After the end of play it
  // lowers the count but leaves input off.
  auto popped = [this] {
    --flyIns_;
    if (!ended_) data_->enabletrue();
  };
  setFlag(flag, true);
  for (const std::string& c : clears) {
    setFlag(c, false);
    // Removes one entry only: if two pick-ups in flight both clear the same flag, the second entry
    // keeps `landingClears` true until that one lands.
    auto it = std::find(landingClears_.begin(), landingClears_.end(), c);
    if (it != landingClears_.end()) landingClears_.erase(it);
  }
  if (auto i = icon.lock()) removeChild(i.get());
  // Comes after the slot, the taken flag and the cleared flags are in the record, so the mark
  // covers them all.
  markSaved(sharedobj.data);
  if (slot != nullptr && slot->onStage()) {
    slot->setScale(0);
    TweenTargets to;
    to.scaleX = 1;
    to.scaleY = 1;
    TweenSettings how;
    how.seconds = 0.2;
    how.onComplete = popped;
    // A nonzero id means the tween will call `popped`. On 0 the scale is put back, or the slot
    // would stay shrunk to nothing, and `popped` runs directly.
    if (tweenTo(*slot, to, how) != 0) return;
    slot->setScale(1);
  }
  popped();
}

void GameMc::downFun(MovieClip& slot) {
  if (clicked_) return;
  globalMc_ = std::static_pointer_cast<MovieClip>(slot.shared());
  // Set even when no drag follows, so the release of a press on an examined item also passes
  // through `upFun` and clears it.
  clicked_ = true;
  // Drawn last in the column, the slot stays above its neighbours while dragged.
  if (DisplayObjectContainer* c = container()) c->bringToTop(&slot);
  int k = slotNumber(slot);
  if (k < 1 || k > kSlotCount) return;
  std::string view = content_->examinedView(inventory_.slot(k).frame);
  if (!view.empty()) {
    // True when the label does not begin with "iner": "iner3" gives 0 and is refused, "room2"
    // passes. One inner view thus cannot open over another and overwrite `lastFrame_`.
    if (currentLabel().rfind("iner", 0) != 0 && hasLabel(view)) {
      lastFrame_ = currentLabel();
      inventory_.setVisible(k, false);
      applySlot(k);
      lastobj_ = slot.name();
      gotoAndStop(view);
    }
    // An item with an inner view is not dragged, even when the view could not open.
    return;
  }
  slot.startDrag();
}

void GameMc::mouseOver(MovieClip& slot) {
  auto tip = childClip("text_mc");
  if (!tip) return;
  tip->setVisible(true);
  // The name shows in the player's language (the frame of that label).
  const std::string lang = language();
  if (tip->hasLabel(lang))
    tip->gotoAndStop(lang);
  else
    tip->gotoAndStop(data_->langvar);
  if (auto e = tip->childClip("e")) e->gotoAndStop(slot.currentFrame());
  placeTip(*tip, slot, clicked_ ? ItemTipPlace::Above : ItemTipPlace::Beside);
}

void GameMc::placeTip(MovieClip& tip, const DisplayObject& item, ItemTipPlace first) {
  Rect box = tip.getBounds(this);
  if (box.empty()) return;
  // The inner view's close controls: the navigation rows that leave the inner view.
  std::vector<Rect> keepClear;
  for (const NavRow& row : content_->profile.navigation)
    if (row.action == NavAction::CloseInner || row.action == NavAction::ReturnLast)
      for (const std::string& name : row.names)
        if (auto control = getChildByName(name); control && control->displayed()) keepClear.push_back(control->getBounds(this));
  Rect stageBox{0, 0, static_cast<double>(Stage::kWidth), static_cast<double>(Stage::kHeight)};
  Rect to = placeItemTip(item.getBounds(this), box.w, box.h, stageBox, keepClear, first);
  // Moves by the difference, as the clip's origin need not be its box's corner: tip x 100, box x
  // 90 and target 200 give 210.
  tip.setPosition(tip.x() + to.x - box.x, tip.y() + to.y - box.y);
}

void GameMc::followDrag() {
  auto slot = globalMc_.lock();
  auto tip = childClip("text_mc");
  // A hidden label stays where it is; only a press in progress moves it.
  if (clicked_ && slot && tip && tip->visible()) placeTip(*tip, *slot, ItemTipPlace::Above);
}

void GameMc::mouseOut() {
  if (auto tip = childClip("text_mc")) tip->setVisible(false);
}

void GameMc::update(double ratio) {
  DisplayObjectContainer* c = container();
  if (c == nullptr) return;
  double d = c->height() - 410;
  if (d < 0) d = 0;
  // Stored before the glide ends, so a pick-up meanwhile aims at the final place. A column 1000
  // high at ratio 0.5 gives d 590 and `nums_` -295; one of 410 or less does not scroll.
  nums_ = -std::round(d * ratio);
  TweenTargets to;
  to.y = nums_;
  TweenSettings how;
  how.seconds = 0.5;
  how.ease = Ease::ExpoOut;
  tweenTo(*c, to, how);
}

}  // namespace vr::engine
