// `ShellRootMc`: the shell's root object, a timeline of six frames, one per screen:
//   1 start-up with the splash        4 the game host
//   2 "title"                         5 "lang" (first-run language choice)
//   3 "gameselection"                 6 the play panel
// It holds all app state (ShellState and the settings file), runs each frame's
// script, offers the host interface to game packages (GameHost) and answers the
// shell's own clip families (ClipHost).
//
// The member functions keep the names the screens' scripts have always had
// (`title_fun`, `Llod`, `loadComple`, `shared_object`, ...); they are defined in one
// file per screen or concern:
//   shell_root.cpp        fields, frame scripts, settings writes, the host's simple members
//   start_up.cpp          frame 1: the start-up steps and the splash
//   title_screen.cpp      frame 2
//   game_selection.cpp    frame 3: grid, sound button, play panel (frame 6)
//   language_screen.cpp   frame 5 and the language tiles of both panels
//   game_host.cpp         frame 4: loading a package, errors and retry, hand-over
//   hosted_game.cpp       completion, main menu, walkthrough, in-game language, pause
//   outside_services.cpp  analytics, ads, push, social, game services, rating, reachability
//   coins.cpp             the balance and the earn-coins panel, the share and video rewards
//   gift.cpp              the daily gift: its countdown, the box and its opening
//   promotion.cpp         the new-game alert and its pictures, the new-game panel, the
//                         out-now button, the recommended panels, links, the update check
//   promotion_clips.cpp   the clip families of promotion and the gift (own header)
//   back_key.cpp          the back key and the exit panel
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host_contract.h"
#include "platform/display/movie_clip.h"
#include "shell/clips/clip_host.h"
#include "shell/coins/earn_coins_rules.h"
#include "shell/gift/gift_draw.h"
#include "shell/loader/package_loader.h"
#include "shell/root/shell_context.h"
#include "shell/settings/settings_file.h"
#include "shell/settings/shell_state.h"

namespace vr::shell {

class LanguagePanel;

class ShellRootMc final : public MovieClip, public GameHost, public ClipHost {
 public:
  // Frames reached by number.
  static constexpr int kStartUpFrame = 1;
  static constexpr int kGameHostFrame = 4;
  static constexpr int kPlayPanelFrame = 6;
  // The lengths of the shell's animations and the frames their scripts sit on.
  static constexpr int kSplashFrames = 177;
  static constexpr int kLoaderStartFrame = 102;
  static constexpr int kLoaderEndFrame = 131;
  static constexpr int kPlayPanelEnd = 2178;
  // Where the promotion overlay sits on a finished game's engine clip.
  static constexpr double kOverlayX = 45;
  static constexpr double kOverlayY = 300;

  explicit ShellRootMc(ShellContext context);
  ~ShellRootMc() override;

  void init() override;

  // The nearest ShellRootMc above `obj` (or `obj` itself), or null.
  static ShellRootMc* of(DisplayObject& obj);

  // ---- state ----
  ShellState& st() { return state_; }
  const ShellState& st() const { return state_; }
  SettingsFile& settingsFile() { return file_; }
  const ShellContext& context() const { return context_; }
  int Exit_count = 0;
  int rate_count = 0;
  int Fframe = 1;
  int walkthorughNum = 0;
  int selectedState = 0;
  std::string urlstr;
  std::string strUrl;
  Value obj;  // the options object of the package being hosted
  std::shared_ptr<MovieClip> MainRefMc;
  std::unique_ptr<PackageLoader> loader;

  // ---- GameHost: what a game package calls ----
  void responseFun() override;
  Value gameRecord(int n) override;
  void storeData1(const Value& record = Value()) override;
  std::int64_t totalCoins() const override { return state_.totalCoins; }
  bool effectsoundoff() const override { return state_.effectsoundoff; }
  void mutefun() override;
  void shared_object(int n) override;
  void MainMenu() override;
  void checkRFun() override;
  void rFun() override;
  void walkthroughFun(int n) override;
  void main_langfun() override;
  std::string languge() const override { return state_.languge; }

  // ---- ClipHost ----
  const std::string& currentLanguage() const override { return state_.languge; }
  const std::string& chosenTile() const override { return state_.str3; }
  void languagePanelStarted(LanguagePanelKind kind) override;
  void languageTileTapped(LanguagePanelKind kind, int tile) override;
  void loginRequested() override { login(); }

  // ---- frame scripts ----
  void startUp();              // frame 1
  void titleEntry();           // frame 2
  void gameSelectionEntry();   // frame 3
  void gameHostEntry();        // frame 4
  void languageEntry();        // frame 5
  void playPanelEntry();       // frame 6

  // ---- screens (Parts of start-up, title, selection, play panel) ----
  void title_fun();
  void playfun();
  void skipfun();
  void sonundfun();
  void effectfun();

  // ---- grid ----
  void setUpPage(int page);
  void nextFun();
  void prevFun();
  void checkfun();
  void fun(Event& e);
  void Calc_total_levels();
  // The package address of game n (1..101): shipped or remote.
  std::string packageAddress(int n) const;

  // ---- languages ----
  void selectLanguageFun1(int tile);
  void selectLanguageInGame(int tile);
  void Titlecontinuefun1();
  void Titlecontinuefun15();

