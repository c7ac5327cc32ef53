// Promotion of the maker's other games: the remote new-game alert with its two
// pictures (kept in the settings as pixel text and rebuilt on the title and the grid),
// the out-now button, the new-game panel and its show rule, the recommended-games
// panels, the follow-us pop-up, the link buttons and the update check.
//
// Everything that comes from outside is checked before it changes anything: an alert
// or version file that is not sound XML, a picture that is not a picture of its fixed
// size, or a cached picture text that does not decode leaves the stored state as it
// was and shows nothing broken; the rest of the screen's set-up goes on. Store ids
// from the alert only ever reach an address as an encoded query value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/root/shell_part.h"

namespace vr::shell {

class Promotion : ShellPart {
 public:
  explicit Promotion(ShellRootMc& root);
  // Transfers still running when the root goes are cancelled.
  ~Promotion();

  // The app's own store id, compared with `gameNameAir`.
  const std::string& Airid() const { return Airid_; }
  // `_urlStr`: the app's own store page.
  std::string _urlStr() const;

  // ---- the new-game alert (a start-up step) and its pictures ----
  void load_newgamefun1();
  void processXML1(const std::vector<std::uint8_t>& file);
  void banner_Fun(const std::vector<std::uint8_t>& file);
  void iconimg_Fun(const std::vector<std::uint8_t>& file);
  void retriveImge();
  void retriveImge1();

  // ---- the screens' parts ----
  // The title's out-now button: shown with a cached icon, its caption relabelled.
  void titleOutNowButton();
  void setUpTitlePromotion();
  // Game selection's entry: the new-game panel (the first entry of an install stores
  // that it happened), and the follow-us pop-up and recommended-games panel hidden.
  void newGamePanelEntry();
  void setUpSelectionPromotion();

  // The out-now button of the title (`outnow_airId`) and the new-game panel's play
  // button (`gameNameAir`).
  enum class StoreButton { OutNow, NewGamePanel };
  void out_btn_fun(StoreButton button);
  void closepanel();
  // Tile `v`k of a recommended-games panel; `title`: the title's panel, else game
  // selection's.
  void recommendedTileClicked(bool title, int k);
  // A member of the store-link family: the store page of `game` ("": the app's own).
  void promoLinkClicked(std::string_view game, bool english, std::string_view source);
  // A member of the social-link family: the page of its setting.
  void socialLinkClicked(std::string_view pageSetting);
  // The update pop-up's check: asks for the version file; `onNewer` runs when the
  // app's version is below the file's.
  void checkForUpdate(std::function<void()> onNewer);

 private:
  // Fetches `url` (at most `maxBytes`); `onBytes` gets the body of a success. Failures
  // are ignored.
  void fetch(const std::string& url, std::size_t maxBytes, std::function<void(const std::vector<std::uint8_t>&)> onBytes);

  std::string Airid_;
  std::vector<std::uint64_t> requests_;
};

}  // namespace vr::shell
