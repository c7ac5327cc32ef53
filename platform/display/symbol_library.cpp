/*
 * Keeps symbols by name and turns them into display objects. add() and its two helpers fill the
 * map, validate() reports faults in it as text without changing it, and create() looks up a name
 * and hands the symbol to make(), which builds a new object according to its kind. Clips take a
 * longer path than shapes or bitmaps: a class from the registry, a timeline, parameters, init and
 * a first frame. Clips built inside one another on a thread share one counter, which bounds how
 * deep they go.
 */
#include "platform/display/symbol_library.h"

#include <algorithm>
#include <functional>
#include <set>
#include <unordered_map>

#include "platform/display/bitmap.h"
#include "platform/display/class_registry.h"
#include "platform/display/language_text.h"
#include "platform/display/movie_clip.h"
#include "platform/display/scrollbar.h"
#include "platform/display/text_field.h"
#include "platform/display/vector_shape.h"

namespace vr {

namespace {

// Clips being made inside one another right now: a guard against libraries built by
// code without validation that place themselves.
thread_local int g_making = 0;

}  // namespace

SymbolLibrary::SymbolLibrary(LibraryOptions options) : options_(std::move(options)) {}

SymbolLibrary::~SymbolLibrary() = default;

const ClassRegistry& SymbolLibrary::registry() const {
  return options_.registry ? *options_.registry : ClassRegistry::global();
}

void SymbolLibrary::add(Symbol symbol) {
  // The name is copied out first because the symbol holding it is moved in the same call. The end
  // position is only a hint: a name that sorts earlier still lands in its right place, and a name
  // already present has its symbol replaced.
  std::string name = symbol.name;
  // Libraries read from JSON add their symbols in name order: the end is the place.
  symbols_.insert_or_assign(symbols_.end(), std::move(name), std::move(symbol));
}

void SymbolLibrary::addClip(std::string name, Timeline timeline, std::string className) {
  Symbol s;
  s.kind = Symbol::Kind::Clip;
  s.name = std::move(name);
  s.className = std::move(className);
  // Held as shared and const, so that one timeline can serve every clip made from the symbol.
  s.timeline = std::make_shared<const Timeline>(std::move(timeline));
  add(std::move(s));
}

void SymbolLibrary::addShape(std::string name, VectorArt art) {
  Symbol s;
  s.kind = Symbol::Kind::Shape;
  s.name = std::move(name);
  s.art = std::move(art);
  add(std::move(s));
}

bool SymbolLibrary::has(std::string_view name) const { return symbols_.find(name) != symbols_.end(); }

const Symbol* SymbolLibrary::find(std::string_view name) const {
  // The map compares with std::less<>, so a string_view is looked up without building a string.
  // The returned pointer stays good while other names are added, but adding the same name again
  // overwrites the symbol it points to.
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

std::vector<std::string> SymbolLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, s] : symbols_) out.push_back(name);
  return out;
}

std::vector<std::string> SymbolLibrary::classNames() const {
  std::set<std::string> names;
  for (const auto& [n, s] : symbols_)
    if (!s.className.empty()) names.insert(s.className);
  return {names.begin(), names.end()};
}

std::vector<std::string> SymbolLibrary::missingClasses(const ClassRegistry* reg) const {
  const ClassRegistry& r = reg ? *reg : registry();
  std::vector<std::string> out;
  for (const std::string& c : classNames())
    if (!r.has(c)) out.push_back(c);
  return out;
}

