/*
 * Collects each failed check as a line of text and goes on, so one run shows the faults of all the
 * tables. checkContent walks the flags, views and items first and then the profile's lists, which
 * refer to them. Lookups go through the content's own flag, view and item, not through what has
 * been walked so far, so a view may name a later one as its back target. Duplicates are found by
 * inserting into sets, which makes the later entry the one reported. Each message begins with the
 * place of the entry, kept in w and extended by the field.
 */
#include "engine/content/content_check.h"

#include <set>

#include "platform/text/languages.h"

namespace vr::engine {
namespace {

// The tail after "inven" must be digits and must not be empty: inven12 is reserved, while inven
// and invenA are free. Without the size test a bare inven would pass as all digits.
bool reservedKey(const std::string& name) {
  if (name == "saved" || name == "labelname" || name == "timeCount") return true;
  return name.rfind("inven", 0) == 0 && name.size() > 5 && name.find_first_not_of("0123456789", 5) == std::string::npos;
}

bool screenLabel(const std::string& label) {
  return label == "start" || label == "inst" || label == "game" || label == "cong";
}

}  // namespace

std::vector<std::string> checkContent(const GameContent& c) {
  std::vector<std::string> errors;
  auto err = [&](const std::string& where, const std::string& what) { errors.push_back(where + ": " + what); };
  auto needFlag = [&](const std::string& where, const std::string& name) {
    if (c.flag(name) == nullptr) err(where, "unknown flag \"" + name + "\"");
  };
  auto needView = [&](const std::string& where, const std::string& label) {
    if (c.view(label) == nullptr) err(where, "unknown view \"" + label + "\"");
  };
  // A 0 from itemNumber counts as no item, so an id without a usable number and a number missing
  // from the items give the same message.
  auto needItemId = [&](const std::string& where, const std::string& id) {
    int n = itemNumber(id);
    if (n == 0 || c.item(n) == nullptr) err(where, "unknown item \"" + id + "\"");
  };
  auto needItem = [&](const std::string& where, int n) {
    if (c.item(n) == nullptr) err(where, "unknown item " + std::to_string(n));
  };
  const EngineProfile& p = c.profile;

  std::set<std::string> flagNames;
  for (std::size_t i = 0; i < c.flags.size(); ++i) {
    const std::string w = "flags[" + std::to_string(i) + "]";
    if (!flagNames.insert(c.flags[i].name).second) err(w, "flag \"" + c.flags[i].name + "\" listed twice");
    if (reservedKey(c.flags[i].name)) err(w, "\"" + c.flags[i].name + "\" is a save key of the engine");
  }

  // A set drops equal values, so fewer than four entries means that screens share a frame. The set
  // is used again below to keep views off these frames.
  std::set<int> screenFrames = {p.screens.start, p.screens.inst, p.screens.game, p.screens.cong};
  if (screenFrames.size() != 4) err("profile.screens", "two screens share a frame");
  std::set<std::string> labels;
  std::set<int> frames;
  for (std::size_t i = 0; i < c.views.size(); ++i) {
    const ViewEntry& v = c.views[i];
    const std::string w = "views[" + std::to_string(i) + "] \"" + v.label + "\"";
    if (v.label.empty()) err(w, "empty label");
    if (screenLabel(v.label)) err(w, "label of a screen");
    if (!labels.insert(v.label).second) err(w, "label used twice");
    // insert runs first, so the frame is noted even when it belongs to a screen. Two views on the
    // same screen frame give one message each.
    if (!frames.insert(v.frame).second || screenFrames.count(v.frame)) err(w, "frame " + std::to_string(v.frame) + " used twice");
    if (!v.back.empty()) {
      const ViewEntry* b = c.view(v.back);
      if (b == nullptr)
        err(w + ".back", "unknown view \"" + v.back + "\"");
      else if (b->kind == ViewKind::Inner)
        err(w + ".back", "leads to an inner view");
    }
    // Independent of the lookup above: an inner view whose back target is unknown gets two
    // messages.
    if (v.kind == ViewKind::Inner && !v.back.empty()) err(w + ".back", "an inner view has no back target");
    if (v.kind == ViewKind::Inner && (v.records == ViewRecords::All || v.records == ViewRecords::Label))
      err(w + ".records", "an inner view is no place to resume at: it records no label");
    for (const HintRule& h : v.hints) {
      // Something must follow the word hint: hint1 passes, hint alone does not. What follows is
      // not tested further.
      if (h.hint.rfind("hint", 0) != 0 || h.hint.size() == 4) err(w + ".hints", "\"" + h.hint + "\" is not a hint clip name");
      for (const std::string& f : h.show.names()) needFlag(w + ".hints." + h.hint, f);
    }
    for (const std::string& f : v.entryFlags) needFlag(w + ".entryFlags", f);
  }
  if (c.views.empty()) err("views", "the game has no view");

  // The start label is tested in any case, while firstRoom may be left empty.
  if (!c.isResumeView(p.startLabel)) err("profile.startLabel", "\"" + p.startLabel + "\" is not a room or close-up");
  if (!p.firstRoom.empty() && !c.isResumeView(p.firstRoom))
    err("profile.firstRoom", "\"" + p.firstRoom + "\" is not a room or close-up");

  std::set<int> itemNumbers;
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    const ItemEntry& it = c.items[i];
    const std::string w = "items[" + std::to_string(i) + "]";
    if (!itemNumbers.insert(it.n).second) err(w, "item " + std::to_string(it.n) + " listed twice");
    // languageIndex gives 0 for an unknown language, so the real ones start at 1. An empty name
    // counts as a missing one.
    for (int k = 1; k <= kLanguageCount; ++k) {
      std::string lang(LanguageArray[static_cast<std::size_t>(k)]);
      auto found = it.names.find(lang);
      if (found == it.names.end() || found->second.empty()) err(w + ".names", "no name in " + lang);
    }
    for (const auto& [lang, text] : it.names)
      if (languageIndex(lang) == 0) err(w + ".names", "unknown language \"" + lang + "\"");
  }

