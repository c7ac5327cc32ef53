/*
 * Fetches, caches and shows the advertising for other games, and opens store pages.
 * load_newgamefun1 reads an alert file; a new stamp resets the panel's counters and fetches a
 * banner and an icon, while a known stamp takes both from the store. Pictures travel as text in
 * encoded1 (icon) and encoded2 (banner), so a screen that opens later can rebuild them without the
 * network. The new-game panel is held back by newgame_num, newgame_opened and newgame_var, which
 * its buttons update. Changes go into the state and sharedobj3 together, and storeData1 then
 * writes them.
 */
#include "shell/root/promotion.h"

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

// Used as the time part when the promotion addresses are built; it is 0 without a runtime.
std::int64_t msSinceStart(const ShellRootMc& root) {
  Runtime* rt = root.runtime();
  return rt != nullptr ? rt->getTimer() : 0;
}

// Puts `bitmap` into `holder` in place of an earlier picture.
std::shared_ptr<Bitmap> placePicture(DisplayObjectContainer& holder, std::shared_ptr<const BitmapData> bitmap) {
  // The fixed name is how the earlier picture is found, so repeated calls leave one picture in the
  // holder instead of a pile.
  if (auto old = holder.child(kPictureName)) holder.removeChild(old.get());
  auto picture = std::make_shared<Bitmap>(std::move(bitmap));
  picture->setName(kPictureName);
  holder.addChild(picture);
  return picture;
}

}  // namespace

Promotion::Promotion(ShellRootMc& root) : ShellPart(root) {
  // Kept to compare with the advertised id, so that the app does not show a panel for itself. It
  // stays empty without settings.
  if (settings() != nullptr) Airid_ = settings()->text("store.app.id");
}

Promotion::~Promotion() {
  // Requests still in flight are cancelled, because their handlers point at this object.
  if (context().web == nullptr) return;
  for (std::uint64_t id : requests_) context().web->cancel(id);
}

std::string Promotion::_urlStr() const {
  return settings() != nullptr ? ownStorePage(*settings()) : std::string();
}

void Promotion::fetch(const std::string& url, std::size_t maxBytes,
                        std::function<void(const std::vector<std::uint8_t>&)> onBytes) {
  if (context().web == nullptr || url.empty()) return;
  net::WebRequest request;
  request.url = url;
  request.maxBytes = maxBytes;
  // The handlers passed in hold a raw this. The weak reference lets an answer that arrives after
  // the root is gone be dropped before it reaches them.
  std::weak_ptr<DisplayObject> self = root().weak_from_this();
  request.onComplete = [self, onBytes = std::move(onBytes)](const net::WebResponse& response) {
    if (!self.expired()) onBytes(response.bytes);
  };
  // A failed request changes nothing and is not tried again.
  request.onError = [](const net::WebError&) {};
  requests_.push_back(context().web->load(std::move(request)));
}

// ---- the new-game alert ----

void Promotion::load_newgamefun1() {
  if (settings() == nullptr) return;
  fetch(alertFileAddress(*settings(), msSinceStart(root())), kPromotionXmlMaxBytes,
        [this](const std::vector<std::uint8_t>& file) { processXML1(file); });
}

