/*
 * Holds fixed tables that lead from something on screen to a game's word or a settings key, with
 * small lookups over them. A tile, link or exit frame names a game by its word, storeIdSetting
 * turns the word into a key, and the caller reads the store id from the build settings. Everything
 * is constant, so the views and spans handed out stay valid for the whole run.
 */
#include "shell/promotion/promotion_tables.h"

namespace vr::shell {

namespace {

constexpr MakerGame kMakerGames[] = {
    {"Pellucine", "store.pellucine.id"},   {"Quoranth", "store.quoranth.id"},
    {"Mirekeep", "store.mirekeep.id"},     {"Orvandel", "store.orvandel.id"},
    {"Sablecrest", "store.sablecrest.id"}, {"Gallowmere", "store.gallowmere.id"},
    {"Tessivar", "store.tessivar.id"},     {"Tessivar2", "store.tessivar2.id"},
    {"Hollisfen", "store.hollisfen.id"},   {"Wendlock", "store.wendlock.id"},
    {"Yarrowind", "store.yarrowind.id"},
};

// The words must match kMakerGames letter for letter, or the lookup of the store id comes back
// empty.
constexpr std::string_view kRecommended[kRecommendedTiles] = {"Pellucine", "Quoranth",   "Mirekeep",
                                                               "Orvandel",  "Sablecrest", "Gallowmere"};

constexpr PromoLink kPromoLinks[] = {
    {"PromoLinkMc_Tessivar2", "Tessivar2", false, ""},
    {"PromoLinkMc_Tessivar", "Tessivar", true, ""},
    {"PromoLinkMc_Gallowmere", "Gallowmere", false, ""},
    {"PromoLinkMc_Quoranth", "Quoranth", false, ""},
    {"PromoLinkMc_Pellucine", "Pellucine", false, ""},
    {"PromoLinkMc_Yarrowind", "Yarrowind", false, ""},
    {"PromoLinkMc_Sablecrest", "Sablecrest", false, "GameIconShow-Sablecrest"},
    {"PromoLinkMc_Wendlock", "Wendlock", false, "GameIconShow-Dunmarrow"},
    {"PromoLinkMc_Own", "", false, ""},
};

constexpr SocialLink kSocialLinks[] = {
    {"facebook_btn", "social.facebook.page"},
    {"twitter_btn", "social.twitter.page"},
    {"google_btn", "social.google.page"},
};

constexpr ExitPromotion kExitPromotions[] = {
    {"Tessivar2", "Exit-Tessivar2"},
    {"Hollisfen", "Exit-Corvanth"},
    {"Gallowmere", "Exit-Gallowmere"},
};

}  // namespace

std::span<const MakerGame> makerGames() { return kMakerGames; }

// Gives the settings key, not the store id itself. Whole words are compared, so "Tessivar" does
// not find "Tessivar2".
std::string_view storeIdSetting(std::string_view word) {
  for (const MakerGame& g : kMakerGames) {
    if (g.word == word) return g.storeIdSetting;
  }
  return {};
}

std::string_view recommendedGame(int k) {
  if (k < 1 || k > kRecommendedTiles) return {};
  return kRecommended[k - 1];
}

std::span<const PromoLink> promoLinks() { return kPromoLinks; }

std::span<const SocialLink> socialLinks() { return kSocialLinks; }

// Frames count from 1 and the array from 0: frame 2 gives entry 1, Hollisfen. The upper bound is
// written out, so a fourth entry is reachable only once the bound is raised.
const ExitPromotion* exitPromotion(int frame) {
  if (frame < 1 || frame > 3) return nullptr;
  return &kExitPromotions[frame - 1];
}

// AnalyticsEvents::MoreGamesClicked joins the same text on its own, so a change of the separator
// belongs in both places.
std::string moreGamesAction(std::string_view source, int n) {
  return std::string(source) + "=====" + std::to_string(n);
}

}  // namespace vr::shell
