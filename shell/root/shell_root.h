// `ShellRootMc`: the shell's root object, a timeline of six frames, one per screen:
//   1 start-up with the splash        4 the game host
//   2 "title"                         5 "lang" (first-run language choice)
//   3 "gameselection"                 6 the play panel
// It holds the app state (ShellState and the settings file), runs each frame's script,
// offers the host interface to game packages (GameHost) and answers the shell's own
// clip families (ClipHost). What the screens do belongs to one object per concern,
// which the root owns and routes frames and events to:
//   EarnCoinsPanel   earn_coins_panel.*  the balance and the earn-coins panel
//   DailyGift        daily_gift.*        the gift box, its opening and its countdown
//   Promotion        promotion.*         the new-game alert, its pictures and panels,
//                                        the recommended games, links, the update check
//   AnalyticsEvents  analytics_events.*  the analytics events
//   OutsideServices  outside_services.*  ads, push, social, game services, rating,
//                                        reachability, the browser
//   LanguageChoice   language_choice.*   the first-run and the in-game language panels
//   GameGrid         game_grid.*         the grid of games
//   PackageHost      package_host.*      frame 4: loading a package and handing it over
//   HostedGame       hosted_game.*       completion, main menu, walkthrough, pause
//   BackKey          back_key.*          the back key and the exit panel
//   SoundButton      sound_button.*      the sound effects switch
// The frame scripts are in start_up.cpp (frame 1) and screens.cpp (frames 2 to 6).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host/host_contract.h"
#include "platform/display/movie_clip.h"
#include "shell/clips/clip_host.h"
#include "shell/root/analytics_events.h"
#include "shell/root/back_key.h"
#include "shell/root/daily_gift.h"
#include "shell/root/earn_coins_panel.h"
#include "shell/root/game_grid.h"
#include "shell/root/hosted_game.h"
#include "shell/root/language_choice.h"
#include "shell/root/outside_services.h"
#include "shell/root/package_host.h"
#include "shell/root/promotion.h"
#include "shell/root/shell_context.h"
#include "shell/root/sound_button.h"
#include "shell/settings/settings_file.h"
#include "shell/settings/shell_state.h"

namespace vr::shell {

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

  // ---- the concerns ----
  EarnCoinsPanel& coins() { return coins_; }
  DailyGift& gift() { return gift_; }
  Promotion& promotion() { return promotion_; }
  AnalyticsEvents& analytics() { return analytics_; }
  OutsideServices& services() { return services_; }
  LanguageChoice& languages() { return languages_; }
  GameGrid& grid() { return grid_; }
  PackageHost& packageHost() { return packageHost_; }
  HostedGame& hostedGame() { return hostedGame_; }
  BackKey& backKey() { return backKey_; }
  SoundButton& soundButton() { return soundButton_; }

  // ---- GameHost: what a game package calls ----
  void responseFun() override;
  Value gameRecord(int n) override;
  void storeData1(const Value& record = Value()) override;
  std::int32_t totalCoins() const override { return state_.totalCoins; }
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
  void loginRequested() override;

  // ---- frame scripts ----
  void startUp();              // frame 1
  void titleEntry();           // frame 2
  void gameSelectionEntry();   // frame 3
  void gameHostEntry();        // frame 4
  void languageEntry();        // frame 5
  void playPanelEntry();       // frame 6

  // ---- moves between screens ----
  void title_fun();
  void playfun();
  void skipfun();

  // ---- what the concerns share ----
  // A child of the root on the current frame (null when the frame lacks it).
  std::shared_ptr<MovieClip> clipNamed(std::string_view name) const;
  // Relabels a translated child to the current language.
  void relabel(const std::shared_ptr<MovieClip>& label) const;
  // Relabels every translated text inside a pop-up that is being shown.
  void relabelTexts(DisplayObjectContainer* popup) const;
  // Shows one of the pop-ups on every frame, its texts in the current language.
  void showPopup(std::string_view name);
  // Ends the app (the quit buttons).
  void exitApp();

 private:
  // Runs the first-frame scripts of the children that have not run them yet.
  void readyChildren();

  ShellContext context_;
  ShellState state_;
  SettingsFile file_;
  // The concerns; each holds a reference to this root. Declared after the state, they
  // are destroyed before it, the last declared first.
  AnalyticsEvents analytics_{*this};
  OutsideServices services_{*this};
  SoundButton soundButton_{*this};
  GameGrid grid_{*this};
  LanguageChoice languages_{*this};
  EarnCoinsPanel coins_{*this};
  DailyGift gift_{*this};
  Promotion promotion_{*this};
  PackageHost packageHost_{*this};
  HostedGame hostedGame_{*this};
  BackKey backKey_{*this};
};

}  // namespace vr::shell
