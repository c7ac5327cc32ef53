/*
 * Arms small clips through frame scripts: an `init` registers code for a frame, and that code
 * typically stops the playhead, finds a button child by name and gives it a click handler.
 * Handlers find the engine or the host by climbing the parents at click time, so they see the
 * hand-over as it stands then. Where the child, engine or host is absent, the step is skipped. The
 * store and social clips go to the browser service instead.
 */
#include "engine/game/interface_clips.h"

#include "engine/game/engine_services.h"
#include "engine/game/game_mc.h"
#include "engine/game/game_root.h"
#include "platform/browser/browser.h"

namespace vr::engine {
namespace {

// The nearest engine above wins; a clip placed beside the engine rather than inside it has none,
// and reaches it through the root's own child lookup.
GameMc* engineFor(const DisplayObject& obj) {
  if (GameMc* e = engineOf(obj)) return e;
  GameRootMc* r = rootOf(obj);
  return r != nullptr ? r->engine() : nullptr;
}

// Null until `getAccess` has stored the host, so callers test the result.
GameHost* hostFor(const DisplayObject& obj) {
  GameRootMc* r = rootOf(obj);
  return r != nullptr ? r->parentContainer : nullptr;
}

void openPage(const std::string& url) {
  if (Browser* b = engineServices().browser) b->open(url);
}

}  // namespace

// The climb starts at the parent, so a root passed in is not its own answer.
GameRootMc* rootOf(const DisplayObject& obj) {
  for (DisplayObjectContainer* p = obj.parent(); p != nullptr; p = p->parent())
    if (auto* r = dynamic_cast<GameRootMc*>(p)) return r;
  return nullptr;
}

void InventorySlotMc::init() {
  addFrameScript(1, [this] { stop(); });
  // Stopped here too, so the slot stands still even before its frame 1 script has run.
  stop();
}

// The only writer of the id, so the member and its mirror change together.
void InventorySlotMc::setStrName(std::string id) {
  strName_ = std::move(id);
  vars().set("strName", Value(strName_));
}

void InventorySlotMc::setExamined(bool examined) {
  if (auto mark = getChildByName("examineMark")) mark->setVisible(examined);
}

void ContinuePopupMc::init() {
  addFrameScript(1, [this] {
    stop();
    setVisible(false);
    if (auto play = childClip("btnPlay")) {
      play->setButtonMode(true);
      play->addEventListener(events::kClick, [this](Event&) {
        if (GameMc* e = engineFor(*this)) {
          // Flags and record are both emptied before the frame changes, because the inventory is
          // later filled from that record; a leftover one would carry old items into the new game.
          e->data().resets();
          e->clean();
          e->gotoAndStop("inst");
        }
      });
    }
    if (auto cont = childClip("btnContinue")) {
      cont->setButtonMode(true);
      cont->addEventListener(events::kClick, [this](Event&) {
        // Nothing is cleared here: the record taken at the hand-over has to survive into the
        // set-up frame.
        if (GameMc* e = engineFor(*this)) e->gotoAndStop("game");
      });
    }
  });
}

void ItemTipMc::init() {
  setMouseEnabled(false);
  setMouseChildren(false);
  addFrameScript(1, [this] {
    stop();
    // The content check comes before `data()`, which dereferences a pointer that stays null when
    // the content could not be read.
    if (GameMc* e = engineFor(*this); e != nullptr && e->contentLoaded()) gotoAndStop(e->data().langvar);
  });
}

void PausePanelMc::init() {
  addFrameScript(1, [this] { stop(); });
  if (totalFrames() < 2) return;
  addFrameScript(2, [this] {
    stop();
    auto mc = childClip("MC");
    if (!mc) return;
    mc->setButtonMode(true);
    // A raw pointer, because a shared one held by the clip's own listener would keep the clip
    // alive.
    MovieClip* raw = mc.get();
    mc->addEventListener(events::kClick, [this, raw](Event&) {
      // Frame 2's script adds a listener whenever it runs, so this one goes first; otherwise a
      // later resume on the same clip would call `soundreset` twice.
      raw->removeEventListeners(events::kClick);
      gotoAndStop(1);
      if (GameMc* e = engineFor(*this)) e->soundreset();
    });
  });
}

void LanguageButtonMc::init() {
  addFrameScript(1, [this] {
    if (auto b = childClip("lan_btn")) {
      b->setButtonMode(true);
      b->addEventListener(events::kClick, [this](Event&) {
        if (GameHost* h = hostFor(*this)) h->main_langfun();
      });
    }
  });
}

void WalkthroughButtonMc::init() {
  addFrameScript(1, [this] {
    stop();
    if (auto b = childClip("mcc")) {
      b->setButtonMode(true);
      b->addEventListener(events::kClick, [this](Event&) {
        GameRootMc* r = rootOf(*this);
        // Needs the host as well as the root's `ycon`, which the root sets at its frame 1 and
        // again at the hand-over.
        if (r != nullptr && r->parentContainer != nullptr && r->ycon)
          r->parentContainer->walkthroughFun(r->WalkThrough_url_no());
      });
    }
  });
}

void MainMenuButtonMc::init() {
  addFrameScript(1, [this] {
    stop();
    if (auto b = childClip("MainMeneumc")) {
      b->setButtonMode(true);
      MovieClip* raw = b.get();
      b->addEventListener(events::kClick, [this, raw](Event&) {
        // One click is enough: a quick second one must not leave the game twice.
        raw->removeEventListeners(events::kClick);
        // Looked up before `removel` runs, so the way to the host does not depend on what that
        // call changes.
        GameHost* h = hostFor(*this);
        if (GameMc* e = engineFor(*this); e != nullptr && e->contentLoaded()) e->removel();
        if (h != nullptr) h->MainMenu();
      });
    }
  });
}

void InfoPanelMc::init() {
  addFrameScript(1, [this] {
    stop();
    if (auto b = childClip("infrm_btn")) {
      b->setButtonMode(true);
      b->addEventListener(events::kClick, [this](Event&) { gotoAndStop(2); });
    }
  });
  if (totalFrames() < 2) return;
  addFrameScript(2, [this] {
    stop();
    if (auto b = childClip("cl_btn")) {
      b->setButtonMode(true);
      b->addEventListener(events::kClick, [this](Event&) { gotoAndStop(1); });
    }
  });
}

void RateButtonMc::init() {
  addFrameScript(1, [this] {
    stop();
    GameRootMc* r = rootOf(*this);
    // Before the hand-over this gives "english"; `GameMc::call` moves the button to the real
    // language on the start screen.
    gotoAndStop(r != nullptr ? r->languge : std::string("english"));
    setButtonMode(true);
    addEventListener(events::kClick, [this](Event&) {
      if (GameHost* h = hostFor(*this)) h->rFun();
    });
  });
}

void HandCursorMc::init() {
  // Read once here and captured by value, so a later change of the parameter has no effect.
  bool still = params().get("still").toBoolean();
  addFrameScript(1, [this, still] {
    if (still) stop();
    setButtonMode(true);
  });
}

void ClickThroughMc::init() {
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

void LanguageTextMc::init() {
  addFrameScript(1, [this] {
    stop();
    GameRootMc* r = rootOf(*this);
    // Without a root above, the text stays on frame 1.
    if (r != nullptr) gotoAndStop(r->languge);
  });
  stop();
}

void StillMc::init() {
  addFrameScript(1, [this] { stop(); });
  stop();
}

void StoreLinkMc::init() {
  addFrameScript(1, [this] {
    setButtonMode(true);
    // The address is put together at the click, so a store setting filled in after this script
    // still counts.
    addEventListener(events::kClick,
                     [](Event&) { openPage(engineServices().storeWeb + "/store/search?q=Brindlewick"); });
  });
}

void SocialLinkMc::init() {
  addFrameScript(1, [this] {
    setButtonMode(true);
    addEventListener(events::kClick, [](Event&) { openPage(engineServices().socialWeb + "/Brindlewick"); });
  });
}

}  // namespace vr::engine
