/*
 * Builds the objects that display tests start from: libraries parsed from JSON, whose load errors
 * become test failures, and solid boxes used as bare art or inside a named, positioned container.
 */
#include "tests/display/fixtures.h"

#include <gtest/gtest.h>

namespace vr::testing {

std::shared_ptr<SymbolLibrary> libraryOf(const std::string& json, const ClassRegistry* registry,
                                         const StringTable* strings) {
  LibraryOptions o;
  o.registry = registry;
  o.strings = strings;
  LibraryLoad load = loadLibrary(json, o);
  // ADD_FAILURE records the error without stopping the test, so the caller still gets whatever
  // library came back and should ASSERT on it before using it.
  for (const std::string& e : load.errors) ADD_FAILURE() << e;
  return load.library;
}

VectorArt box(double x, double y, double w, double h, std::uint32_t rgb) {
  vr::Shape s;
  s.kind = vr::Shape::Kind::Rect;
  s.box = {x, y, w, h};
  s.fill.kind = Paint::Kind::Solid;
  s.fill.color = Color::fromRgb(rgb);
  VectorArt art;
  art.shapes.push_back(s);
  return art;
}

std::shared_ptr<DisplayObjectContainer> button(const std::string& name, double x, double y, double w, double h,
                                               std::uint32_t rgb) {
  auto b = std::make_shared<DisplayObjectContainer>();
  b->setName(name);
  b->setPosition(x, y);
  b->addChild(std::make_shared<VectorShape>(box(0, 0, w, h, rgb)));
  return b;
}

}  // namespace vr::testing
