// The earn-coins panel `mcEarnCoins`: the coins each way of earning gives, the tiles
// that `checkALLOffers` sets from their flags, and the press dispatch of
// `earnCoinsActivity`, by the instance that was pressed.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vr::shell {

inline constexpr int FB_SHARE_COINS = 50;
inline constexpr int WATCH_VIDEO_COINS = 10;
inline constexpr int JUST_EARN_COINS = 0;

// The flags of the panel's tiles.
enum class Offer { GiftBox, Twitter, Facebook, Google };

// A tile of `checkALLOffers`: frame 1 and taps while its flag is true, frame 2 and no
// taps on its inner parts while it is false.
struct OfferTile {
  std::string_view tile;
  Offer flag;
};
std::span<const OfferTile> offerTiles();

// What a press inside the panel does.
enum class EarnCoinsPress {
  GiftBox,        // the gift: opened when ready, the notice when waiting, nothing while opening
  FacebookShare,  // `postFun`, while the share reward is left
  TwitterShare,   // nothing
  GoogleShare,    // nothing
  WatchVideo,     // `displayIncentivizedAd`
  PromoCode,      // `doPromoCodeAction`
  Close,          // the countdown stops, the panel hides, the balance is stored
};

// The press of the instance named `name`, or nothing for an instance the panel does
// not dispatch (its art, a tile's frame around its button). The panel looks from the
// pressed instance up to itself and takes the first name that has a press.
std::optional<EarnCoinsPress> earnCoinsPressFor(std::string_view name);

}  // namespace vr::shell
