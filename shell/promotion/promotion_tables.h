// The tables of promotion: the maker's games and the settings that hold their store
// ids, the tiles of the two recommended-games panels, the link-button families and
// the promotion frames of the exit panel.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vr::shell {

// One of the maker's games, by its word, and the build setting with its store id.
struct MakerGame {
  std::string_view word;
  std::string_view storeIdSetting;
};
std::span<const MakerGame> makerGames();
// The setting of the game `word`; empty for a word that is not one of them.
std::string_view storeIdSetting(std::string_view word);

// Tile `v`k of a recommended-games panel (k 1..6): the game it opens (its store page
// with "&hl=en") and the word its event source ends with.
std::string_view recommendedGame(int k);
inline constexpr int kRecommendedTiles = 6;
// The event sources of the two panels, followed by the game's word.
inline constexpr std::string_view kTitleRecommendedSource = "title-recommentedgames";
inline constexpr std::string_view kSelectionRecommendedSource = "gameselect-recommentedgames";

// A member of the store-link family `PromoLinkMc`: the game whose store page it opens
// (empty: the app's own store page), whether with "&hl=en", and the event source sent
// first with the current game number (empty: no event).
struct PromoLink {
  std::string_view className;
  std::string_view game;
  bool english;
  std::string_view source;
};
std::span<const PromoLink> promoLinks();

// A member of the social-link family `SocialLinkMc`: its instance name and the build
// setting with the page it opens.
struct SocialLink {
  std::string_view instance;
  std::string_view pageSetting;
};
std::span<const SocialLink> socialLinks();

// The exit panel's promotion on frame f (1..3): the game whose store page
// `install_breakof` opens (with "&hl=en") and the event source.
struct ExitPromotion {
  std::string_view game;
  std::string_view source;
};
const ExitPromotion* exitPromotion(int frame);

// The action text of the event "Vorarevir-MoreGamesClicked": the source, "=====" and
// the number n in decimal ("outNow=====0").
std::string moreGamesAction(std::string_view source, int n);

}  // namespace vr::shell
