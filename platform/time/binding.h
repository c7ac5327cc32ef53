// A binding ties a delay, an interval or a tween to the life of something else (in
// practice a display object's stay on the stage): once the thing it is bound to ends,
// the timer or tween is dropped and never fires again.
//
// It holds a weak reference to a token; the owner of the token ends the binding by
// letting the token go. An unbound Binding (the default) never ends.
#pragma once

#include <memory>

namespace vr {

class Binding {
 public:
  Binding() = default;
  static Binding to(const std::shared_ptr<const void>& token) {
    Binding b;
    b.token_ = token;
    b.bound_ = true;
    return b;
  }

  bool bound() const { return bound_; }
  // True while unbound, or while the token it is bound to lives.
  bool alive() const { return !bound_ || !token_.expired(); }

 private:
  std::weak_ptr<const void> token_;
  bool bound_ = false;
};

}  // namespace vr
