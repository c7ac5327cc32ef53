// GameMc: content, hand-over, save holder and the screens around play (start,
// instructions, set-up, end).
#include "engine/game/game_mc.h"

#include "engine/content/content_reader.h"
#include "engine/game/engine_services.h"
#include "engine/game/game_root.h"
#include "engine/game/interface_clips.h"
#include "engine/state/game_save.h"
#include "platform/display/runtime.h"
#include "platform/display/scrollbar.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/sound/sound_player.h"
#include "platform/text/languages.h"

namespace vr::engine {

GameMc* engineOf(const DisplayObject& obj) {
  for (DisplayObjectContainer* p = obj.parent(); p != nullptr; p = p->parent())
    if (auto* e = dynamic_cast<GameMc*>(p)) return e;
  return nullptr;
}

GameMc::GameMc() = default;

GameMc::~GameMc() {
  if (auto s = stageRef_.lock(); s && stageUpId_ != 0) s->removeEventListener(stageUpId_);
}

void GameMc::onRemovedFromStage() {
  if (auto s = stageRef_.lock(); s && stageUpId_ != 0) s->removeEventListener(stageUpId_);
  stageUpId_ = 0;
  stageRef_.reset();
  clicked_ = false;
}

void GameMc::init() {
  ContentReadResult read = readContent(params().get("content"));
  if (!read.ok()) {
    contentErrors_ = std::move(read.errors);
    addFrameScript(1, [this] { stop(); });
    return;
  }
  content_ = std::make_unique<GameContent>(std::move(read.content));
  data_ = std::make_unique<GameData>(*content_);
  const ScreenFrames& s = content_->profile.screens;
  addFrameScript(s.start, [this] { startFrame(); });
  addFrameScript(s.inst, [this] { instFrame(); });
  addFrameScript(s.game, [this] { setupFrame(); });
  addFrameScript(s.cong, [this] { congFrame(); });
  for (std::size_t i = 0; i < content_->views.size(); ++i) {
    int frame = labelFrame(content_->views[i].label);
    if (frame == 0) frame = content_->views[i].frame;
    addFrameScript(frame, [this, i] { viewFrame(i); });
  }
}

GameRootMc* GameMc::root() const { return dynamic_cast<GameRootMc*>(parent()); }

GameHost* GameMc::host() const {
  GameRootMc* r = root();
  return r != nullptr ? r->parentContainer : nullptr;
}

std::string GameMc::language() const {
  GameRootMc* r = root();
  return r != nullptr ? r->languge : std::string("english");
}

void GameMc::setInputEnabled(bool on) {
  setMouseEnabled(on);
  setMouseChildren(on);
}

void GameMc::setFlag(std::string_view name, bool value) { writeFlag(*data_, sharedobj.data, name, value); }

// ---- hand-over and records ----

void GameMc::call() {
  if (!content_) return;
  GameRootMc* r = root();
  if (r == nullptr) return;
  const EngineProfile& p = content_->profile;
  const bool onStart = currentLabel() == "start";
  if (!onStart && !p.callOnAnyView) return;
  sharedobj.data = r->bbj;
  std::shared_ptr<MovieClip> continuebtn;
  if (onStart) {
    // The start screen was built before the hand-over told the language: its texts
    // show it now.
    for (const DisplayObjectPtr& c : children())
      if (dynamic_cast<LanguageTextMc*>(c.get()) != nullptr || dynamic_cast<RateButtonMc*>(c.get()) != nullptr)
        c->asClip()->gotoAndStop(r->languge);
    continuebtn = childClip("continuebtn");
  }
  if (!inProgress(sharedobj.data)) {
    data_->resets();
    // Nothing to continue: the engine keeps a record of its own until Play files one.
    if (!p.callKeepsRecord) sharedobj.data = Value::newObject();
    if (continuebtn) continuebtn->setVisible(false);
    return;
  }
  sharedfun(sharedobj.data, *data_);
  if (continuebtn) {
    continuebtn->setVisible(true);
    continuebtn->setButtonMode(true);
    continuebtn->removeEventListeners(events::kClick);
    continuebtn->addEventListener(events::kClick, [this](Event&) { continuefun(); });
  }
}

void GameMc::clean() {
  sharedobj.data = Value::newObject();
  if (GameHost* h = host()) h->storeData1(sharedobj.data);
}

// ---- screens ----

void GameMc::startFrame() {
  data_->stageIns = this;
  sount_ = false;
  pausevar_ = false;
  sharedobj = SaveHolder{};
  stop();
  const EngineProfile& p = content_->profile;
  if (auto continuebtn = childClip("continuebtn")) {
    continuebtn->setVisible(false);
    if (p.startButtonsHandCursor) continuebtn->setButtonMode(true);
    if (p.armContinueOnStart) continuebtn->addEventListener(events::kClick, [this](Event&) { continuefun(); });
  }
  if (auto playbtn = childClip("playbtn")) {
    if (p.startButtonsHandCursor) playbtn->setButtonMode(true);
    playbtn->addEventListener(events::kClick, [this](Event&) { playfn1(); });
  }
  data_->resets();
  // A fresh start screen never keeps input off (a game left in a locked stretch).
  setInputEnabled(true);
}

void GameMc::playfn1() {
  if (inProgress(sharedobj.data)) {
    auto popup = childClip("sharedPopup");
    if (!popup) return;
    popup->setVisible(true);
    const std::string lang = language();
    for (const char* name : {"lang1", "btnContinue", "btnPlay"})
      if (auto c = popup->childClip(name)) c->gotoAndStop(lang);
    return;
  }
  data_->resets();
  clean();
  gotoAndStop("inst");
}

void GameMc::continuefun() { gotoAndStop("game"); }

void GameMc::instFrame() {
  stop();
  if (auto backbtn = childClip("backbtn")) {
    backbtn->setButtonMode(true);
    backbtn->addEventListener(events::kClick, [this](Event&) { backfn(); });
  }
}

void GameMc::backfn() { gotoAndStop("game"); }

void GameMc::setupFrame() {
  sount_ = true;
  stop();
  data_->stageIns = this;
  if (content_->profile.hideTipOnSetup)
    if (auto tip = childClip("text_mc")) tip->setVisible(false);
  nums_ = 0;
  if (auto bar = childAs<Scrollbar>("mcScrollbar")) {
    bar->setRatio(0);
    bar->setOnScroll([this](double r) { update(r); });
  }
  if (auto c = container()) c->setY(0);
  posXarray_.assign(1, 0);
  posYarray_.assign(1, 0);
  setTimeout(5, [this] { startgame(); });
  updateCoins();
}

void GameMc::updateCoins() {
  GameHost* h = host();
  if (auto t = childText("txtCoins"); t && h) t->setText(std::to_string(h->totalCoins()));
}

void GameMc::congFrame() {
  stop();
  if (auto score = childText("score")) score->setText(std::to_string(scoreFor(data_->timeCount)));
  layOutScore();
  enginePlayer().stopAll();
  data_->resets();
  // Completion and the emptied record reach the host's file together: the record the
  // host holds is emptied in place before the host is told of the completion (which
  // writes the file); the new empty record follows.
  if (sharedobj.data.isObject()) sharedobj.data.object().clear();
  if (auto again = childClip("playagnbtn")) {
    again->setButtonMode(true);
    again->addEventListener(events::kClick, [this](Event&) { playagnfn(); });
  }
  sount_ = false;
  ended_ = false;
  setInputEnabled(true);
  GameHost* h = host();
  if (h != nullptr) {
    h->checkRFun();
    h->shared_object(gameNumber());
  }
  clean();
  if (auto menu = childClip("MainMeneumc")) {
    menu->setButtonMode(true);
    menu->addEventListener(events::kClick, [this](Event&) { ff(); });
  }
}

// The score's label comes first as the language reads: the package lays the label
// and its number out left to right in two boxes of one width, the label's text at the
// right of its box and the number at the left of its; a right-to-left language has the
// two boxes swapped, the label starting at the left of its box and the number (digits
// read left to right in every language) at the right of its, so each still faces the
// other across the middle.
void GameMc::layOutScore() {
  const Language* l = findLanguage(language());
  if (l == nullptr || !l->rightToLeft) return;
  DisplayObjectPtr label = getChildByName("scoreLabel"), number = getChildByName("score");
  if (!label || !number) return;
  double labelX = label->x();
  label->setX(number->x());
  number->setX(labelX);
  if (auto score = childText("score")) {
    TextSpec style = score->textStyle();
    style.align = TextAlign::Right;
    score->setSpec(style);
  }
}

void GameMc::playagnfn() {
  data_->resets();
  clean();
  gotoAndStop("start");
}

void GameMc::ff() {
  if (GameHost* h = host()) h->MainMenu();
}

}  // namespace vr::engine
