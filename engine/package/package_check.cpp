/*
 * Checks the finished body of a game package and gathers the problems as messages, without
 * changing anything. The body text is parsed once; its symbols are loaded into a library and its
 * content is read into a GameContent, and the later checks compare the two. Symbols follows
 * instance names through the library, and SymbolShape shows a placed clip to the family checks
 * through the same lookups. The order matters: the engine clip must be found before views, slots
 * and hints can be looked up on its frames, and the hint names must be gathered before members
 * that refer to them are checked.
 */
#include "engine/package/package_check.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/content/content_check.h"
#include "engine/content/content_reader.h"
#include "engine/families/family_table.h"
#include "engine/package/view_layout.h"
#include "platform/json/value_json.h"
#include "engine/state/inventory_model.h"
#include "platform/display/class_registry.h"
#include "platform/display/symbol_library.h"

namespace vr::engine {
namespace {

using Json = nlohmann::ordered_json;

// Walks the library's symbols.
class Symbols {
 public:
  // Keeps a reference, so the library must outlive this object; the symbol and placement pointers
  // it hands out point into that library.
  explicit Symbols(const SymbolLibrary& lib) : lib_(lib) {}

  const Symbol* symbol(std::string_view name) const { return lib_.find(name); }

  // The placements named `name` in clip `clip` that hold `frame` (any frame when 0).
  std::vector<const Placement*> placed(const Symbol& clip, std::string_view name, int frame) const {
    std::vector<const Placement*> out;
    // A symbol that is not a clip, or has no timeline, has no children, so a path through it ends
    // as not found.
    if (clip.kind != Symbol::Kind::Clip || !clip.timeline) return out;
    // Both ends of the range count: a placement on frames 3 to 5 is found at 3 and at 5 but not at
    // 6. Frame 0 skips the range test.
    for (const Placement& p : clip.timeline->placements)
      if (p.name == name && (frame == 0 || (p.firstFrame <= frame && frame <= p.lastFrame))) out.push_back(&p);
    return out;
  }

