#include "tests/screen_support/screen_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "platform/display/container.h"
#include "platform/display/display_object.h"
#include "platform/display/events.h"
#include "platform/display/text_field.h"
#include "platform/display/vector_shape.h"

namespace vr::test {
namespace {

// A text drawn at less than this part of its size is drawn smaller. Less than that
// comes from a line whose advance is a little wider than its ink (the space its first
// and last letters keep at their sides).
constexpr double kNoticeablySmaller = 0.98;

// The least room between two controls: closer than that their frames or letters
// run into each other.
constexpr double kClearance = 2;

// Room enough for a long line laid out at its own size.
constexpr int kCanvasWidth = 2400, kCanvasHeight = 1200;

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

std::string pathOf(const DisplayObject& o) {
  std::string path;
  // From below the stage's child, the root, which has no name of its own.
  for (const DisplayObject* p = &o; p != nullptr && p->parent() != nullptr && p->parent()->parent() != nullptr;
       p = p->parent()) {
    std::string name = p->name().empty() ? "?" : p->name();
    path = path.empty() ? name : name + "." + path;
  }
  return path;
}

std::string describe(const Rect& r) {
  std::ostringstream o;
  o << "[" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.w) << " x " << std::lround(r.h)
    << "]";
  return o.str();
}

bool shownHere(DisplayObject& o) { return o.visible() && o.alpha() > 0; }

// The texts an object draws itself (a text field's, or those of a shape's art).
std::vector<DrawnText> ownTexts(DisplayObject& o) {
  std::vector<DrawnText> out;
  if (TextField* t = o.asText()) {
    if (!blank(t->text())) out.push_back({pathOf(o), t->textStyle(), t->box(), o.concatenatedMatrix()});
  } else if (auto* s = dynamic_cast<VectorShape*>(&o)) {
    for (const Shape& shape : s->art().shapes) {
      if (shape.kind != Shape::Kind::Text || blank(shape.text.text)) continue;
      out.push_back({pathOf(o) + " \"" + shape.text.text + "\"", shape.text, shape.box, o.concatenatedMatrix()});
    }
  }
  return out;
}

// The player taps it: it shows the hand cursor, or listens for taps itself.
bool tapTarget(const DisplayObject& o) {
  return (o.buttonMode() && o.useHandCursor()) || o.hasEventListener(events::kClick) ||
         o.hasEventListener(events::kMouseDown) || o.hasEventListener(events::kMouseUp);
}

// Something shown inside `o` is tapped.
bool holdsTapTarget(DisplayObject& o) {
  DisplayObjectContainer* c = o.asContainer();
  if (c == nullptr) return false;
  for (const DisplayObjectPtr& child : c->children())
    if (shownHere(*child) && (tapTarget(*child) || holdsTapTarget(*child))) return true;
  return false;
}

// A button: tapped, and holding nothing that is tapped on its own (a panel or a grid
// that listens for the taps on what it holds is not one).
bool button(DisplayObject& o) { return tapTarget(o) && !holdsTapTarget(o); }

template <typename Visit>
void walk(DisplayObject& o, const DisplayObject* leaveOut, const Visit& visit) {
  if (&o == leaveOut || !shownHere(o)) return;
  if (!visit(o)) return;
  if (DisplayObjectContainer* c = o.asContainer())
    for (const DisplayObjectPtr& child : c->children()) walk(*child, leaveOut, visit);
}

}  // namespace

ScreenControls::ScreenControls() : canvas_(kCanvasWidth, kCanvasHeight) {}

std::vector<Control> ScreenControls::controlsOf(const std::vector<DisplayObject*>& roots, const DisplayObject* leaveOut) {
  std::vector<Control> out;
  for (DisplayObject* root : roots) {
    if (root == nullptr || !root->displayed()) continue;
    walk(*root, leaveOut, [&](DisplayObject& o) {
      if (button(o)) {
        out.push_back({pathOf(o), o.getBounds(), false});
        return false;  // its caption and picture are part of it
      }
      for (const DrawnText& t : ownTexts(o)) {
        Rect ink = inkOf(t);
        if (ink.w > 0) out.push_back({t.where, ink, true});
      }
      return true;
    });
  }
  return out;
}

