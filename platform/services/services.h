// The outside services the shell talks to, as one bundle of references. A null
// member counts as a service that is not supported.
#pragma once

#include "platform/services/ad_service.h"
#include "platform/services/analytics.h"
#include "platform/services/game_services.h"
#include "platform/services/push_service.h"
#include "platform/services/rating_service.h"
#include "platform/services/reachability.h"
#include "platform/services/social_service.h"

namespace vr::services {

struct Services {
  AdService* ads = nullptr;
  Analytics* analytics = nullptr;
  PushService* push = nullptr;
  SocialService* social = nullptr;
  GameServices* gameServices = nullptr;
  RatingService* rating = nullptr;
  Reachability* reachability = nullptr;
};

// The "supported" test of each service: present and reporting support.
template <class S>
bool supported(const S* s) {
  return s != nullptr && s->isSupported();
}

}  // namespace vr::services
