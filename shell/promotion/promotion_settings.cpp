/*
 * Supplies the build settings that promotion looks up by key, each with its value, its kind and a
 * description. The store and social keys are repeated as plain text in promotion_tables.cpp, whose
 * rows lead from a game's word or a button to a key, and the caller then asks the settings for the
 * value under it. A key renamed here must therefore be renamed there too.
 */
#include "shell/promotion/promotion_settings.h"

#include <cstdint>
#include <limits>

#ifndef VR_APP_VERSION
#error "VR_APP_VERSION must name the app's version"
#endif

namespace vr::shell {
namespace {

using config::Entry;
using config::Kind;

// gift.seed is the one entry with bounds. DailyGift::openGift reads it as a signed 64-bit integer
// and casts it to unsigned for GiftRandom, so the lower bound of 0 keeps a negative seed from
// turning into a huge one.
constexpr Entry kPromotionSettings[] = {
    {"store.pellucine.id", "air.com.vorarevir.pellucine", Kind::Text,
     "store id of Pellucine (out-now button, recommended tile 1, link button)"},
    {"store.quoranth.id", "air.com.vorarevir.quoranth", Kind::Text, "store id of Quoranth"},
    {"store.mirekeep.id", "air.com.vorarevir.mirekeep", Kind::Text, "store id of Mirekeep"},
    {"store.orvandel.id", "air.com.vorarevir.orvandel", Kind::Text, "store id of Orvandel"},
    {"store.sablecrest.id", "air.com.vorarevir.sablecrest", Kind::Text, "store id of Sablecrest"},
    {"store.gallowmere.id", "air.com.vorarevir.gallowmere", Kind::Text,
     "store id of Gallowmere (exit panel frame 3, recommended tile 6)"},
    {"store.tessivar.id", "air.com.vorarevir.tessivar", Kind::Text, "store id of Tessivar"},
    {"store.tessivar2.id", "air.com.vorarevir.tessivar2", Kind::Text, "store id of Tessivar2 (exit panel frame 1)"},
    {"store.hollisfen.id", "air.com.vorarevir.hollisfen", Kind::Text,
     "store id of Hollisfen (new-game panel until an alert names another, exit panel frame 2)"},
    {"store.wendlock.id", "air.com.vorarevir.wendlock", Kind::Text, "store id of Wendlock"},
    {"store.yarrowind.id", "air.com.vorarevir.yarrowind", Kind::Text, "store id of Yarrowind"},
    {"social.facebook.page", "https://www.facebook.com/Marrowfen", Kind::Address,
     "the Facebook page of Marrowfen (follow-us pop-up)"},
    {"social.twitter.page", "https://twitter.com/Marrowfen", Kind::Address,
     "the Twitter account of Marrowfen (follow-us pop-up)"},
    {"social.google.page", "https://plus.google.com/+Brindlewick", Kind::Address,
     "the maker's Google+ profile (follow-us pop-up)"},
    {"app.version", VR_APP_VERSION, Kind::Text, "the app's version number, compared with the version file's"},
    {"gift.seed", "0", Kind::Integer, "seed of the daily gift's draw (0: from the system)", 0,
     std::numeric_limits<std::int64_t>::max()},
};

}  // namespace

// The array has static storage, so a table that refers to it stays valid for the whole run.
config::Table promotionSettings() { return kPromotionSettings; }

}  // namespace vr::shell
