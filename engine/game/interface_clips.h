// The small clips that every game package's screens share: the inventory slot, the
// continue pop-up, the item-name tooltip, the pause overlay, the language,
// walkthrough, main-menu and rate buttons, the information panel, the hand-cursor
// clips, the click-through clip and the store and social links. Each either changes
// its own frame or forwards one click to the engine or to the host, which it reaches
// through the game root.
#pragma once

#include <string>

#include "platform/display/movie_clip.h"

namespace vr::engine {

class GameMc;
class GameRootMc;

// The game root above `obj`, or null.
GameRootMc* rootOf(const DisplayObject& obj);

// `InventorySlotMc`: one slot; frame F shows item F's icon; `strName` is the id of the
// item it shows (mirrored in its dynamic fields for outside readers). Its child
// `examineMark` tells an item that opens its inner view when pressed.
class InventorySlotMc : public MovieClip {
 public:
  void init() override;
  const std::string& strName() const { return strName_; }
  void setStrName(std::string id);
  void setExamined(bool examined);

 private:
  std::string strName_;
};

// `ContinuePopupMc` (`sharedPopup`): continue the saved game or start a new one.
class ContinuePopupMc : public MovieClip {
 public:
  void init() override;
};

// `ItemTipMc` (`text_mc`): one frame per language; its child `e` one frame per item.
// A label: it takes no mouse input, so the pointer reaches what lies beneath it.
class ItemTipMc : public MovieClip {
 public:
  void init() override;
};

// `PausePanelMc` (`pauseMc`): frame 1 hidden, frame 2 the overlay with its resume `MC`.
class PausePanelMc : public MovieClip {
 public:
  void init() override;
};

class LanguageButtonMc : public MovieClip {
 public:
  void init() override;
};

class WalkthroughButtonMc : public MovieClip {
 public:
  void init() override;
};

class MainMenuButtonMc : public MovieClip {
 public:
  void init() override;
};

class InfoPanelMc : public MovieClip {
 public:
  void init() override;
};

class RateButtonMc : public MovieClip {
 public:
  void init() override;
};

// Hand-cursor clips: they play their frames, or with the parameter "still" stand on
// frame 1.
class HandCursorMc : public MovieClip {
 public:
  void init() override;
};

class ClickThroughMc : public MovieClip {
 public:
  void init() override;
};

// A translated text: one frame per language, labelled by the language's name; it
// shows the game root's current language when it is made.
class LanguageTextMc : public MovieClip {
 public:
  void init() override;
};

// A clip that stands on frame 1 until code moves it (a clip of states, not of an
// animation: wheel faces, icons, two-state buttons).
class StillMc : public MovieClip {
 public:
  void init() override;
};

class StoreLinkMc : public MovieClip {
 public:
  void init() override;
};

class SocialLinkMc : public MovieClip {
 public:
  void init() override;
};

}  // namespace vr::engine