  // ---- game host ----
  void Llod();
  void progressListener(double loaded, double total);
  void ErrorOnLoading();
  void refFun();
  void loadComple(LoadedPackage& package);
  // A game counts as loaded while `MC1` holds the package root.
  bool gameLoaded() const;
  // The loaded package's root and engine clip (null when none).
  GamePackageRoot* packageRoot() const;
  GameEngineClip* engineClip() const;

  // ---- hosted game ----
  void gotoWalkthroughPage();
  void userIdele();
  void deActivate();
  void continueFun();
  void quitFun();
  // Removes the promotion overlay from the engine clip and ends its watches.
  void removeOverlay();
  bool overlayShown() const { return More != nullptr; }

  // ---- outside services ----
  void a_startFun();
  void displayIncentivizedAd();
  void onScreenPresented();
  void onScreenDismissed();
  void onRewardedVideoRewarded();
  void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                 std::int64_t value);
  void levelLoadingEvent(int n);
  void levelCompleteEvent(int n);
  void languageSelectedEvent();
  void WalkthroughClicked(int n);
  void dailygiftOpen(int n);
  void LeaderboadClicked();
  void MoreGamesClicked(int n = 0, const std::string& source = "");
  void setUpRating();
  void registerPush();
  void start_facebook();
  void createfacefook();
  void startAnalytics();
  void setUpGameServices();
  void login_bgn();
  void signIn();
  void onSignedIn();
  bool checkSignedIn();
  void submitScore();
  void loadScores();
  void loadLeaderboards();
  void loadleaderboad();
  void showAllLeaderboards();
  void showLeaderBoard();
  void login();
  void Ratingfun1();
  void setUpReachability();
  void checkNetworkAvailable();
  void onNetworkChanged(bool reachable);
  // Opens a web page built from settings; nothing opens for an empty address.
  void openPage(const std::string& address);

  // ---- coins and the earn-coins panel ----
  bool isTwitterAvaiable = true;  // the second share tile (nothing changes it)
  bool isGoogleAvaiable = true;   // the third share tile (nothing changes it)
  void CoinFun();
  void updateCoins();
  void bindEarnCoins();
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

  // ---- the daily gift ----
  TimerId GidT2T = 0;  // the countdown's 1-second interval (0: none runs)
  double randNo1 = 0;  // the amount of the gift being opened
  double GetId = 0;    // the frame of the amount display: 1 = 50, 2 = 75, 3 = 100
  void Gifttimer();
  // One tick of the countdown (at once and every second).
  void GiftTimerTick();
  void stopGiftTimer();
  void doGiftBoxAction();
  void openGift();
  void boxcoiFin();
  void FinboxFun();
  void getCoinFromGiftBox(double amount);
  // The earn-coins panel's gift box and countdown (null off game selection).
  std::shared_ptr<MovieClip> giftBox() const;

  // ---- promotion ----
  std::string Airid;  // the app's own store id, compared with `gameNameAir`
  // The app's own store page.
  std::string _urlStr() const;
  void load_newgamefun1();
  void processXML1(const std::vector<std::uint8_t>& file);
  void banner_Fun(const std::vector<std::uint8_t>& file);
  void iconimg_Fun(const std::vector<std::uint8_t>& file);
  void retriveImge();
  void retriveImge1();
  // The out-now button of the title (`outnow_airId`) and the new-game panel's play
  // button (`gameNameAir`).
  enum class StoreButton { OutNow, NewGamePanel };
  void out_btn_fun(StoreButton button);
  void closepanel();
  void setUpTitlePromotion();
  void setUpSelectionPromotion();
  void newGamePanelEntry();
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

  // ---- back key ----
  void buttonPressed(Event& e);
  void exit_viewfun();
  void quitFun1();
  void Enter_in();
  void inst_breakoff();

 private:
  // Runs the first-frame scripts of the children that have not run them yet.
  void readyChildren();
  // A child of the root on the current frame (null when the frame lacks it).
  std::shared_ptr<MovieClip> clipNamed(std::string_view name) const;
  // Relabels a translated child to the current language.
  void relabel(const std::shared_ptr<MovieClip>& label) const;
  // Relabels every translated text inside a pop-up that is being shown.
  void relabelTexts(DisplayObjectContainer* popup) const;
  // Shows one of the pop-ups on every frame, its texts in the current language.
  void showPopup(std::string_view name);
  // Stores the engine's save record and writes the file, when a game is loaded.
  void storeHostedGame();
  void exitApp();

  ShellContext context_;
  ShellState state_;
  SettingsFile file_;
  std::shared_ptr<MovieClip> More;  // the promotion overlay while it shows
  std::weak_ptr<MovieClip> overlayOwner_;
  ListenerId overlayFrameWatch_ = 0;
  ListenerId overlayStageWatch_ = 0;
  std::uint64_t lifecycleIdle_ = 0, lifecycleDeactivate_ = 0;
  ListenerId backKeyListener_ = 0;
  std::weak_ptr<MovieClip> mcEarnCoins_;
  std::weak_ptr<TextField> txtCoins_EarnCoins_;
  ListenerId earnCoinsPress_ = 0;
  std::unique_ptr<GiftRandom> giftRandom_;
  // Fetches `url` (at most `maxBytes`); `onBytes` gets the body of a success. Failures
  // are ignored. Transfers still running when the root goes are cancelled.
  void fetch(const std::string& url, std::size_t maxBytes, std::function<void(const std::vector<std::uint8_t>&)> onBytes);
  std::vector<std::uint64_t> requests_;
};

}  // namespace vr::shell
