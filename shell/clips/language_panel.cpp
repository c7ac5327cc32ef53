/*
 * Runs a language panel from its frame-1 script: arms the close button and tiles, marks the chosen
 * tile, then tells the host. Taps go to the host; marking changes only on markTile().
 */
#include "shell/clips/language_panel.h"

#include <string>

#include "platform/text/languages.h"
#include "shell/clips/popups.h"
#include "shell/grid/grid_rules.h"

namespace vr::shell {

int tileOfStr3(const std::string& str3) {
  // "21" gives 0, being past the last tile, and markTile() turns that 0 into tile 1.
  std::optional<int> n = tileNumber("l" + str3);
  return n && *n >= 1 && *n <= kLanguageCount ? *n : 0;
}

void LanguagePanel::init() {
  stop();
  addFrameScript(1, [this] { firstFrame(); });
}

void LanguagePanel::firstFrame() {
  stop();
  armClick(*this, "mcClose", [this] { setVisible(false); });
  for (int n = 1; n <= kLanguageCount; ++n) {
    // `n` is captured by value, so each tile reports its own number.
    armClick(*this, "l" + std::to_string(n), [this, n] {
      if (ClipHost* host = clipHostOf(*this)) host->languageTileTapped(kind_, n);
    });
  }
  ClipHost* host = clipHostOf(*this);
  markChosen(host != nullptr ? host->chosenTile() : std::string());
  if (host != nullptr) host->languagePanelStarted(kind_);
}

void LanguagePanel::markTile(int tile) {
  if (tile < 1 || tile > kLanguageCount) tile = 1;
  for (int n = 1; n <= kLanguageCount; ++n) {
    if (std::shared_ptr<MovieClip> t = childClip("l" + std::to_string(n))) t->gotoAndStop(n == tile ? 2 : 1);
  }
}

void LanguagePanel::markChosen(const std::string& str3) { markTile(tileOfStr3(str3)); }

}  // namespace vr::shell