// Gathers faults instead of stopping at the first, so one run can list many. The pass over single
// symbols comes first, then the library's totals, then nesting, then classes.
std::vector<std::string> SymbolLibrary::validate() const {
  std::vector<std::string> errors;
  const LibraryLimits& lim = options_.limits;
  if (symbols_.size() > lim.maxSymbols)
    errors.push_back("too many symbols: " + std::to_string(symbols_.size()) + " (at most " +
                     std::to_string(lim.maxSymbols) + ")");
  // One pass over the symbols checks each and notes the clips and class names that the
  // checks after it need, so a library of many small symbols is walked once.
  std::vector<const Symbol*> clips;
  std::set<std::string_view> classes;
  std::size_t placements = 0, pixels = 0;
  for (const auto& [name, s] : symbols_) {
    // The name is captured through an initialiser because a C++17 lambda cannot capture a
    // structured binding directly. The prefix is only built when a fault is reported.
    auto at = [&name = name] { return "symbol \"" + name + "\": "; };
    // Class names are gathered from symbols of every kind, not just clips. The views point into
    // the symbols, which do not change during this const call.
    if (!s.className.empty()) classes.insert(s.className);
    if (s.kind == Symbol::Kind::Clip) {
      if (!s.timeline) {
        errors.push_back(at() + "has no timeline");
        // Nothing more can be checked without a timeline. Skipping here also keeps the clip out of
        // `clips`, whose entries all have one.
        continue;
      }
      clips.push_back(&s);
      const Timeline& t = *s.timeline;
      if (t.totalFrames < 1 || t.totalFrames > lim.maxFrames)
        errors.push_back(at() + "frames must be 1.." + std::to_string(lim.maxFrames) + ", not " +
                         std::to_string(t.totalFrames));
      std::set<std::string_view> labels;
      for (const FrameLabel& l : t.labels) {
        if (l.name.empty()) errors.push_back(at() + "a label has no name");
        if (!labels.insert(l.name).second) errors.push_back(at() + "label \"" + l.name + "\" is given twice");
        if (l.frame < 1 || l.frame > t.totalFrames)
          errors.push_back(at() + "label \"" + l.name + "\" is on frame " + std::to_string(l.frame) +
                           ", outside 1.." + std::to_string(t.totalFrames));
      }
      placements += t.placements.size();
      for (std::size_t i = 0; i < t.placements.size(); ++i) {
        const Placement& p = t.placements[i];
        auto child = [&] {
          // Messages count children from 1: the placement at index 0 is "child 1".
          return at() + "child " + std::to_string(i + 1) + (p.name.empty() ? "" : " \"" + p.name + "\"") + ": ";
        };
        // A placement with its own maker needs no symbol, so its symbol name is not looked up.
        if (!p.make && !has(p.symbol)) errors.push_back(child() + "places unknown symbol \"" + p.symbol + "\"");
        if (p.firstFrame < 1 || p.lastFrame < p.firstFrame || p.lastFrame > t.totalFrames)
          errors.push_back(child() + "frames " + std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame) +
                           " lie outside 1.." + std::to_string(t.totalFrames));
        // Starting at 0 lets a first key on frame 1 pass. Each key is compared with the one just
        // before it: frames 2, 10, 10 give one order fault, and 5, 3, 4 also give one, for the 3.
        int last = 0;
        for (const PropertyKey& k : p.keys) {
          if (k.frame < 1 || k.frame > t.totalFrames)
            errors.push_back(child() + "a key on frame " + std::to_string(k.frame) + " lies outside the timeline");
          if (k.frame <= last) errors.push_back(child() + "keys must be in frame order, each frame once");
          last = k.frame;
        }
      }
    } else if (s.kind == Symbol::Kind::Bitmap) {
      if (!s.bitmap || !s.bitmap->valid()) {
        errors.push_back(at() + "the bitmap is not a whole picture");
      } else {
        if (s.bitmap->width > lim.maxBitmapSide || s.bitmap->height > lim.maxBitmapSide)
          errors.push_back(at() + "the bitmap is larger than " + std::to_string(lim.maxBitmapSide) + " pixels a side");
        // A bitmap over the side limit still counts toward the library's pixel total; one that is
        // not whole does not.
        pixels += s.bitmap->argb.size();
      }
    } else if (s.kind == Symbol::Kind::Text || s.kind == Symbol::Kind::LanguageText) {
      if (s.text.text.size() > lim.maxTextBytes || s.text.key.size() > lim.maxTextBytes)
        errors.push_back(at() + "the text is longer than " + std::to_string(lim.maxTextBytes) + " bytes");
    } else if (s.kind == Symbol::Kind::Scrollbar) {
      // Written as !(x > 0) so that NaN fails as well; x <= 0 would let it through.
      if (!(s.width > 0) || !(s.height > 0) || !(s.thumbHeight > 0) || s.thumbHeight > s.height)
        errors.push_back(at() + "a scrollbar needs width, height and thumbHeight > 0, the thumb no taller than the track");
    }
  }
  if (placements > lim.maxPlacements)
    errors.push_back("too many placed instances: " + std::to_string(placements) + " (at most " +
                     std::to_string(lim.maxPlacements) + ")");
  if (pixels > lim.maxBitmapPixels)
    errors.push_back("the bitmaps hold " + std::to_string(pixels) + " pixels (at most " +
                     std::to_string(lim.maxBitmapPixels) + ")");

  // Clips placing themselves, and how deep clips nest (longest chain of placements).
  enum Mark { Unseen, Open, Done };
  struct Visit {
    Mark mark = Unseen;
    int depth = 0;
  };
  // visit() keeps a reference to its entry across the recursive calls. References into an
  // unordered_map survive a rehash, so entries added meanwhile do not disturb it.
  std::unordered_map<const Symbol*, Visit> seen;
  seen.reserve(clips.size());
  std::vector<const Symbol*> path;
  std::set<const Symbol*> reported;
  // Walks depth first and returns the longest chain of placements from a symbol down, itself
  // included: a shape gives 1, a clip holding it 2, a clip holding that clip 3. A Done clip
  // answers from its stored depth, so one placed in many others is walked once.
  std::function<int(const Symbol&)> visit = [&](const Symbol& s) -> int {
    if (s.kind != Symbol::Kind::Clip || !s.timeline) return 1;
    Visit& v = seen[&s];
    if (v.mark == Done) return v.depth;
    if (v.mark == Open) {
      // An Open clip is still being walked further up, so meeting it again closes a loop. The path
      // may begin with clips outside the loop: with path C, A, B and a return to A, the text
      // starts at A and reads "A > B > A".
      auto from = std::find(path.begin(), path.end(), &s);
      std::string cycle;
      for (auto it = from; it != path.end(); ++it) cycle += (*it)->name + " > ";
      cycle += s.name;
      // Several routes can lead back to the same clip; the set keeps that to one fault.
      if (reported.insert(&s).second) errors.push_back("symbol \"" + s.name + "\" places itself: " + cycle);
      return 0;
    }
    v.mark = Open;
    path.push_back(&s);
    int deepest = 0;
    for (const Placement& p : s.timeline->placements)
      if (!p.make)
        if (const Symbol* c = find(p.symbol)) deepest = std::max(deepest, visit(*c));
    path.pop_back();
    // Done must wait until the children are walked, or a loop back to this clip would go
    // unnoticed.
    v.mark = Done;
    return v.depth = deepest + 1;
  };
  // Every symbol that is not a clip nests one deep.
  int deepest = clips.size() < symbols_.size() ? 1 : 0;
  for (const Symbol* c : clips) deepest = std::max(deepest, visit(*c));
  if (deepest > lim.maxNestingDepth)
    errors.push_back("clips nest " + std::to_string(deepest) + " deep (at most " +
                     std::to_string(lim.maxNestingDepth) + ")");

  if (options_.requireClasses)
    for (std::string_view c : classes)
      if (!registry().has(c)) errors.push_back("class \"" + std::string(c) + "\" is not known to this program");
  return errors;
}

