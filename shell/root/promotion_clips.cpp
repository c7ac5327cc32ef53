/*
 * These clips put their work into frame scripts added in init(), and look up the shell root with
 * ShellRootMc::of when they need it, doing nothing if there is none. What a gift, a store tap or a
 * version check leads to is decided by the root's gift() and promotion(); the tile and link clips
 * just tell them which one was tapped. registerPromotionClasses binds the classes to the names the
 * registry makes them by.
 */
#include "shell/root/promotion_clips.h"

#include <charconv>
#include <memory>
#include <string>

#include "platform/display/movie_clip.h"
#include "shell/clips/language_label.h"
#include "shell/clips/popups.h"
#include "shell/promotion/promotion_tables.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

namespace {

constexpr int kBoxShowsAmountFrame = 72;
constexpr int kBoxOpenedFrame = 153;

class GiftOpeningMc : public MovieClip {
 public:
  void init() override {
    addFrameScript(kBoxShowsAmountFrame, [this] {
      if (ShellRootMc* root = ShellRootMc::of(*this)) root->gift().boxcoiFin();
    });
    addFrameScript(kBoxOpenedFrame, [this] {
      // Crediting moves the box on, which takes this clip off the display: keep it
      // until its script is done.
      std::shared_ptr<DisplayObject> keep = shared();
      stop();
      if (ShellRootMc* root = ShellRootMc::of(*this)) root->gift().FinboxFun();
    });
  }
};

class UpdatePopupMc : public MovieClip {
 public:
  void init() override {
    stop();
    addFrameScript(1, [this] {
      setVisible(false);
      armClick(*this, "closeBtn", [this] { setVisible(false); });
      ShellRootMc* root = ShellRootMc::of(*this);
      if (root == nullptr) return;
      // The version answer can arrive after the pop-up has gone. A weak pointer does not keep the
      // clip alive for it, and when lock() finds nothing the answer is dropped.
      std::weak_ptr<DisplayObject> self = weak_from_this();
      root->promotion().checkForUpdate([self] {
        auto popup = std::static_pointer_cast<UpdatePopupMc>(self.lock());
        if (popup) popup->showUpdate();
      });
    });
  }

 private:
  // Reached only through the checkForUpdate callback. The texts are set here and not on frame 1,
  // so they take the language current when the answer arrives; the pop-up turns visible last, with
  // its store button already armed.
  void showUpdate() {
    ShellRootMc* root = ShellRootMc::of(*this);
    if (root == nullptr) return;
    for (const char* text : {"txt1", "txt2", "goStoreBtn"}) showLanguage(childClip(text).get(), root->st().languge);
    armClick(*this, "goStoreBtn", [this] {
      if (ShellRootMc* r = ShellRootMc::of(*this)) r->services().openPage(r->promotion()._urlStr());
    });
    setVisible(true);
  }
};

class RecommendedGamesMc : public MovieClip {
 public:
  explicit RecommendedGamesMc(bool title) : title_(title) {}
  void init() override {
    stop();
    addFrameScript(1, [this] {
      setVisible(false);
      for (int k = 1; k <= kRecommendedTiles; ++k) {
        auto tile = child("v" + std::to_string(k));
        if (!tile) continue;
        tile->setButtonMode(true);
        // Clearing first means that a further run of this frame script leaves one handler on the
        // tile, so a tap is not handled twice.
        tile->removeEventListeners(events::kClick);
        // The tile holds this listener, so capturing a shared pointer to the tile would make it
        // keep itself alive; a plain pointer avoids the cycle.
        DisplayObject* t = tile.get();
        tile->addEventListener(events::kClick, [this, t](Event&) {
          // The tile's number is what follows the first letter of its name.
          const std::string& name = t->name();
          int number = 0;
          if (name.size() < 2) return;
          // "v4" gives 4 with `end` at the end of the name. "v4b" also reads 4 but stops at the b,
          // so the next check ignores the tap; a bare "v" has already returned.
          auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
          if (ec != std::errc() || end != name.data() + name.size()) return;
          if (ShellRootMc* root = ShellRootMc::of(*this)) root->promotion().recommendedTileClicked(title_, number);
        });
      }
    });
  }

 private:
  bool title_;
};

class PromoLinkMc : public MovieClip {
 public:
  explicit PromoLinkMc(const PromoLink& link) : link_(link) {}
  void init() override {
    stop();
    addFrameScript(1, [this] {
      removeEventListeners(events::kClick);
      addEventListener(events::kClick, [this](Event&) {
        if (ShellRootMc* root = ShellRootMc::of(*this)) root->promotion().promoLinkClicked(link_.game, link_.english, link_.source);
      });
    });
  }

 private:
  PromoLink link_;
};

class SocialLinkMc : public MovieClip {
 public:
  void init() override {
    stop();
    addFrameScript(1, [this] {
      setButtonMode(true);
      removeEventListeners(events::kClick);
      addEventListener(events::kClick, [this](Event&) {
        // The instance name is compared at tap time, so one class serves all the social links; a
        // name found in no table row does nothing.
        for (const SocialLink& l : socialLinks()) {
          if (l.instance != name()) continue;
          if (ShellRootMc* root = ShellRootMc::of(*this)) root->promotion().socialLinkClicked(l.pageSetting);
        }
      });
    });
  }
};

class SocialPopUpsMc : public MovieClip {
 public:
  void init() override {
    stop();
    addFrameScript(1, [this] {
      stop();
      setVisible(false);
      armClick(*this, "mcClose", [this] { setVisible(false); });
    });
  }
};

}  // namespace

void registerPromotionClasses(ClassRegistry& registry) {
  registry.add<GiftOpeningMc>("GiftOpeningMc");
  registry.add<UpdatePopupMc>("UpdatePopupMc");
  registry.add("RecommendedGamesMc_title", [] { return std::make_shared<RecommendedGamesMc>(true); });
  registry.add("RecommendedGamesMc_gameselect", [] { return std::make_shared<RecommendedGamesMc>(false); });
  for (const PromoLink& link : promoLinks()) {
    // The maker keeps a reference to the table entry, so the entries of promoLinks() must outlive
    // the registry. Each clip made then takes its own copy.
    registry.add(std::string(link.className), [&link] { return std::make_shared<PromoLinkMc>(link); });
  }
  registry.add<SocialLinkMc>("SocialLinkMc");
  registry.add<SocialPopUpsMc>("SocialPopUpsMc");
}

}  // namespace vr::shell
