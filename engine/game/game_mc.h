// `GameMc`: the engine clip of a game package. One long timeline: the start screen,
// the instructions, the game set-up frame, the game's views and the end screen. It
// holds the game's content, its state record `GameData`, the save holder `sharedobj`,
// and runs the inventory, the drops, the navigation, the clock, pause, sound and hints.
//
// The clip reads the game's content from its instance parameters ({"content": ...},
// put there by the package build), so each loaded package has its own content and
// state: a package loaded twice starts clean.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/game_content.h"
#include "engine/game/item_tip_placement.h"
#include "engine/host/host_contract.h"
#include "engine/state/drop_release.h"
#include "engine/state/game_data.h"
#include "engine/state/inventory_model.h"
#include "platform/display/movie_clip.h"

namespace vr {
class Scrollbar;
}

namespace vr::engine {

class GameRootMc;
class InventorySlotMc;

// The save holder: the current record and its clearing operation (`clean`).
struct SaveHolder {
  Value data = Value::newObject();
};

class GameMc : public MovieClip, public GameEngineClip, public InputSwitch {
 public:
  GameMc();
  ~GameMc() override;

  void init() override;

  // ---- GameEngineClip ----
  MovieClip& clip() override { return *this; }
  bool pausevar() const override { return pausevar_; }
  void setPausevar(bool paused) override { pausevar_ = paused; }
  void soundreset() override;
  Value saveRecord() const override { return sharedobj.data; }

  // ---- InputSwitch ----
  void setInputEnabled(bool on) override;
  bool inputEnabled() const { return mouseEnabled(); }

  // ---- content and state ----
  bool contentLoaded() const { return content_ != nullptr; }
  // Why the content could not be read ("" when it was).
  const std::vector<std::string>& contentErrors() const { return contentErrors_; }
  const GameContent& content() const { return *content_; }
  GameData& data() { return *data_; }
  const GameData& data() const { return *data_; }
  int gameNumber() const { return content_ ? content_->profile.game : 0; }
  SaveHolder sharedobj;
  const InventoryModel& inventory() const { return inventory_; }

  // ---- hand-over ----
  // `call`: takes the root's record and prepares the start screen (only while the
  // start screen shows).
  void call();
  GameRootMc* root() const;
  GameHost* host() const;
  // The current language of the root ("english" before the hand-over).
  std::string language() const;

  // `clean` (`sharedobj.clear`): a new empty record, handed to the host.
  void clean();

  // ---- screens ----
  void playfn1();
  void continuefun();
  void backfn();
  void playagnfn();
  void ff();

  // ---- play ----
  void startgame();
  void timerfun();
  void pauseGame();
  void playsound(std::string_view name);
  void soundActions();
  void updateCoins();
  void removel();
  bool playing() const { return sount_; }
  const std::string& backFrame() const { return backFrame_; }
  const std::string& lastFrame() const { return lastFrame_; }
  const std::string& lastobj() const { return lastobj_; }

  // Shows a view by label from a clip (no sound); an empty or unknown label changes
  // nothing.
  void showView(std::string_view label);
  // A hint clip of the engine stops showing in the current view.
  void hideHint(std::string_view name);
  // Sets a flag in `GameData`, then in the save.
  void setFlag(std::string_view name, bool value = true);
  bool flag(std::string_view name) const { return data_->flag(name); }

  // The exit door's end of play: play stops now; the end screen follows after the
  // game's exit-door delay, while the package is still shown.
  void endOfPlay();

  // ---- inventory ----
  // `clickFunction`: the pick-up of item `frame`, whose taken flag is `flag`. False
  // when no slot is free: nothing flies, nothing is recorded, input stays on. The flags
  // `clears` are set false in the same step as the item lands (the slot, the taken
  // flag and they reach the record together); until then `landingClears` names them.
  bool clickFunction(int frame, std::string_view flag, const std::vector<std::string>& clears = {});
  // Whether a pick-up in flight will set this flag false when it lands.
  bool landingClears(std::string_view flag) const;
  bool hasFreeSlot() const { return inventory_.checkEmpyplace() != 0; }
  void visiblefalse(int frame);
  void visibletrue(int frame);
  void rearrange();
  void restore();
  // A pick-up's fly-in or pop-in is under way.
  bool flyInActive() const { return flyIns_ > 0; }

  // ---- drops ----
  // Whether a slot press is in progress.
  bool clicked() const { return clicked_; }

 protected:
  // Leaving the stage (the host removes the package) ends the press and drops the
  // listener this clip keeps on the stage.
  void onRemovedFromStage() override;

 private:
  class Drops;
  friend class Drops;

  MovieClip* slotClip(int k) const;
  DisplayObjectContainer* container() const;
  void applySlot(int k);
  void applyAllSlots();
  int slotNumber(const DisplayObject& slot) const;

  void startFrame();
  void instFrame();
  void setupFrame();
  void congFrame();
  void layOutScore();
  void viewFrame(std::size_t index);
  void setupHints(const ViewEntry& view);
  void roll1fun1(MovieClip& hint);

  void interaction();
  void hideinventary();
  void innerWindowFunc();
  void zoomFun(Event& e);
  void go(std::string_view label, int sound);
  void closeInner();
  void downFun(MovieClip& slot);
  void upFun();
  void mouseOver(MovieClip& slot);
  void mouseOut();
  // Puts the item-name label by `item`, inside the stage and off the inner view's
  // close controls.
  void placeTip(MovieClip& tip, const DisplayObject& item, ItemTipPlace first);
  // During a drag the label goes along above the dragged slot.
  void followDrag();
  void update(double ratio);
  void land(int k, int frame, std::string flag, std::vector<std::string> clears, std::weak_ptr<DisplayObject> icon);

  void listen(DisplayObject* obj, std::string_view type, Listener fn);
  void dropListeners();

  std::unique_ptr<GameContent> content_;
  std::vector<std::string> contentErrors_;
  std::unique_ptr<GameData> data_;
  InventoryModel inventory_;

  bool sount_ = false;
  bool pausevar_ = false;
  std::string backFrame_, lastFrame_, lastobj_;
  TimerId clockId_ = 0;
  double nums_ = 0;
  std::vector<double> posXarray_, posYarray_;
  std::weak_ptr<MovieClip> globalMc_;
  bool clicked_ = false;
  int inventaryitemcount_ = 0;
  int flyIns_ = 0;
  std::vector<std::string> landingClears_;  // of the pick-ups in flight
  bool ended_ = false;

  struct Armed {
    std::weak_ptr<DisplayObject> object;
    ListenerId id = 0;
  };
  std::vector<Armed> listeners_;
  ListenerId stageUpId_ = 0;
  std::weak_ptr<DisplayObject> stageRef_;
};

// The engine clip a clip of a view belongs to: its nearest parent that is one.
GameMc* engineOf(const DisplayObject& obj);

}  // namespace vr::engine
