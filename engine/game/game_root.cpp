#include "engine/game/game_root.h"

#include "engine/game/game_mc.h"

namespace vr::engine {

void GameRootMc::init() {
  addFrameScript(1, [this] { frame1(); });
  // The game number is the content's; the engine clip exists from frame 1 on.
  if (GameMc* e = engine(); e != nullptr) walkThroughUrlNo_ = e->gameNumber();
}

void GameRootMc::frame1() {
  stop();
  ycon = true;
  bbj = Value::newObject();
  languge = "english";
  if (GameMc* e = engine(); e != nullptr) {
    walkThroughUrlNo_ = e->gameNumber();
    // Presented to accessibility aids as one object, its children hidden from them.
    if (e->contentLoaded() && e->content().profile.accessibleAsOne) setAccessibilitySimple(true);
  }
}

GameMc* GameRootMc::engine() const { return dynamic_cast<GameMc*>(getChildByName("gameMc").get()); }

GameEngineClip* GameRootMc::gameMc() {
  // A package whose content could not be read offers no engine clip.
  GameMc* e = engine();
  return e != nullptr && e->contentLoaded() ? e : nullptr;
}

void GameRootMc::getAccess(GameHost& host, const Value& options, const std::string& language) {
  // A hand-over before the package reached the stage: its first frames run now, so
  // that their fresh records do not replace the one taken below.
  if (scriptPending()) runPendingScripts();
  languge = language;
  parentContainer = &host;
  obj = options;
  ycon = true;
  host.responseFun();
  if (walkThroughUrlNo_ >= 1 && walkThroughUrlNo_ <= 101) bbj = host.gameRecord(walkThroughUrlNo_);
  if (!bbj.isObject()) bbj = Value::newObject();
  if (GameMc* e = engine(); e != nullptr) e->call();
}

}  // namespace vr::engine