std::vector<DrawnText> ScreenControls::textsOf(const std::vector<DisplayObject*>& roots,
                                               const DisplayObject* leaveOut) const {
  std::vector<DrawnText> out;
  for (DisplayObject* root : roots) {
    if (root == nullptr || !root->displayed()) continue;
    walk(*root, leaveOut, [&](DisplayObject& o) {
      for (DrawnText& t : ownTexts(o)) out.push_back(std::move(t));
      return true;
    });
  }
  return out;
}

std::vector<std::string> ScreenControls::overlaps(const std::vector<Control>& controls) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Control &a = controls[i], &b = controls[j];
      // How far the two boxes reach into each other (more than -kClearance on both
      // axes: they overlap, or stand closer than kClearance).
      const double w = std::min(a.box.right(), b.box.right()) - std::max(a.box.x, b.box.x);
      const double h = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.y, b.box.y);
      if (w <= -kClearance || h <= -kClearance) continue;
      out.push_back((a.text ? "the text " : "the button ") + a.where + " " + describe(a.box) +
                    (w > 0 && h > 0 ? " overlaps " : " touches ") + (b.text ? "the text " : "the button ") +
                    b.where + " " + describe(b.box));
    }
  }
  return out;
}

Rect ScreenControls::inkOf(const DrawnText& text, bool unbounded) {
  Rect box = text.box;
  Matrix m = text.toStage;
  Rect area{0, 0, static_cast<double>(kCanvasWidth), static_cast<double>(kCanvasHeight)};
  if (unbounded) {
    box = {0, 0, text.style.multiline ? text.box.w : 0, 0};
    m = Matrix{};
  } else {
    // The canvas keeps a text inside its box: only the box (and its antialiasing) can
    // hold its ink.
    Rect b = m.mapRect(box);
    area = {std::floor(b.x) - 4, std::floor(b.y) - 4, std::ceil(b.w) + 8, std::ceil(b.h) + 8};
  }
  const int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
  const int x1 = std::min(kCanvasWidth - 1, static_cast<int>(area.right()));
  const int y1 = std::min(kCanvasHeight - 1, static_cast<int>(area.bottom()));
  if (x1 < x0 || y1 < y0) return {};
  canvas_.resetClip();
  canvas_.clip({static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0 + 1),
                static_cast<double>(y1 - y0 + 1)});
  canvas_.clear(Color{0, 0, 0, 0});
  TextSpec style = text.style;
  style.color = Color{0, 0, 0, 1};
  canvas_.drawText(style, box, m, 1);
  int left = x1 + 1, right = x0 - 1, top = y1 + 1, bottom = y0 - 1;
  const std::uint8_t* px = canvas_.pixels();
  for (int y = y0; y <= y1; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(px + static_cast<std::ptrdiff_t>(y) * canvas_.stride());
    for (int x = x0; x <= x1; ++x) {
      // Faint edge shading does not count (alpha is the top byte of cairo's ARGB32).
      if ((row[x] >> 24) < 64) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < left) return {};
  return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
          static_cast<double>(bottom - top + 1)};
}

bool ScreenControls::setSmallerWithoutNeed(const DrawnText& text, std::string& why) {
  const double fit = canvas_.textFit(text.style, text.box);
  if (fit >= kNoticeablySmaller) return false;
  const Rect own = inkOf(text, true);
  const bool wouldFit = (text.box.w <= 0 || own.w <= text.box.w + 0.5) && (text.box.h <= 0 || own.h <= text.box.h + 0.5);
  if (!wouldFit) return false;
  std::ostringstream o;
  o << text.where << " is drawn " << std::lround((1 - fit) * 100) << "% smaller than its size " << text.style.size
    << ", though at that size its ink (" << own.w << " x " << own.h << ") fits its box " << describe(text.box);
  why = o.str();
  return true;
}

}  // namespace vr::test
