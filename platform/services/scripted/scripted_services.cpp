/*
 * Puts the recorded services behind the headless driver's registry, where each name gets a handler
 * that turns an event and its arguments into a reply. A handler first tries the listing events,
 * which read back what was recorded. Anything else on the seven services goes to
 * RecordingServices::script, while the browser only lists. The handlers refer to the live objects,
 * so a listing shows the state at the time it is asked for.
 */
#include "platform/services/scripted/scripted_services.h"

#include <string>
#include <vector>

namespace vr::services {

namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "" : "\n") + l;
  return out;
}

// The pointer leads into `s`. Each name in serviceNames() needs a branch here, because the "calls"
// event dereferences the result without a null test.
const CallLog* logOf(RecordingServices& s, const std::string& name) {
  if (name == "ads") return &s.ads.log;
  if (name == "analytics") return &s.analytics.log;
  if (name == "push") return &s.push.log;
  if (name == "social") return &s.social.log;
  if (name == "gameservices") return &s.gameServices.log;
  if (name == "rating") return &s.rating.log;
  if (name == "reachability") return &s.reachability.log;
  return nullptr;
}

// An empty list is answered with "(none)", so the reader can tell it from a reply without output.
headless::ServiceReply listed(std::vector<std::string> lines) {
  headless::ServiceReply r;
  r.output = lines.empty() ? std::string("(none)") : joined(lines);
  return r;
}

}  // namespace

void registerScriptedServices(headless::ServiceRegistry& registry, RecordingServices& services,
                              RecordingBrowser* browser) {
  for (const std::string& name : RecordingServices::serviceNames()) {
    // The name is copied into each handler because the loop variable is gone by the time the
    // handler runs; the services are held by reference.
    registry.add(name, [&services, name](const std::string& event, const std::vector<std::string>& args) {
      if (event == "calls") return listed(logOf(services, name)->calls());
      if (name == "analytics" && event == "events") {
        std::vector<std::string> lines;
        for (const auto& e : services.analytics.events)
          lines.push_back(e.category + " | " + e.action + " | " + e.label + " | " + std::to_string(e.value));
        return listed(std::move(lines));
      }
      if (name == "analytics" && event == "screens") return listed(services.analytics.screenViews);
      if (name == "gameservices" && event == "scores") {
        std::vector<std::string> lines;
        for (std::int64_t s : services.gameServices.submittedScores) lines.push_back(std::to_string(s));
        return listed(std::move(lines));
      }
      headless::ServiceReply reply;
      // The returned text decides the outcome: an empty string means the event was accepted.
      reply.error = services.script(name, event, args);
      reply.ok = reply.error.empty();
      return reply;
    });
  }
  if (browser != nullptr) {
    registry.add("browser", [browser](const std::string& event, const std::vector<std::string>&) {
      if (event == "opened") return listed(browser->opened());
      if (event == "refused") return listed(browser->refused());
      headless::ServiceReply r;
      r.ok = false;
      r.error = "unknown event '" + event + "' of service 'browser' (known: opened, refused)";
      return r;
    });
  }
}

}  // namespace vr::services