std::shared_ptr<DisplayObject> SymbolLibrary::make(const Symbol& s, const Value& params, int, std::string* error) const {
  auto fail = [&](std::string why) -> std::shared_ptr<DisplayObject> {
    // The first reason stays, since a text already there is not overwritten. That is why create()
    // clears the string before calling make().
    if (error && error->empty()) *error = std::move(why);
    return nullptr;
  };
  switch (s.kind) {
    case Symbol::Kind::Shape:
      return std::make_shared<VectorShape>(s.art);
    case Symbol::Kind::Text: {
      auto field = std::make_shared<TextField>(s.text, s.box, s.input ? TextField::Type::Input : TextField::Type::Dynamic);
      field->setMaxChars(s.maxChars);
      field->setRestrict(s.restrict);
      return field;
    }
    case Symbol::Kind::Bitmap:
      return std::make_shared<Bitmap>(s.bitmap);
    case Symbol::Kind::Scrollbar:
      return std::make_shared<Scrollbar>(s.width, s.height, s.thumbHeight);
    case Symbol::Kind::Clip:
    case Symbol::Kind::LanguageText:
      break;
  }
  // Tested before the count goes up: with a limit of 64, a clip is refused when 64 are already
  // being made around it.
  if (g_making >= options_.limits.maxNestingDepth) return fail("symbol \"" + s.name + "\": clips nest too deep");
  std::shared_ptr<MovieClip> clip;
  if (s.className.empty()) {
    clip = std::make_shared<MovieClip>();
  } else {
    clip = registry().make(s.className);
    if (!clip) return fail("symbol \"" + s.name + "\": class \"" + s.className + "\" is not known to this program");
  }
  // Counts this clip until the function ends. The destructor lowers the count on exceptions too,
  // so a failed build does not use up depth for later ones. The failing returns above come earlier
  // and leave the count alone.
  struct Nest {
    Nest() { ++g_making; }
    ~Nest() { --g_making; }
  } nest;
  if (s.kind == Symbol::Kind::LanguageText) {
    clip->setTimelineData(languageTextTimeline(options_.strings, s.text.key, s.text, s.box,
                                               s.byTile ? LanguageFrames::ByTile : LanguageFrames::ByLabel),
                          nullptr);
    clip->stop();
  } else {
    // lock() gives null when no shared_ptr owns the library, where shared_from_this() would throw.
    clip->setTimelineData(s.timeline, weak_from_this().lock());
    if (!s.art.empty()) clip->setGraphics(s.art);
  }
  // Parameters go in before init() so that they are already set when it runs, and the first frame
  // is built last, on a clip that has its timeline.
  clip->setParams(params);
  clip->init();
  clip->buildFirstFrame();
  return clip;
}

std::shared_ptr<DisplayObject> SymbolLibrary::create(std::string_view name, std::string* error) const {
  const Symbol* s = find(name);
  if (!s) {
    if (error) *error = "no symbol \"" + std::string(name) + "\" in the library";
    return nullptr;
  }
  if (error) error->clear();
  return make(*s, Value(), 0, error);
}

std::shared_ptr<MovieClip> SymbolLibrary::createClip(std::string_view name, std::string* error) const {
  const Symbol* s = find(name);
  // Other kinds are turned away before anything is built. An unknown name goes on to create(),
  // which words that error.
  if (s && s->kind != Symbol::Kind::Clip && s->kind != Symbol::Kind::LanguageText &&
      s->kind != Symbol::Kind::Scrollbar) {
    if (error) *error = "symbol \"" + std::string(name) + "\" is not a clip";
    return nullptr;
  }
  return std::dynamic_pointer_cast<MovieClip>(create(name, error));
}

}  // namespace vr
