#include "platform/display/lifecycle.h"

#include <algorithm>
#include <cmath>

namespace vr {

Lifecycle::Id Lifecycle::on(Event event, std::function<void()> fn) {
  if (!fn) return 0;
  Id id = nextId_++;
  listeners_.push_back({id, event, std::move(fn)});
  return id;
}

bool Lifecycle::off(Id id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

void Lifecycle::send(Event event) {
  std::vector<std::pair<Id, std::function<void()>>> now;
  for (const Entry& e : listeners_)
    if (e.event == event) now.emplace_back(e.id, e.fn);
  for (auto& [id, fn] : now) {
    bool still = std::any_of(listeners_.begin(), listeners_.end(), [id = id](const Entry& e) { return e.id == id; });
    if (still) fn();
  }
}

void Lifecycle::setIdleThreshold(double seconds) {
  idleSeconds_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void Lifecycle::noteInput(double nowMs) {
  lastInputMs_ = nowMs;
  if (idle_) {
    idle_ = false;
    send(Event::UserPresent);
  }
}

void Lifecycle::tick(double nowMs) {
  if (idle_ || idleSeconds_ <= 0) return;
  if (nowMs - lastInputMs_ >= idleSeconds_ * 1000.0) {
    idle_ = true;
    send(Event::UserIdle);
  }
}

void Lifecycle::deactivate() {
  if (!active_) return;
  active_ = false;
  send(Event::Deactivate);
}

void Lifecycle::activate() {
  if (active_) return;
  active_ = true;
  send(Event::Activate);
}

void Lifecycle::requestExit() {
  if (exitRequested_) return;
  exitRequested_ = true;
  send(Event::Exit);
}

void Lifecycle::terminate() {
  if (exitRequested_) return;
  exitRequested_ = true;
  active_ = false;
  send(Event::Deactivate);
  send(Event::Exit);
}

}  // namespace vr
