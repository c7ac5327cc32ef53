// The coin balance `totalCoins` and the earn-coins panel `mcEarnCoins` of game
// selection: the balance and its displays, the panel's opening and closing, its tiles,
// the press dispatch, the one-time share reward, the rewarded-video reward and the
// promo-code page. The gift box in the panel is DailyGift's.
#pragma once

#include <memory>

#include "platform/display/events.h"
#include "shell/coins/earn_coins_rules.h"
#include "shell/root/shell_part.h"

namespace vr {
class TextField;
}

namespace vr::shell {

class EarnCoinsPanel : ShellPart {
 public:
  explicit EarnCoinsPanel(ShellRootMc& root) : ShellPart(root) {}

  // The start-up step after the settings file is read: the second share tile's state
  // is taken back when the file that was taken holds it.
  void takeBackShareTiles();
  // Game selection's entry: the panel's references bound anew (each entry makes the
  // panel anew), the balance shown, `earnbtn` armed.
  void bindEarnCoins();

  // The panel of game selection (null on other screens).
  std::shared_ptr<MovieClip> mcEarnCoins() const { return panel_.lock(); }

  void CoinFun();
  void updateCoins();
  void earnCoins(int state = JUST_EARN_COINS);
  void showCoinsPanel(bool show);
  void addEarnCoinPanel();
  void checkALLOffers();
  void earnCoinsActivity(Event& e);
  void postFun();
  void postFun1();
  void doFacebookAction();
  void FBShareSuccess();
  void doPromoCodeAction();
  void checkYouHaveEnoughCoins();
  void doWatchVideoAction();
  void WatchVideoSuccess();

 private:
  bool isTwitterAvaiable_ = true;  // the second share tile (nothing changes it)
  bool isGoogleAvaiable_ = true;   // the third share tile (nothing changes it)
  int selectedState_ = 0;          // why the panel was opened (JUST_EARN_COINS)
  std::weak_ptr<MovieClip> panel_;
  std::weak_ptr<TextField> txtCoins_EarnCoins_;
  ListenerId press_ = 0;
};

}  // namespace vr::shell
