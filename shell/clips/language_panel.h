// The language panels: 20 tiles `l1`..`l20` (frame 1 not chosen, frame 2 chosen) and
// a close button `mcClose` that hides the panel. `StartLanguagePanelMc` is the
// first-run screen's panel, `LanguagePanelMc` the game host's; both mark the chosen
// tile (`str3`, or `l1` while none was chosen) on their first frame and hand tile taps
// to the shell root.
#pragma once

#include <string>

#include "platform/display/movie_clip.h"
#include "shell/clips/clip_host.h"

namespace vr::shell {

class LanguagePanel : public MovieClip {
 public:
  explicit LanguagePanel(LanguagePanelKind kind) : kind_(kind) {}
  void init() override;

  LanguagePanelKind kind() const { return kind_; }
  // Marks tile `tile` (frame 2) and every other tile not chosen (frame 1); a tile
  // number outside 1..20 marks `l1`.
  void markTile(int tile);
  // Marks the tile named by a `str3` text ("" or anything not 1..20: `l1`).
  void markChosen(const std::string& str3);

 private:
  void firstFrame();
  LanguagePanelKind kind_;
};

class StartLanguagePanelMc : public LanguagePanel {
 public:
  StartLanguagePanelMc() : LanguagePanel(LanguagePanelKind::FirstRun) {}
};

class LanguagePanelMc : public LanguagePanel {
 public:
  LanguagePanelMc() : LanguagePanel(LanguagePanelKind::InGame) {}
};

// The tile number of a `str3` text: 1..20, or 0 for "" and anything else.
int tileOfStr3(const std::string& str3);

}  // namespace vr::shell
