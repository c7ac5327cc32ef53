// Promotion of the maker's other games: the remote new-game alert with its two
// pictures (kept in the settings as pixel text and rebuilt on the title and the grid),
// the out-now button, the new-game panel and its show rule, the recommended-games
// panels, the link buttons and the update check.
//
// Everything that comes from outside is checked before it changes anything: an alert
// or version file that is not sound XML, a picture that is not a picture of its fixed
// size, or a cached picture text that does not decode leaves the stored state as it
// was and shows nothing broken; the rest of the screen's set-up goes on. Store ids
// from the alert only ever reach an address as an encoded query value.
#include <string>

#include "platform/config/build_settings.h"
#include "platform/display/bitmap.h"
#include "platform/display/runtime.h"
#include "platform/net/web_loader.h"
#include "shell/clips/popups.h"
#include "shell/promotion/new_game_alert.h"
#include "shell/promotion/promo_picture.h"
#include "shell/promotion/promotion_tables.h"
#include "shell/promotion/store_pages.h"
#include "shell/promotion/version_check.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

namespace {

// The instance name of a rebuilt picture inside its holder.
constexpr const char* kPictureName = "picture";

std::int64_t msSinceStart(const ShellRootMc& root) {
  Runtime* rt = root.runtime();
  return rt != nullptr ? rt->getTimer() : 0;
}

// Puts `bitmap` into `holder` in place of an earlier picture.
std::shared_ptr<Bitmap> placePicture(DisplayObjectContainer& holder, std::shared_ptr<const BitmapData> bitmap) {
  if (auto old = holder.child(kPictureName)) holder.removeChild(old.get());
  auto picture = std::make_shared<Bitmap>(std::move(bitmap));
  picture->setName(kPictureName);
  holder.addChild(picture);
  return picture;
}

}  // namespace

std::string ShellRootMc::_urlStr() const {
  return context_.settings != nullptr ? ownStorePage(*context_.settings) : std::string();
}

void ShellRootMc::fetch(const std::string& url, std::size_t maxBytes,
                        std::function<void(const std::vector<std::uint8_t>&)> onBytes) {
  if (context_.web == nullptr || url.empty()) return;
  net::WebRequest request;
  request.url = url;
  request.maxBytes = maxBytes;
  std::weak_ptr<DisplayObject> self = weak_from_this();
  request.onComplete = [self, onBytes = std::move(onBytes)](const net::WebResponse& response) {
    if (!self.expired()) onBytes(response.bytes);
  };
  // A failed request changes nothing and is not tried again.
  request.onError = [](const net::WebError&) {};
  requests_.push_back(context_.web->load(std::move(request)));
}

// ---- the new-game alert ----

void ShellRootMc::load_newgamefun1() {
  if (context_.settings == nullptr) return;
  fetch(alertFileAddress(*context_.settings, msSinceStart(*this)), kPromotionXmlMaxBytes,
        [this](const std::vector<std::uint8_t>& file) { processXML1(file); });
}

void ShellRootMc::processXML1(const std::vector<std::uint8_t>& file) {
  std::optional<NewGameAlert> alert = parseNewGameAlert(file);
  if (!alert) return;
  if (isNewStamp(*alert, state_.timeString)) {
    state_.outnow_airId = alert->outnow_airId;
    state_.sharedobj3.set("outnow_airId", state_.outnow_airId);
    state_.timeString = alert->timestr;
    state_.sharedobj3.set("timeString", state_.timeString);
    state_.gameNameAir = alert->NewAirId;
    state_.sharedobj3.set("gameNameAir", state_.gameNameAir);
    state_.newgame_num = 0;
    state_.sharedobj3.set("newgame_num", 0);
    state_.newgame_opened = false;
    state_.sharedobj3.set("newgame_opened", false);
    storeData1();
    const std::int64_t ms = msSinceStart(*this);
    fetch(pictureAddress(alert->Newimgurl622, ms), kPromoPictureMaxBytes,
          [this](const std::vector<std::uint8_t>& picture) { banner_Fun(picture); });
    fetch(pictureAddress(alert->Newimgurl144, ms), kPromoPictureMaxBytes,
          [this](const std::vector<std::uint8_t>& picture) { iconimg_Fun(picture); });
    return;
  }
  Value e1 = state_.sharedobj3.get("encoded1"), e2 = state_.sharedobj3.get("encoded2");
  if (e1.isString()) state_.encoded1 = e1.asString();
  if (e2.isString()) state_.encoded2 = e2.asString();
}

