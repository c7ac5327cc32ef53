/*
 * Turns the targets that are set into getter and setter pairs and hands them to the scheduler of
 * the object's runtime. Each pair reaches the object through a weak pointer, while its plain
 * address goes along as the owner, the same value that stopTweens cancels by.
 */
#include "platform/display/tween.h"

#include "platform/display/runtime.h"

namespace vr {

namespace {

using Getter = double (DisplayObject::*)() const;
using Setter = void (DisplayObject::*)(double);

void add(std::vector<TweenProperty>& out, DisplayObject& obj, const char* name, const std::optional<double>& to,
         Getter get, Setter set) {
  if (!to) return;
  // Empty unless a shared_ptr owns the object; the getter then gives 0 and the setter does
  // nothing, as they do once the object is gone.
  std::weak_ptr<DisplayObject> w = obj.weak_from_this();
  TweenProperty p;
  p.owner = &obj;
  p.name = name;
  p.get = [w, get]() -> double {
    auto o = w.lock();
    return o ? ((*o).*get)() : 0.0;
  };
  p.set = [w, set](double v) {
    if (auto o = w.lock()) ((*o).*set)(v);
  };
  p.to = *to;
  out.push_back(std::move(p));
}

}  // namespace

TweenId tweenTo(DisplayObject& obj, const TweenTargets& to, const TweenSettings& settings) {
  Runtime* rt = obj.runtime();
  if (!rt) return 0;
  std::vector<TweenProperty> props;
  add(props, obj, "x", to.x, &DisplayObject::x, &DisplayObject::setX);
  add(props, obj, "y", to.y, &DisplayObject::y, &DisplayObject::setY);
  add(props, obj, "scaleX", to.scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX);
  add(props, obj, "scaleY", to.scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY);
  add(props, obj, "alpha", to.alpha, &DisplayObject::alpha, &DisplayObject::setAlpha);
  add(props, obj, "rotation", to.rotation, &DisplayObject::rotation, &DisplayObject::setRotation);
  if (props.empty()) return 0;
  TweenOptions options;
  // Settings are in seconds, the scheduler's options in milliseconds: 0.5 becomes 500.
  options.durationMs = settings.seconds * 1000.0;
  options.delayMs = settings.delaySeconds * 1000.0;
  options.ease = settings.ease;
  options.onComplete = settings.onComplete;
  if (settings.bound) {
    options.binding = obj.stageBinding();
  } else if (auto self = obj.weak_from_this().lock()) {
    options.binding = Binding::to(self);  // only the object's end drops it
  }
  return rt->scheduler().tween(std::move(props), options);
}

void stopTweens(DisplayObject& obj) {
  if (Runtime* rt = obj.runtime()) rt->scheduler().tweens().cancelOwner(&obj);
}

bool stopTween(TweenId id) {
  // An id names no object, so the current runtime is asked; without one the answer is false.
  Runtime* rt = Runtime::current();
  return rt && rt->scheduler().tweens().cancel(id);
}

}  // namespace vr
