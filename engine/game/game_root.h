// `GameRootMc`: the root of a game package. Its only job is the hand-over with the
// host: `getAccess` keeps the host, the options and the language, acknowledges, takes
// the host's record of this game and starts the engine clip `gameMc` through `call`.
#pragma once

#include <string>

#include "engine/host/host_contract.h"
#include "platform/display/movie_clip.h"

namespace vr::engine {

class GameMc;

class GameRootMc : public MovieClip, public GamePackageRoot {
 public:
  void init() override;

  // ---- GamePackageRoot ----
  void getAccess(GameHost& host, const Value& options, const std::string& language) override;
  int WalkThrough_url_no() const override { return walkThroughUrlNo_; }
  GameEngineClip* gameMc() override;

  GameMc* engine() const;
  GameHost* parentContainer = nullptr;
  Value obj;
  bool ycon = true;
  Value bbj = Value::newObject();
  std::string languge = "english";

 private:
  void frame1();
  int walkThroughUrlNo_ = 0;
};

}  // namespace vr::engine
