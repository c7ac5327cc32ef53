/*
 * Holds the earn-coins panel's two fixed tables and looks presses up by exact instance name.
 */
#include "shell/coins/earn_coins_rules.h"

namespace vr::shell {

namespace {

constexpr OfferTile kOfferTiles[] = {
    {"mcGiftBox", Offer::GiftBox},
    {"mcTwitterShare", Offer::Twitter},
    {"mcFBShare", Offer::Facebook},
    {"mcGoogleShare", Offer::Google},
};

struct PressRow {
  std::string_view name;
  EarnCoinsPress press;
};

// The gift box is pressed on the tile itself, the shares on their inner buttons: "btnFBShare"
// gives FacebookShare, while its tile "mcFBShare" gives nothing.
constexpr PressRow kPresses[] = {
    {"mcGiftBox", EarnCoinsPress::GiftBox},
    {"btnFBShare", EarnCoinsPress::FacebookShare},
    {"btnTwitterShare", EarnCoinsPress::TwitterShare},
    {"btnGoogleShare", EarnCoinsPress::GoogleShare},
    {"mcWatchVideo", EarnCoinsPress::WatchVideo},
    {"btnGetPromoCode", EarnCoinsPress::PromoCode},
    {"btnClose", EarnCoinsPress::Close},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const OfferTile> offerTiles() { return kOfferTiles; }

std::optional<EarnCoinsPress> earnCoinsPressFor(std::string_view name) {
  for (const PressRow& row : kPresses) {
    if (row.name == name) return row.press;
  }
  return std::nullopt;
}

}  // namespace vr::shell