void Promotion::processXML1(const std::vector<std::uint8_t>& file) {
  std::optional<NewGameAlert> alert = parseNewGameAlert(file);
  // An unreadable alert file leaves the state and the stored data as they were.
  if (!alert) return;
  if (isNewStamp(*alert, st().timeString)) {
    st().outnow_airId = alert->outnow_airId;
    st().sharedobj3.set("outnow_airId", st().outnow_airId);
    st().timeString = alert->timestr;
    st().sharedobj3.set("timeString", st().timeString);
    st().gameNameAir = alert->NewAirId;
    st().sharedobj3.set("gameNameAir", st().gameNameAir);
    // A new alert starts afresh: the count of closings returns to 0 and the opened mark is
    // cleared, so a panel the player was done with may appear again.
    st().newgame_num = 0;
    st().sharedobj3.set("newgame_num", 0);
    st().newgame_opened = false;
    st().sharedobj3.set("newgame_opened", false);
    storeData1();
    // The fetches come after the new values are in place, because banner_Fun compares gameNameAir
    // and retriveImge1 reads the counters when the picture arrives.
    const std::int64_t ms = msSinceStart(root());
    fetch(pictureAddress(alert->Newimgurl622, ms), kPromoPictureMaxBytes,
          [this](const std::vector<std::uint8_t>& picture) { banner_Fun(picture); });
    fetch(pictureAddress(alert->Newimgurl144, ms), kPromoPictureMaxBytes,
          [this](const std::vector<std::uint8_t>& picture) { iconimg_Fun(picture); });
    return;
  }
  // For a known stamp no picture is fetched. A stored value that is missing or not a string leaves
  // the state's text untouched.
  Value e1 = st().sharedobj3.get("encoded1"), e2 = st().sharedobj3.get("encoded2");
  if (e1.isString()) st().encoded1 = e1.asString();
  if (e2.isString()) st().encoded2 = e2.asString();
}

void Promotion::banner_Fun(const std::vector<std::uint8_t>& file) {
  std::optional<std::string> text = promoPictureText(file, kNewGameBanner);
  // A file that does not pass as a banner keeps the earlier text in use. The icon is treated the
  // same way.
  if (!text) return;
  st().encoded2 = *text;
  st().sharedobj3.set("encoded2", *text);
  storeData1();
  // The text is cached in either case; just the showing is skipped when the advertised game is
  // this app.
  if (Airid_ != st().gameNameAir) retriveImge1();
}

void Promotion::iconimg_Fun(const std::vector<std::uint8_t>& file) {
  std::optional<std::string> text = promoPictureText(file, kOutNowIcon);
  if (!text) return;
  st().encoded1 = *text;
  st().sharedobj3.set("encoded1", *text);
  storeData1();
  retriveImge();
}

void Promotion::retriveImge() {
  // On another frame the button is not touched. The icon is not lost, since titleOutNowButton
  // reads it from sharedobj3.
  if (root().currentFrame() != 2 || !st().encoded1) return;
  auto button = clipNamed("outNow_btn");
  std::shared_ptr<const BitmapData> icon = promoPictureFromText(*st().encoded1, kOutNowIcon);
  if (!button || !icon) return;
  std::shared_ptr<Bitmap> picture = placePicture(*button, std::move(icon));
  // The size is forced whatever the picture measures: it covers x from -55 to 60 and y from -45 to
  // 70 in the button's own coordinates.
  picture->setPosition(-55, -45);
  picture->setWidth(115);
  picture->setHeight(115);
  // The caption stays readable over the picture.
  if (auto caption = button->child("tz")) button->bringToTop(caption.get());
  button->setVisible(true);
}

void Promotion::retriveImge1() {
  // Counts 0, 1 and 2 let the panel through and 3 stops it. The same test guards
  // newGamePanelEntry, so the two must stay in step.
  if (Airid_ == st().gameNameAir || st().newgame_num >= 3 || st().newgame_opened) return;
  // The banner may arrive long after the request, when the player is on another screen.
  if (root().currentFrame() != 3) return;
  auto panel = clipNamed("newGame_panel");
  if (!panel) return;
  auto holder = panel->childContainer("Mc");
  // The picture is optional: without a holder or a usable banner the panel opens all the same.
  if (holder && st().encoded2) {
    if (std::shared_ptr<const BitmapData> banner = promoPictureFromText(*st().encoded2, kNewGameBanner)) {
      placePicture(*holder, std::move(banner));
    }
  }
  root().showPopup("newGame_panel");
}

// ---- the out-now button and the new-game panel ----