void ShellRootMc::banner_Fun(const std::vector<std::uint8_t>& file) {
  std::optional<std::string> text = promoPictureText(file, kNewGameBanner);
  if (!text) return;
  state_.encoded2 = *text;
  state_.sharedobj3.set("encoded2", *text);
  storeData1();
  if (Airid != state_.gameNameAir) retriveImge1();
}

void ShellRootMc::iconimg_Fun(const std::vector<std::uint8_t>& file) {
  std::optional<std::string> text = promoPictureText(file, kOutNowIcon);
  if (!text) return;
  state_.encoded1 = *text;
  state_.sharedobj3.set("encoded1", *text);
  storeData1();
  retriveImge();
}

void ShellRootMc::retriveImge() {
  if (currentFrame() != 2 || !state_.encoded1) return;
  auto button = clipNamed("outNow_btn");
  std::shared_ptr<const BitmapData> icon = promoPictureFromText(*state_.encoded1, kOutNowIcon);
  if (!button || !icon) return;
  std::shared_ptr<Bitmap> picture = placePicture(*button, std::move(icon));
  picture->setPosition(-55, -45);
  picture->setWidth(115);
  picture->setHeight(115);
  // The caption stays readable over the picture.
  if (auto caption = button->child("tz")) button->bringToTop(caption.get());
  button->setVisible(true);
}

void ShellRootMc::retriveImge1() {
  if (Airid == state_.gameNameAir || state_.newgame_num >= 3 || state_.newgame_opened) return;
  if (currentFrame() != 3) return;
  auto panel = clipNamed("newGame_panel");
  if (!panel) return;
  auto holder = panel->childContainer("Mc");
  if (holder && state_.encoded2) {
    if (std::shared_ptr<const BitmapData> banner = promoPictureFromText(*state_.encoded2, kNewGameBanner)) {
      placePicture(*holder, std::move(banner));
    }
  }
  showPopup("newGame_panel");
}

// ---- the out-now button and the new-game panel ----

void ShellRootMc::out_btn_fun(StoreButton button) {
  if (context_.settings == nullptr) return;
  const std::string& id = button == StoreButton::OutNow ? state_.outnow_airId : state_.gameNameAir;
  std::string page;
  if (id.empty()) {
    MoreGamesClicked(state_.ssst, "store");
    page = publisherSearch(*context_.settings);
  } else {
    MoreGamesClicked(state_.ssst, button == StoreButton::OutNow ? "outNow" : "promotion");
    page = storePage(*context_.settings, id);
  }
  openPage(page);
}

void ShellRootMc::newGamePanelEntry() {
  auto panel = clipNamed("newGame_panel");
  if (panel) {
    panel->setVisible(false);
    relabel(panel->childClip("play_Game"));
    armClick(*panel, "closebtn", [this] { closepanel(); });
    armClick(*panel, "play_Game", [this] {
      if (auto p = clipNamed("newGame_panel")) p->setVisible(false);
      out_btn_fun(StoreButton::NewGamePanel);
      state_.newgame_var = true;
      state_.sharedobj3.set("newgame_var", true);
      state_.newgame_opened = true;
      state_.sharedobj3.set("newgame_opened", true);
      storeData1();
    });
  }
  if (!state_.newGift) {
    // The first entry of the install: no panel, and the entry is stored.
    state_.newgame_var = true;
    state_.newGift = true;
    state_.sharedobj3.set("newGift", true);
    storeData1();
    return;
  }
  if (!panel || Airid == state_.gameNameAir || state_.newgame_num >= 3 || state_.newgame_opened) return;
  Value cached = state_.sharedobj3.get("encoded2");
  if (cached.isString()) {
    state_.encoded2 = cached.asString();
    if (auto holder = panel->childContainer("Mc")) {
      if (std::shared_ptr<const BitmapData> banner = promoPictureFromText(*state_.encoded2, kNewGameBanner)) {
        placePicture(*holder, std::move(banner));
      }
    }
  }
  if (!state_.newgame_var) {
    showPopup("newGame_panel");
  } else {
    panel->setVisible(false);
  }
}

