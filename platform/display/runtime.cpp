/*
 * Ties the scheduler's frames to the stage and the life cycle, and chains runtimes through
 * previous_ so that current() falls back to the earlier one when the newest is destroyed.
 */
#include "platform/display/runtime.h"

namespace vr {

namespace {
Runtime* g_current = nullptr;
}

Runtime* Runtime::current() { return g_current; }

Runtime::Runtime(Clock& clock) : scheduler_(clock), stage_(std::make_shared<Stage>(this)) {
  lifecycle_.noteInput(scheduler_.now());
  scheduler_.setFrameHandler([this] {
    stage_->tick();
    lifecycle_.tick(scheduler_.now());
  });
  stage_->setInputHook([this] { lifecycle_.noteInput(scheduler_.now()); });
  previous_ = g_current;
  g_current = this;
}

Runtime::~Runtime() {
  // Destroying a runtime that is not current leaves g_current alone.
  if (g_current == this) g_current = previous_;
  // Callbacks may hold display objects: let them go before the stage does.
  scheduler_.setFrameHandler(nullptr);
  scheduler_.timers().clearAll();
  scheduler_.tweens().clear();
  stage_->setInputHook(nullptr);
}

}  // namespace vr