void Promotion::titleOutNowButton() {
  auto outNow = clipNamed("outNow_btn");
  if (!outNow) return;
  // The button stays hidden until retriveImge has put an icon on it, so it does not show up bare.
  outNow->setVisible(false);
  outNow->setButtonMode(true);
  // Clearing first keeps one listener however often the screen is entered; otherwise one press
  // would open the page several times.
  outNow->removeEventListeners(events::kMouseDown);
  outNow->addEventListener(events::kMouseDown, [this](Event&) { out_btn_fun(StoreButton::OutNow); });
  if (Value cached = st().sharedobj3.get("encoded1"); cached.isString()) {
    st().encoded1 = cached.asString();
    retriveImge();
  }
  relabel(outNow->childClip("tz"));
}

void Promotion::out_btn_fun(StoreButton button) {
  if (settings() == nullptr) return;
  const std::string& id = button == StoreButton::OutNow ? st().outnow_airId : st().gameNameAir;
  std::string page;
  // With no advertised id the player is sent to the publisher's search page, and analytics names
  // the source "store" whichever button was pressed.
  if (id.empty()) {
    root().analytics().MoreGamesClicked(st().ssst, "store");
    page = publisherSearch(*settings());
  } else {
    root().analytics().MoreGamesClicked(st().ssst, button == StoreButton::OutNow ? "outNow" : "promotion");
    page = storePage(*settings(), id);
  }
  root().services().openPage(page);
}

void Promotion::newGamePanelEntry() {
  auto panel = clipNamed("newGame_panel");
  if (panel) {
    panel->setVisible(false);
    relabel(panel->childClip("play_Game"));
    armClick(*panel, "closebtn", [this] { closepanel(); });
    armClick(*panel, "play_Game", [this] {
      // Looked up again by name at the click, so the listener does not hold the panel that
      // contains its own button.
      if (auto p = clipNamed("newGame_panel")) p->setVisible(false);
      out_btn_fun(StoreButton::NewGamePanel);
      st().newgame_var = true;
      st().sharedobj3.set("newgame_var", true);
      // Following the advert ends it: the panel stays away until an alert with a new stamp clears
      // this mark.
      st().newgame_opened = true;
      st().sharedobj3.set("newgame_opened", true);
      storeData1();
    });
  }
  if (!st().newGift) {
    // The first entry of the install: no panel, and the entry is stored.
    st().newgame_var = true;
    st().newGift = true;
    st().sharedobj3.set("newGift", true);
    storeData1();
    return;
  }
  // Runs after the first-entry branch, so newGift is recorded even when the panel is missing or
  // the advert is exhausted.
  if (!panel || Airid_ == st().gameNameAir || st().newgame_num >= 3 || st().newgame_opened) return;
  Value cached = st().sharedobj3.get("encoded2");
  if (cached.isString()) {
    st().encoded2 = cached.asString();
    if (auto holder = panel->childContainer("Mc")) {
      if (std::shared_ptr<const BitmapData> banner = promoPictureFromText(*st().encoded2, kNewGameBanner)) {
        placePicture(*holder, std::move(banner));
      }
    }
  }
  // closepanel, the play button and the first entry set newgame_var, and while it is true an entry
  // leaves the panel hidden.
  if (!st().newgame_var) {
    root().showPopup("newGame_panel");
  } else {
    panel->setVisible(false);
  }
}

void Promotion::closepanel() {
  if (auto panel = clipNamed("newGame_panel")) panel->setVisible(false);
  st().newgame_var = true;
  st().sharedobj3.set("newgame_var", true);
  // Each closing counts once, so the third takes the number from 2 to 3 and the panel is no longer
  // offered for this alert.
  st().newgame_num += 1;
  st().sharedobj3.set("newgame_num", st().newgame_num);
  storeData1();
}

// ---- the recommended-games panels ----