void ShellRootMc::closepanel() {
  if (auto panel = clipNamed("newGame_panel")) panel->setVisible(false);
  state_.newgame_var = true;
  state_.sharedobj3.set("newgame_var", true);
  state_.newgame_num += 1;
  state_.sharedobj3.set("newgame_num", state_.newgame_num);
  storeData1();
}

// ---- the recommended-games panels ----

namespace {

// The recommended-games panel of a screen: hidden with its heading and close button;
// the "more games" button opens it and the close button closes it again.
void setUpRecommended(ShellRootMc& root, const char* panel, const char* more, const char* close,
                      const char* heading) {
  auto p = root.childClip(panel), m = root.childClip(more), c = root.childClip(close), h = root.childClip(heading);
  if (!p || !m || !c || !h) return;
  p->setVisible(false);
  c->setVisible(false);
  h->setVisible(false);
  c->stop();
  // Weak references: the buttons hold these listeners, so strong ones would keep the
  // buttons alive for ever.
  auto show = [p = std::weak_ptr<MovieClip>(p), m = std::weak_ptr<MovieClip>(m), c = std::weak_ptr<MovieClip>(c),
               h = std::weak_ptr<MovieClip>(h)](bool open) {
    auto shownPanel = p.lock(), moreButton = m.lock(), closeButton = c.lock(), title = h.lock();
    if (!shownPanel || !moreButton || !closeButton || !title) return;
    shownPanel->setVisible(open);
    closeButton->setVisible(open);
    title->setVisible(open);
    moreButton->setVisible(!open);
  };
  armClick(root, more, [show] { show(true); });
  armClick(root, close, [show] { show(false); });
}

}  // namespace

void ShellRootMc::setUpTitlePromotion() {
  if (auto more = clipNamed("mcmorebtn2")) relabel(more);
  if (auto heading = clipNamed("recommendbtn2")) relabel(heading);
  if (auto panel = clipNamed("panel2")) {
    for (int k = 1; k <= kRecommendedTiles; ++k) relabel(panel->childClip("txt" + std::to_string(k)));
  }
  setUpRecommended(*this, "panel2", "mcmorebtn2", "mcClose12", "recommendbtn2");
}

void ShellRootMc::setUpSelectionPromotion() {
  if (auto more = clipNamed("mcmorebtn")) more->stop();
  if (auto heading = clipNamed("recommendbtn")) relabel(heading);
  setUpRecommended(*this, "panel1", "mcmorebtn", "mcClose1", "recommendbtn");
}

void ShellRootMc::recommendedTileClicked(bool title, int k) {
  std::string_view game = recommendedGame(k);
  if (game.empty() || context_.settings == nullptr) return;
  openPage(storePage(*context_.settings, context_.settings->text(storeIdSetting(game)), true));
  std::string_view source = title ? kTitleRecommendedSource : kSelectionRecommendedSource;
  MoreGamesClicked(0, std::string(source) + std::string(game));
}

// ---- the link buttons ----

void ShellRootMc::promoLinkClicked(std::string_view game, bool english, std::string_view source) {
  if (context_.settings == nullptr) return;
  if (!source.empty()) MoreGamesClicked(state_.ssst, std::string(source));
  if (game.empty()) return openPage(_urlStr());
  openPage(storePage(*context_.settings, context_.settings->text(storeIdSetting(game)), english));
}

void ShellRootMc::socialLinkClicked(std::string_view pageSetting) {
  if (context_.settings != nullptr) openPage(context_.settings->text(pageSetting));
}

// ---- the update check ----

void ShellRootMc::checkForUpdate(std::function<void()> onNewer) {
  if (context_.settings == nullptr) return;
  std::string appVersion = context_.settings->text("app.version");
  fetch(versionFileAddress(*context_.settings, msSinceStart(*this)), kPromotionXmlMaxBytes,
        [appVersion, onNewer = std::move(onNewer)](const std::vector<std::uint8_t>& file) {
          std::optional<std::string> newest = parseVersionFile(file);
          if (newest && updateAvailable(appVersion, *newest) && onNewer) onNewer();
        });
}

}  // namespace vr::shell
