// The app's life cycle as outside code (the SDL window, the headless driver) reports it
// and the shell listens to it: deactivation (focus lost, minimised, sent to the
// background) and activation, the user-idle notice after a threshold without input
// and user-present when input comes back, and the two ways to end: the app's own exit
// request, and the system ending the app.
//
// Deactivate and activate are sent only on a change (a second deactivate in a row is
// not sent again), except when the system ends the app (terminate). The back key is
// not here: it arrives as a keyDown on the stage.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vr {

class Lifecycle {
 public:
  enum class Event { Deactivate, Activate, UserIdle, UserPresent, Exit };
  using Id = std::uint64_t;

  Id on(Event event, std::function<void()> fn);
  bool off(Id id);

  // Seconds without input after which UserIdle is sent once (0: never, the default).
  void setIdleThreshold(double seconds);
  double idleThreshold() const { return idleSeconds_; }

  // Input at monotonic `nowMs`: ends an idle spell (UserPresent) and restarts the count.
  void noteInput(double nowMs);
  // Time passes: sends UserIdle once the threshold has passed since the last input.
  void tick(double nowMs);
  bool idle() const { return idle_; }

  void deactivate();
  void activate();
  bool active() const { return active_; }

  // The app asks to end (the quit button); the main loop watches exitRequested().
  void requestExit();
  bool exitRequested() const { return exitRequested_; }

  // The system ends the app (on the desktop: the window closed, SIGTERM or SIGINT,
  // the terminate event). A phone always sends an app to the background before it
  // ends it, and going to the background is where the app stores what must last; so
  // the app goes there first (Deactivate is sent even when it is already inactive,
  // since play may have gone on under the pause pop-up), then Exit. Does nothing once
  // an exit was asked for, also from inside its own Deactivate listeners, so a second
  // quit never cuts the first one's work short.
  void terminate();

 private:
  void send(Event event);
  struct Entry {
    Id id;
    Event event;
    std::function<void()> fn;
  };
  std::vector<Entry> listeners_;
  Id nextId_ = 1;
  double idleSeconds_ = 0;
  double lastInputMs_ = 0;
  bool idle_ = false;
  bool active_ = true;
  bool exitRequested_ = false;
};

}  // namespace vr