namespace {

// The recommended-games panel of a screen: hidden with its heading and close button;
// the "more games" button opens it and the close button closes it again.
void setUpRecommended(ShellRootMc& root, const char* panel, const char* more, const char* close,
                      const char* heading) {
  auto p = root.childClip(panel), m = root.childClip(more), c = root.childClip(close), h = root.childClip(heading);
  // All four clips are needed. If one is missing, nothing is hidden or armed, so no panel can open
  // without a way to close it.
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
    // The opening button is the opposite of the other three: it goes while the panel is open and
    // returns when it closes.
    moreButton->setVisible(!open);
  };
  armClick(root, more, [show] { show(true); });
  armClick(root, close, [show] { show(false); });
}

}  // namespace

void Promotion::setUpTitlePromotion() {
  if (auto more = clipNamed("mcmorebtn2")) relabel(more);
  if (auto heading = clipNamed("recommendbtn2")) relabel(heading);
  if (auto panel = clipNamed("panel2")) {
    // The captions are named txt1, txt2 and so on up to kRecommendedTiles, counted from 1 like the
    // tiles.
    for (int k = 1; k <= kRecommendedTiles; ++k) relabel(panel->childClip("txt" + std::to_string(k)));
  }
  setUpRecommended(root(), "panel2", "mcmorebtn2", "mcClose12", "recommendbtn2");
}

void Promotion::setUpSelectionPromotion() {
  if (auto social = clipNamed("socialPopUps")) social->setVisible(false);
  // Stopped on its frame here, whereas the title screen's button is relabelled.
  if (auto more = clipNamed("mcmorebtn")) more->stop();
  if (auto heading = clipNamed("recommendbtn")) relabel(heading);
  setUpRecommended(root(), "panel1", "mcmorebtn", "mcClose1", "recommendbtn");
}

void Promotion::recommendedTileClicked(bool title, int k) {
  std::string_view game = recommendedGame(k);
  if (game.empty() || settings() == nullptr) return;
  // The id is found in two steps: the game's name gives the setting's key, and the setting gives
  // the store id.
  root().services().openPage(storePage(*settings(), settings()->text(storeIdSetting(game)), true));
  std::string_view source = title ? kTitleRecommendedSource : kSelectionRecommendedSource;
  // The source sent to analytics is the screen's prefix joined directly to the game's name, so the
  // two screens can be told apart.
  root().analytics().MoreGamesClicked(0, std::string(source) + std::string(game));
}

// ---- the link buttons ----

void Promotion::promoLinkClicked(std::string_view game, bool english, std::string_view source) {
  if (settings() == nullptr) return;
  // An empty source means the click is not reported; the page opens either way.
  if (!source.empty()) root().analytics().MoreGamesClicked(st().ssst, std::string(source));
  // An empty game name stands for this app, so its own store page opens.
  if (game.empty()) return root().services().openPage(_urlStr());
  root().services().openPage(storePage(*settings(), settings()->text(storeIdSetting(game)), english));
}

void Promotion::socialLinkClicked(std::string_view pageSetting) {
  // openPage drops an empty address, so a link without a setting does nothing.
  if (settings() != nullptr) root().services().openPage(settings()->text(pageSetting));
}

// ---- the update check ----

void Promotion::checkForUpdate(std::function<void()> onNewer) {
  if (settings() == nullptr) return;
  // The version is copied and moves into the handler with onNewer, so the answer needs nothing
  // from this object.
  std::string appVersion = settings()->text("app.version");
  fetch(versionFileAddress(*settings(), msSinceStart(root())), kPromotionXmlMaxBytes,
        [appVersion, onNewer = std::move(onNewer)](const std::vector<std::uint8_t>& file) {
          std::optional<std::string> newest = parseVersionFile(file);
          // An unreadable version file counts as no update, and an empty callback is never called.
          if (newest && updateAvailable(appVersion, *newest) && onNewer) onNewer();
        });
}

}  // namespace vr::shell