  // Whether a dot path of instance names resolves from `clip` at `frame` (the first
  // step on that frame, later steps on any frame of their clips).
  bool resolves(const Symbol& clip, std::string_view path, int frame) const {
    // For "mcContent.mcContainer" at frame 12, mcContent must be placed on frame 12 of the clip,
    // then mcContainer on any frame of mcContent's symbol. An empty path resolves to the clip
    // itself and gives true.
    const Symbol* at = &clip;
    int f = frame;
    while (!path.empty()) {
      auto dot = path.find('.');
      std::string_view step = path.substr(0, dot);
      auto found = placed(*at, step, f);
      if (found.empty()) return false;
      // When several placements share the name, the first in timeline order decides which symbol
      // the path goes on through.
      at = symbol(found.front()->symbol);
      if (at == nullptr) return false;
      f = 0;
      // The npos case must be handled apart: npos + 1 wraps to 0, so substr would return the whole
      // last step again and the loop would not end.
      path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return true;
  }

  // The symbol a path leads to, or null.
  const Symbol* at(const Symbol& clip, std::string_view path, int frame) const {
    // Takes the same steps as resolves, but hands back the symbol reached, which the caller needs
    // to look at its children.
    const Symbol* s = &clip;
    int f = frame;
    while (!path.empty()) {
      auto dot = path.find('.');
      auto found = placed(*s, path.substr(0, dot), f);
      if (found.empty()) return nullptr;
      s = symbol(found.front()->symbol);
      if (s == nullptr) return nullptr;
      f = 0;
      path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return s;
  }

 private:
  const SymbolLibrary& lib_;
};

// Anything without a timeline counts as one still frame, so comparisons with a needed frame count
// work for every kind of symbol.
int framesOf(const Symbol& s) { return s.kind == Symbol::Kind::Clip && s.timeline ? s.timeline->totalFrames : 1; }

// A placed member's symbol as the family checks see it.
class SymbolShape final : public MemberShape {
 public:
  SymbolShape(const Symbols& syms, const Symbol& s) : syms_(syms), s_(s) {}
  int frames() const override { return framesOf(s_); }
  int labelFrame(std::string_view label) const override {
    // Frames count from 1, so 0 cannot be taken for a real frame when the symbol has no timeline.
    return s_.kind == Symbol::Kind::Clip && s_.timeline ? s_.timeline->labelFrame(label) : 0;
  }
  std::string className() const override { return s_.className; }
  // Looks for the name on any frame and returns a new shape that the caller owns, or null when the
  // instance or its symbol is missing. The new shape shares the same library walker.
  std::unique_ptr<MemberShape> child(std::string_view name) const override {
    auto found = syms_.placed(s_, name, 0);
    if (found.empty()) return nullptr;
    const Symbol* c = syms_.symbol(found.front()->symbol);
    if (c == nullptr) return nullptr;
    return std::make_unique<SymbolShape>(syms_, *c);
  }

 private:
  const Symbols& syms_;
  const Symbol& s_;
};

void checkMember(const Symbols& syms, const GameContent& content, const std::set<std::string>& hintNames,
                 const std::string& owner, const Placement& p, std::vector<std::string>& errors) {
  const Symbol* s = syms.symbol(p.symbol);
  // A placement whose symbol is unknown or not a clip, or whose class has no family row, is passed
  // over here without a message.
  if (s == nullptr || s->kind != Symbol::Kind::Clip) return;
  const FamilyRow* row = familyRow(s->className);
  if (row == nullptr) return;
  const std::string where = "symbol \"" + owner + "\", instance \"" + p.name + "\" (" + s->className + ")";
  std::vector<std::string> found;
  // Parameters that are not an object are read as an empty one, so the row's reader always gets an
  // object.
  Value params = p.params.isObject() ? p.params : Value::newObject();
  MemberReading reading = row->read(params, found);
  // Names and shape are checked after a reading without errors; otherwise the reader's own
  // messages stand alone.
  if (found.empty()) {
    const PlanNames& names = reading.names;
    // An empty flag name is passed over, while view and hint names are looked up even when empty.
    for (const auto& [field, f] : names.flags)
      if (!f.empty() && content.flag(f) == nullptr) found.push_back(field + ": unknown flag \"" + f + "\"");
    for (const auto& [field, n] : names.items)
      if (content.item(n) == nullptr) found.push_back(field + ": unknown item " + std::to_string(n));
    for (const auto& [field, v] : names.views)
      if (content.view(v) == nullptr) found.push_back(field + ": unknown view \"" + v + "\"");
    for (const auto& [field, h] : names.hints)
      if (!hintNames.count(h)) found.push_back(field + ": no hint clip \"" + h + "\" on the engine clip");
    // A tap part named like a navigation control would move the view as well (a clip
    // that takes taps itself is named by its placement).
    for (const auto& [field, part] : names.tapParts) {
      const std::string& name = part.empty() ? p.name : part;
      if (findNavRow(content.profile.navigation, name) != nullptr)
        found.push_back(field + ": the navigation answers the name \"" + name + "\"");
    }
    SymbolShape shape(syms, *s);
    checkMemberShape(reading, shape, found);
    if (row->check != nullptr) row->check(params, reading, shape, found);
  }
  // The messages are gathered without a place and get it here, so the row's functions need not
  // know where the member stands.
  for (const std::string& e : found) errors.push_back(where + ": " + e);
}

}  // namespace

// Returns all messages found, an empty list meaning that every check passed. It goes on after most
// errors to report as much as possible in one run, and returns early where the next checks would
// have nothing to work on.
std::vector<std::string> checkGamePackageBody(std::string_view body, int gameNumber, const ClassRegistry& registry) {
  std::vector<std::string> errors;
  // With the last argument false, malformed text gives a discarded value instead of an exception,
  // which the next test turns into a message.
  Json doc = Json::parse(body.begin(), body.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("symbols") || !doc.contains("content")) {
    errors.push_back("the body is not an object with \"symbols\" and \"content\"");
    return errors;
  }
  LibraryOptions options;
  options.registry = &registry;
  options.requireClasses = true;
  Json libraryDoc = {{"symbols", doc["symbols"]}};
  LibraryLoad load = loadLibrary(libraryDoc.dump(), options);
  // Load errors do not end the run yet, so that faults in the content are reported along with
  // them; the run stops further down, before the library is used.
  for (const std::string& e : load.errors) errors.push_back("symbols: " + e);

  std::string jsonError;
  // The content is written out as text again because the content reader works on a Value, not on
  // this parser's type.
  auto contentValue = parseJsonValue(doc["content"].dump(), &jsonError);
  if (!contentValue) {
    errors.push_back("content: " + jsonError);
    return errors;
  }
  ContentReadResult read = readContent(*contentValue);
  for (const std::string& e : read.errors) errors.push_back("content: " + e);
  if (!read.ok()) return errors;
  const GameContent& content = read.content;
  for (const std::string& e : checkContent(content)) errors.push_back("content: " + e);
  if (content.profile.game != gameNumber)
    errors.push_back("content: the profile is game " + std::to_string(content.profile.game) + ", the package game " +
                     std::to_string(gameNumber));
  if (!load.ok()) return errors;

  // The library belongs to load, and everything below refers into it, so load must live until the
  // function returns.
  const SymbolLibrary& lib = *load.library;
  Symbols syms(lib);
  const Symbol* root = lib.find("GameRootMc");
  if (root == nullptr || root->className != "GameRootMc") {
    errors.push_back("symbols: no \"GameRootMc\" of class GameRootMc");
    return errors;
  }
  auto engineAt = syms.placed(*root, "gameMc", 1);
  const Symbol* engine = engineAt.empty() ? nullptr : lib.find(engineAt.front()->symbol);
  if (engine == nullptr || engine->className != "GameMc" || !engine->timeline) {
    errors.push_back("symbols: GameRootMc places no \"gameMc\" of class GameMc");
    return errors;
  }
  const Timeline& tl = *engine->timeline;
  const ScreenFrames& sf = content.profile.screens;
  for (auto [label, frame] : {std::pair<const char*, int>{"start", sf.start}, {"inst", sf.inst}, {"game", sf.game}, {"cong", sf.cong}})
    if (tl.labelFrame(label) != frame)
      errors.push_back("GameMc: label \"" + std::string(label) + "\" is not on frame " + std::to_string(frame));
  for (const ViewEntry& v : content.views)
    if (tl.labelFrame(v.label) != v.frame)
      errors.push_back("GameMc: label \"" + v.label + "\" is not on frame " + std::to_string(v.frame));

  // The inventory: 66 slots in mcContent.mcContainer, and an icon frame for every item.
  int maxItem = 0;
  // Takes the highest item number, not the count: items 1, 2 and 9 need 9 frames, since an item's
  // number picks its icon's frame.
  for (const ItemEntry& it : content.items) maxItem = std::max(maxItem, it.n);
  const Symbol* column = syms.at(*engine, "mcContent.mcContainer", sf.game);
  if (column == nullptr) {
    errors.push_back("GameMc: no mcContent.mcContainer on the set-up frame");
  } else {
    for (int k = 1; k <= kSlotCount; ++k) {
      auto slot = syms.placed(*column, "i" + std::to_string(k), 1);
      const Symbol* ss = slot.empty() ? nullptr : lib.find(slot.front()->symbol);
      if (ss == nullptr || ss->className != "InventorySlotMc") {
        errors.push_back("GameMc: no slot i" + std::to_string(k) + " of class InventorySlotMc");
        // Stops at the first bad slot, so one fault in the column does not give a message for each
        // slot after it.
        break;
      }
      if (framesOf(*ss) < maxItem) {
        errors.push_back("InventorySlotMc: fewer frames than items");
        break;
      }
    }
  }
  const Symbol* fly = lib.find("FlyingIconMc");
  if (fly == nullptr || framesOf(*fly) < maxItem) errors.push_back("FlyingIconMc: missing or fewer frames than items");
  for (const char* name : {"timeText", "btnMute", "pausebut", "pauseMc", "text_mc", "txtCoins"})
    if (!syms.resolves(*engine, name, sf.game)) errors.push_back(std::string("GameMc: no \"") + name + "\" on the set-up frame");

  // Hint clips: every hint rule's clip stands on its view.
  std::set<std::string> hintNames;
  for (const ViewEntry& v : content.views)
    for (const HintRule& h : v.hints) {
      // The name is entered even when its clip is missing, so a member that refers to it does not
      // add a second message for the same fault.
      hintNames.insert(h.hint);
      if (!syms.resolves(*engine, h.hint, v.frame))
        errors.push_back("view \"" + v.label + "\": no hint clip \"" + h.hint + "\" on its frame");
    }
  // rfind with position 0 tests the start of the name: "hint7" counts, "myhint" does not. This
  // adds hint clips that no rule names.
  for (const Placement& p : tl.placements)
    if (p.name.rfind("hint", 0) == 0) hintNames.insert(p.name);

  // Open hints: each bubble stays on its view and covers nothing that the view keeps
  // clear, nor another hint's bubble.
  ViewLayout layout(lib, *engine);
  for (const ViewEntry& v : content.views) {
    std::vector<std::string> names;
    for (const HintRule& h : v.hints) names.push_back(h.hint);
    std::vector<std::string> hits;
    for (const DropRule& rule : content.profile.dropRules)
      if (rule.view == v.label)
        for (const DropChoice& c : rule.choices) hits.push_back(c.hit);
    const std::vector<KeptClear> clear = layout.keptClear(v.frame, names, hits);
    std::vector<std::pair<std::string, Rect>> bubbles;
    for (const std::string& hint : names) {
      const Rect b = layout.openBubble(v.frame, hint);
      // An empty box means there is no bubble to compare.
      if (b.empty()) continue;
      const std::string where = "view \"" + v.label + "\": the open bubble of \"" + hint + "\" ";
      if (!inBubbleArea(b)) errors.push_back(where + "leaves the view and the play bar's readouts");
      for (const KeptClear& k : clear)
        if (k.box.intersects(b)) errors.push_back(where + "covers \"" + k.name + "\"");
      for (const auto& [other, ob] : bubbles)
        if (ob.intersects(b)) errors.push_back(where + "covers the open bubble of \"" + other + "\"");
      bubbles.emplace_back(hint, b);
    }
  }

  // Members of the room clip families, wherever they are placed.
  for (const std::string& name : lib.names()) {
    const Symbol* s = lib.find(name);
    if (s == nullptr || s->kind != Symbol::Kind::Clip || !s->timeline) continue;
    for (const Placement& p : s->timeline->placements) checkMember(syms, content, hintNames, name, p, errors);
  }

  // Use-item rules: their paths name instances on their view.
  for (std::size_t i = 0; i < content.profile.dropRules.size(); ++i) {
    const DropRule& rule = content.profile.dropRules[i];
    const ViewEntry* v = content.view(rule.view);
    // Without a view there is no frame on which to look for the paths.
    if (v == nullptr) continue;
    const std::string where = "profile.dropRules[" + std::to_string(i) + "]";
    // An empty path stands for a part the rule does not use and is accepted. Other paths must have
    // their first step on the view's own frame.
    auto need = [&](const std::string& path) {
      if (!path.empty() && !syms.resolves(*engine, path, v->frame))
        errors.push_back(where + ": \"" + path + "\" is not on the view \"" + rule.view + "\"");
    };
    for (const DropChoice& c : rule.choices) {
      for (const TargetState& st : c.states) need(st.path);
      need(c.hit);
      need(c.move.path);
    }
    if (rule.solved) need(rule.solved->move.path);
  }
  return errors;
}

}  // namespace vr::engine