  for (std::size_t i = 0; i < p.examined.size(); ++i) {
    const std::string w = "profile.examined[" + std::to_string(i) + "]";
    needItem(w, p.examined[i].item);
    const ViewEntry* v = c.view(p.examined[i].view);
    if (v == nullptr)
      err(w, "unknown view \"" + p.examined[i].view + "\"");
    else if (v->kind != ViewKind::Inner)
      err(w, "\"" + v->label + "\" is not an inner view");
    // Compares with earlier entries only. An item listed three times gives one message at the
    // second entry and two at the third.
    for (std::size_t j = 0; j < i; ++j)
      if (p.examined[j].item == p.examined[i].item) err(w, "item listed twice");
  }
  for (std::size_t i = 0; i < p.usedUp.size(); ++i) {
    const std::string w = "profile.usedUp[" + std::to_string(i) + "]";
    needFlag(w, p.usedUp[i].flag);
    needItem(w, p.usedUp[i].item);
  }

  for (std::size_t i = 0; i < p.dropRules.size(); ++i) {
    const DropRule& rule = p.dropRules[i];
    const std::string w = "profile.dropRules[" + std::to_string(i) + "]";
    for (const std::string& id : rule.items) needItemId(w + ".items", id);
    needView(w + ".view", rule.view);
    for (const DropChoice& ch : rule.choices) {
      needFlag(w, ch.flag);
      for (const std::string& f : ch.needs) needFlag(w + ".needs", f);
      if (ch.hit.empty()) err(w, "no hit part");
    }
    if (rule.solved) {
      needFlag(w + ".solved", rule.solved->flag);
      for (const std::string& f : rule.solved->all) needFlag(w + ".solved.all", f);
    }
  }
  return errors;
}

}  // namespace vr::engine
