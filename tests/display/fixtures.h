// Small helpers shared by the display tests.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"
#include "platform/time/clock.h"

namespace vr::testing {

// A library read from JSON that must be sound (the test fails loudly otherwise).
std::shared_ptr<SymbolLibrary> libraryOf(const std::string& json, const ClassRegistry* registry = nullptr,
                                         const StringTable* strings = nullptr);

// A filled rectangle as art.
VectorArt box(double x, double y, double w, double h, std::uint32_t rgb);

// A container at (x, y) holding a w x h filled box: a typical button.
std::shared_ptr<DisplayObjectContainer> button(const std::string& name, double x, double y, double w, double h,
                                               std::uint32_t rgb = 0x3366CC);

// A runtime on a virtual clock, for tests that need time or a stage.
struct World {
  VirtualClock clock;
  Runtime runtime{clock};
  Stage& stage = runtime.stage();
};

}  // namespace vr::testing
