// GameMc during play: start of play, the view frames and their hints, the click
// dispatcher, the clock, pause, sound, mute and the end of play.
#include <cstdlib>

#include "engine/game/engine_services.h"
#include "engine/game/game_mc.h"
#include "engine/game/game_root.h"
#include "engine/state/game_save.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/sound/sound_player.h"

namespace vr::engine {
namespace {
constexpr int kNoSound = 0, kSoundBefore = 1, kSoundAfter = 2;
}

// Notes the object and listener id so that dropListeners can take the listener off again. A null
// object is passed over, so a child that was not found may be handed in.
void GameMc::listen(DisplayObject* obj, std::string_view type, Listener fn) {
  if (obj == nullptr) return;
  ListenerId id = obj->addEventListener(type, std::move(fn));
  listeners_.push_back({obj->shared(), id});
}

// Objects already gone fail to lock and are skipped. The stage's listener is kept apart from the
// list; an id of 0 means there is none, so a second call does nothing.
void GameMc::dropListeners() {
  for (Armed& a : listeners_)
    if (auto o = a.object.lock()) o->removeEventListener(a.id);
  listeners_.clear();
  if (auto s = stageRef_.lock(); s && stageUpId_ != 0) s->removeEventListener(stageUpId_);
  stageUpId_ = 0;
  stageRef_.reset();
}

void GameMc::startgame() {
  const EngineProfile& p = content_->profile;
  if (!p.hideTipOnSetup)
    if (auto tip = childClip("text_mc")) tip->setVisible(false);
  if (p.clearBackFrameOnStart) backFrame_.clear();
  lastFrame_.clear();
  lastobj_.clear();
  GameHost* h = host();
  // Despite its name, `effectsoundoff()` is true while effects are on, so frame 2 of the button
  // means sound on. Without a host the button stands on frame 1.
  if (auto mute = childClip("btnMute")) mute->gotoAndStop(h != nullptr && !h->effectsoundoff() ? 2 : 1);
  inventaryitemcount_ = kSlotCount;
  ended_ = false;
  // Listeners of an earlier start go first; otherwise interaction would add a second one to the
  // mute button, and one click would toggle it twice.
  dropListeners();
  interaction();
  hideinventary();
  innerWindowFunc();
  listen(this, events::kClick, [this](Event& e) { zoomFun(e); });
  gotoAndStop(data_->currentlabel);
}

void GameMc::interaction() {
  // A clock left from an earlier start is cleared first, or the time would advance twice a second.
  if (clockId_ != 0 && runtime() != nullptr) runtime()->clearInterval(clockId_);
  clockId_ = setInterval(1000, [this] { timerfun(); });
  if (!inProgress(sharedobj.data))
    if (auto t = childText("timeText")) t->setText("0:0");
  if (auto mute = childClip("btnMute")) {
    mute->setButtonMode(true);
    listen(mute.get(), events::kClick, [this](Event&) { soundActions(); });
  }
  if (auto pause = childClip("pausebut")) {
    pause->setButtonMode(true);
    listen(pause.get(), events::kMouseDown, [this](Event&) { pauseGame(); });
  }
}

void GameMc::timerfun() {
  // A tick while paused changes nothing, so paused time is not counted.
  if (pausevar_) return;
  data_->timeCount += 1;
  sharedobj.data.set(kTimeKey, Value(data_->timeCount));
  if (content_->profile.savedOnTick) markSaved(sharedobj.data);
  if (auto t = childText("timeText")) t->setText(clockText(data_->timeCount));
}

void GameMc::pauseGame() {
  pausevar_ = true;
  if (auto panel = childClip("pauseMc")) panel->gotoAndStop(2);
  enginePlayer().stopAll();
}

void GameMc::soundreset() {
  auto panel = childClip("pauseMc");
  // With `sount_` set and the panel away from frame 1, as pauseGame leaves it, play stays paused.
  // With `sount_` unset, or no panel, the pause ends.
  if (sount_ && panel && panel->currentFrame() != 1) return;
  pausevar_ = false;
}

void GameMc::playsound(std::string_view name) {
  GameHost* h = host();
  if (h == nullptr || !h->effectsoundoff() || !content_) return;
  const EngineProfile& p = content_->profile;
  double volume = p.volumeFromData ? data_->volumse : p.effectVolume;
  // The game number is part of the sound's name: "arrowsnd" in game 7 plays "arrowsnd_7".
  enginePlayer().play(std::string(name) + "_" + std::to_string(p.game), volume);
}

void GameMc::soundActions() {
  if (auto mute = childClip("btnMute")) mute->gotoAndStop(mute->currentFrame() == 1 ? 2 : 1);
  if (GameHost* h = host()) h->mutefun();
}

void GameMc::removel() {
  enginePlayer().stopAll();
  if (clockId_ != 0 && runtime() != nullptr) runtime()->clearInterval(clockId_);
  clockId_ = 0;
  dropListeners();
  clicked_ = false;
}

// ---- views ----

void GameMc::viewFrame(std::size_t index) {
  const ViewEntry& view = content_->views[index];
  // Input is on in every view entered, unless a pick-up is still flying in (a clip
  // that locked input and was left mid-animation gives it back here at the latest).
  if (!flyInActive() && !ended_) setInputEnabled(true);
  ViewRecords records = view.records;
  // By kind, an inner view records nothing, the first room its label alone, and other views
  // everything. A label alone neither marks the record saved nor changes where Back leads.
  if (records == ViewRecords::ByKind)
    records = view.kind == ViewKind::Inner                   ? ViewRecords::None
              : view.label == content_->profile.firstRoom ? ViewRecords::Label
                                                          : ViewRecords::All;
  if (records == ViewRecords::All || records == ViewRecords::Label) {
    data_->currentlabel = view.label;
    sharedobj.data.set(kLabelKey, Value(view.label));
  }
  if (records == ViewRecords::All) markSaved(sharedobj.data);
  if (records == ViewRecords::All || records == ViewRecords::Back) backFrame_ = view.back;
  // Entry flags are set before the hints, whose conditions read the flags.
  for (const std::string& f : view.entryFlags) setFlag(f);
  setupHints(view);
}

void GameMc::setupHints(const ViewEntry& view) {
  for (const HintRule& rule : view.hints) {
    auto hint = childClip(rule.hint);
    if (!hint) continue;
    hint->setVisible(rule.show.holds([this](std::string_view f) { return data_->flag(f); }));
    hint->gotoAndStop(1);
    hint->setButtonMode(true);
    MovieClip* raw = hint.get();
    // The same hint may be set up again on a later entry, so the old click listener goes first;
    // two of them would turn the hint over and back in one click.
    hint->removeEventListeners(events::kClick);
    hint->addEventListener(events::kClick, [this, raw](Event&) { roll1fun1(*raw); });
  }
}

void GameMc::roll1fun1(MovieClip& hint) {
  const std::string& name = hint.name();
  // The number starts at the fifth character: "hint12" gives 12, and a name of four characters or
  // fewer gives 0.
  data_->hintnum = name.size() > 4 ? std::atoi(name.c_str() + 4) : 0;
  hint.gotoAndStop(hint.currentFrame() == 1 ? 2 : 1);
  if (auto txt = hint.childClip("txt")) txt->gotoAndStop(language());
}

void GameMc::hideHint(std::string_view name) {
  if (auto hint = childClip(name)) hint->setVisible(false);
}

void GameMc::showView(std::string_view label) {
  if (label.empty() || !hasLabel(label)) return;
  gotoAndStop(label);
}

void GameMc::go(std::string_view label, int sound) {
  if (label.empty() || !hasLabel(label)) return;
  if (sound == kSoundBefore) playsound("arrowsnd");
  gotoAndStop(label);
  if (sound == kSoundAfter) playsound("arrowsnd");
}

void GameMc::zoomFun(Event& e) {
  if (e.target == nullptr || !content_) return;
  const std::string name = e.target->name();
  const NavRow* row = findNavRow(content_->profile.navigation, name);
  if (row == nullptr) return;
  int sound = row->sound == NavSound::Before ? kSoundBefore : row->sound == NavSound::After ? kSoundAfter : kNoSound;
  switch (row->action) {
    case NavAction::Back:
      go(backFrame_, sound);
      break;
    case NavAction::CloseInner:
      closeInner();
      break;
    case NavAction::ReturnLast:
      go(lastFrame_, sound);
      break;
    case NavAction::Show:
      go(navTarget(*row, name), sound);
      break;
    case NavAction::Nothing:
      break;
  }
}

void GameMc::closeInner() {
  // The first character is dropped and the rest read as a slot number, so "s3" gives 3. An empty
  // name gives 0, which skips the slot steps below.
  int k = lastobj_.size() > 1 ? std::atoi(lastobj_.c_str() + 1) : 0;
  if (k >= 1 && k <= kSlotCount) {
    if (inventory_.slot(k).placed) inventory_.setVisible(k, true);
    applySlot(k);
  }
  playsound("arrowsnd");
  if (k >= 1 && k <= kSlotCount) {
    // The slot's frame doubles as its item number, which is matched against the used-up rows whose
    // flag is set; the first match is enough.
    int item = inventory_.slot(k).frame;
    for (const UsedUpItem& u : content_->profile.usedUp)
      if (u.item == item && data_->flag(u.flag)) {
        visiblefalse(item);
        break;
      }
  }
  go(lastFrame_, kNoSound);
}

// ---- end of play ----

void GameMc::endOfPlay() {
  if (ended_) return;
  // Set before the wait, so a second call does nothing and viewFrame no longer turns input on.
  ended_ = true;
  removel();
  // The record keeps what was played (the exit door's flag with it) until the end
  // screen records the completion: leaving in the wait loses nothing, and the next
  // Continue ends the game again.
  setTimeout(content_->profile.exitDoorDelayMs, [this] {
    // viewFrame leaves input alone once `ended_` is set, so it is turned on here for the end
    // screen.
    setInputEnabled(true);
    gotoAndStop("cong");
  });
}

}  // namespace vr::engine
