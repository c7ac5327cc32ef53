// The clip families of the gift and of promotion, each doing its work on its frames
// and handing the taps to the shell root above it:
//   GiftOpeningMc           the gift box's opening: frame 72 shows the amount, frame
//                           153 stops and credits the gift
//   UpdatePopupMc           the update pop-up: frame 1 hides it, asks for the version
//                           file and arms its close button; a newer version shows it
//   RecommendedGamesMc_title / _gameselect
//                           a recommended-games panel: frame 1 hides it and arms its
//                           six tiles `v1`..`v6`
//   PromoLinkMc_<game>      a store link (one member per game, and _Own)
//   SocialLinkMc            a link to one of the maker's social pages, by instance name
//   SocialPopUpsMc          the follow-us pop-up: frame 1 hides it and arms `mcClose`
#pragma once

#include "platform/display/class_registry.h"

namespace vr::shell {

void registerPromotionClasses(ClassRegistry& registry);

}  // namespace vr::shell
