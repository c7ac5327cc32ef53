// The outside services of a headless run, answered by its script: each recording
// stand-in is one service of the driver's `service NAME EVENT [ARGS]` command. Besides
// the services' own events (see RecordingServices::script), every service lists what
// it received:
//   service NAME calls            the calls the service received, one a line
//   service analytics events      every event: category | action | label | value
//   service analytics screens     every screen view
//   service gameservices scores   every score submitted
//   service browser opened        every page opened, in order (also: refused)
#pragma once

#include "platform/browser/recording_browser.h"
#include "platform/headless/service_registry.h"
#include "platform/services/recording_services.h"

namespace vr::services {

// Registers the seven services of `services` and, when given, the browser as
// "browser". Both must outlive the registry's use.
void registerScriptedServices(headless::ServiceRegistry& registry, RecordingServices& services,
                              RecordingBrowser* browser = nullptr);

}  // namespace vr::services
