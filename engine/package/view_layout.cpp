/*
 * Measures where things stand on the engine clip's frames, from the symbols and placements alone.
 * bounds() and placedBounds() call each other down the tree of symbols: one gives a symbol's box
 * in its own coordinates, the other maps it into its parent's. The searches by name or path build
 * on them, and keptClear() gathers the boxes for one frame. What can't be found gives an empty
 * box, not an error, so callers test for empty.
 */
#include "engine/package/view_layout.h"

#include <algorithm>

#include "engine/families/family_table.h"

namespace vr::engine {
namespace {

Matrix matrixOf(double x, double y, double sx, double sy, double rotation) {
  return Matrix::translation(x, y) * Matrix::rotation(rotation) * Matrix::scaling(sx, sy);
}

Matrix matrixOf(const Placement& p) { return matrixOf(p.x, p.y, p.scaleX, p.scaleY, p.rotation); }

// Frame 0 stands for all frames; otherwise both ends of the span count.
bool onFrame(const Placement& p, int frame) { return frame == 0 || (p.firstFrame <= frame && frame <= p.lastFrame); }

// The placements of a clip symbol named `name`, on any frame.
std::vector<const Placement*> named(const Symbol& s, std::string_view name) {
  std::vector<const Placement*> out;
  if (s.kind == Symbol::Kind::Clip && s.timeline)
    for (const Placement& p : s.timeline->placements)
      if (p.name == name) out.push_back(&p);
  return out;
}

}  // namespace

// The allowed area is not a plain rectangle. The box must lie inside `outer`, tested by the
// intersection leaving it unchanged; if it begins above the view area's top, it must also end no
// further right than the bar's readouts.
bool inBubbleArea(const Rect& r) {
  const Rect outer{0, 0, kViewArea.right(), kViewArea.bottom()};
  if (outer.intersected(r) != r) return false;
  return r.y >= kViewArea.y || r.right() <= kBarReadouts.right();
}

Rect ViewLayout::bounds(const Symbol& s, int frame) const {
  switch (s.kind) {
    case Symbol::Kind::Shape: return s.art.bounds();
    case Symbol::Kind::Text:
    case Symbol::Kind::LanguageText: return s.box;
    case Symbol::Kind::Bitmap:
      return s.bitmap ? Rect{0, 0, double(s.bitmap->width), double(s.bitmap->height)} : Rect{};
    case Symbol::Kind::Scrollbar: return {0, 0, s.width, s.height};
    case Symbol::Kind::Clip: break;
  }
  // A clip's box joins its own art with its placements on `frame`. This recursion ends only if no
  // clip contains itself, directly or through others.
  Rect r = s.art.bounds();
  if (!s.timeline) return r;
  for (const Placement& p : s.timeline->placements)
    if (onFrame(p, frame)) r = r.united(placedBounds(p));
  return r;
}

Rect ViewLayout::mapThrough(const Placement& p, const Rect& own) {
  if (own.empty()) return {};
  // Each key holds its values from its frame on: the box at every key, and at the
  // placement's own values, holds every place the instance takes (tweens move
  // between two of them).
  double x = p.x, y = p.y, sx = p.scaleX, sy = p.scaleY, rot = p.rotation;
  Rect r = matrixOf(x, y, sx, sy, rot).mapRect(own);
  for (const PropertyKey& k : p.keys) {
    // A key that lacks a value keeps the one before it, so the values carry over from key to key.
    // From (0, 0), a key with x = 100 and then one with y = 50 give boxes at (0, 0), (100, 0) and
    // (100, 50).
    x = k.x.value_or(x);
    y = k.y.value_or(y);
    sx = k.scaleX.value_or(sx);
    sy = k.scaleY.value_or(sy);
    rot = k.rotation.value_or(rot);
    r = r.united(matrixOf(x, y, sx, sy, rot).mapRect(own));
  }
  return r;
}

Rect ViewLayout::placedBounds(const Placement& p, int frame) const {
  const Symbol* s = lib_.find(p.symbol);
  return s != nullptr ? mapThrough(p, bounds(*s, frame)) : Rect{};
}

const Placement* ViewLayout::placed(int frame, const std::string& name) const {
  if (!engine_.timeline) return nullptr;
  for (const Placement& p : engine_.timeline->placements)
    if (p.firstFrame == frame && p.lastFrame == frame && p.name == name) return &p;
  return nullptr;
}

Rect ViewLayout::openBubble(int frame, const std::string& hint) const {
  const Placement* p = placed(frame, hint);
  const Symbol* s = p != nullptr ? lib_.find(p->symbol) : nullptr;
  if (s == nullptr || !s->timeline) return {};
  Rect open;
  for (const Placement& q : s->timeline->placements)
    if (q.firstFrame > 1) open = open.united(placedBounds(q));
  return matrixOf(*p).mapRect(open);
}

// Finds the nearest named parts below `s`, with boxes in the coordinates of `s`. A named part is
// taken whole and not entered. An unnamed clip is entered, and its parts are mapped through its
// placement on the way back, so each level adds its own transform. The layer adds nothing to the
// name, which stays "owner.part".
void ViewLayout::namedParts(const Symbol& s, const std::string& owner, std::vector<KeptClear>& out) const {
  if (s.kind != Symbol::Kind::Clip || !s.timeline) return;
  for (const Placement& q : s.timeline->placements) {
    const Symbol* c = lib_.find(q.symbol);
    if (c == nullptr) continue;
    if (!q.name.empty()) {
      Rect b = placedBounds(q);
      if (!b.empty()) out.push_back({b, owner + "." + q.name});
      continue;
    }
    std::vector<KeptClear> inner;
    namedParts(*c, owner, inner);
    for (KeptClear& k : inner) out.push_back({mapThrough(q, k.box), k.name});
  }
}

bool ViewLayout::tapsItself(const Symbol& s, const Placement& p) {
  const FamilyRow* row = familyRow(s.className);
  if (row == nullptr) return false;
  std::vector<std::string> errors;
  // The family's own reading of the parameters tells which parts take taps; an empty value among
  // them counts as the instance itself. The reading's errors are dropped, as this is just a
  // question about the member.
  MemberReading reading = row->read(p.params.isObject() ? p.params : Value::newObject(), errors);
  return std::any_of(reading.names.tapParts.begin(), reading.names.tapParts.end(),
                     [](const auto& t) { return t.value.empty(); });
}

Rect ViewLayout::pathBounds(int frame, const std::string& path) const {
  // The chain of placements the path walks, outermost first.
  std::vector<const Placement*> chain;
  const Symbol* at = &engine_;
  std::string_view rest = path;
  while (!rest.empty()) {
    auto dot = rest.find('.');
    std::string step(rest.substr(0, dot));
    // The first step is sought on the given frame of the engine clip, later steps among the
    // placements of the clip reached so far, on any of its frames. For a repeated name the first
    // placement wins.
    const Placement* p = chain.empty() ? placed(frame, step) : nullptr;
    if (!chain.empty()) {
      auto found = named(*at, step);
      if (!found.empty()) p = found.front();
    }
    if (p == nullptr || (at = lib_.find(p->symbol)) == nullptr) return {};
    chain.push_back(p);
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  }
  if (chain.empty()) return {};
  Rect box = placedBounds(*chain.back());
  // The box starts in the coordinates of the last step's parent and is mapped outwards through the
  // placements before it. For "a.b" it is mapped once, through a; a path of one step needs no
  // mapping.
  for (std::size_t i = chain.size() - 1; i-- > 0;) box = mapThrough(*chain[i], box);
  return box;
}

std::vector<KeptClear> ViewLayout::keptClear(int frame, const std::vector<std::string>& hints,
                                             const std::vector<std::string>& hitPaths) const {
  std::vector<KeptClear> out;
  if (!engine_.timeline) return out;
  for (const Placement& p : engine_.timeline->placements) {
    if (p.firstFrame != frame || p.lastFrame != frame) continue;
    const Symbol* s = lib_.find(p.symbol);
    if (s == nullptr || s->kind != Symbol::Kind::Clip) continue;
    const std::string name = p.name.empty() ? p.symbol : p.name;
    // The order of the cases matters: a hint counts with its frame 1 alone, even if it would also
    // fit the next case. Named clips without a class, language texts and members that take taps
    // themselves count whole. The rest count by their named parts, so their other art is not kept
    // clear.
    if (std::find(hints.begin(), hints.end(), p.name) != hints.end()) {
      out.push_back({matrixOf(p).mapRect(bounds(*s, 1)), name});
    } else if ((!p.name.empty() && s->className.empty()) || s->className == "LanguageTextMc" || tapsItself(*s, p)) {
      out.push_back({placedBounds(p), name});
    } else {
      std::vector<KeptClear> inner;
      namedParts(*s, name, inner);
      for (KeptClear& k : inner) out.push_back({mapThrough(p, k.box), k.name});
    }
  }
  for (const std::string& path : hitPaths)
    if (Rect b = pathBounds(frame, path); !b.empty()) out.push_back({b, path});
  // The hint and whole-clip cases add their box untested, so empty ones are removed here.
  out.erase(std::remove_if(out.begin(), out.end(), [](const KeptClear& k) { return k.box.empty(); }), out.end());
  return out;
}

}  // namespace vr::engine
