/*
 * Turns a parsed content value into GameContent, noting what it cannot accept and reading on where
 * it can, so one run reports many faults. readContent hands the profile and each view to readers
 * of their own, which call smaller ones for rules, choices, moves and hints. All of them share one
 * ValueReader bound to the result's error list, and the place named in a message grows by a key or
 * an index on the way down. Entries with errors are often stored half filled, so the content is
 * fit for use only when that list is empty. Whether names in one table exist in another is not
 * tested here.
 */
#include "engine/content/content_reader.h"

#include "engine/content/value_reader.h"

namespace vr::engine {
namespace {

constexpr int kMaxFrame = 100000;

// Sets one of frame and label and leaves the other as the caller had it. The type decides: the
// text "12" is a label, the number 12 a frame.
void readFrameOrLabel(ValueReader& r, const Value& v, const std::string& where, int& frame, std::string& label) {
  long long n = 0;
  if (v.isString()) {
    label = v.asString();
    if (label.empty()) r.error(where, "empty label");
  } else if (wholeNumber(v, n) && n >= 1 && n <= kMaxFrame) {
    frame = static_cast<int>(n);
  } else {
    r.error(where, "expected a frame number or a label");
  }
}

// defaultPath stands when the move gives no path of its own. After an error the move may come back
// half filled.
TargetMove readMove(ValueReader& r, const Value& v, const std::string& where, const std::string& defaultPath) {
  TargetMove m;
  m.path = defaultPath;
  if (!r.object(v, where, {"path", "play", "stop"})) return m;
  r.text(v, "path", where, m.path);
  // Equal means that both keys are there or neither is. Either way the kind of move is undecided,
  // so nothing more is read.
  bool play = v.has("play"), stop = v.has("stop");
  if (play == stop) {
    r.error(where, "needs exactly one of \"play\" and \"stop\"");
    return m;
  }
  m.kind = play ? TargetMove::Kind::Play : TargetMove::Kind::Stop;
  readFrameOrLabel(r, v.get(play ? "play" : "stop"), ValueReader::at(where, play ? "play" : "stop"), m.frame, m.label);
  if (m.path.empty()) r.error(where, "no target path");
  return m;
}

// Reads one choice: an entry of "choices" or, in the short form, the whole rule. For the latter
// extraKeys lists the rule's own keys, which would otherwise be reported as unknown.
DropChoice readChoice(ValueReader& r, const Value& v, const std::string& where,
                      std::initializer_list<std::string_view> extraKeys = {}) {
  DropChoice c;
  std::vector<std::string_view> keys = {"flag", "needs", "states", "hit", "move"};
  keys.insert(keys.end(), extraKeys.begin(), extraKeys.end());
  if (!v.isObject()) {
    r.error(where, "expected an object");
    return c;
  }
  // An unknown key does not end the reading, so a misspelt "hitt" is reported along with the
  // missing "hit".
  for (const auto& [key, value] : v.object()) {
    bool ok = false;
    for (std::string_view k : keys) ok = ok || k == key;
    if (!ok) r.error(ValueReader::at(where, key), "unknown key");
  }
  r.requireText(v, "flag", where, c.flag);
  r.texts(v, "needs", where, c.needs);
  r.requireText(v, "hit", where, c.hit);
  Value states = v.get("states");
  std::string sw = ValueReader::at(where, "states");
  if (!states.isUndefined() && r.array(states, sw)) {
    const auto& dense = states.array().dense;
    for (std::size_t i = 0; i < dense.size(); ++i) {
      std::string w = ValueReader::at(sw, i);
      if (!r.object(dense[i], w, {"path", "frame", "label"})) continue;
      TargetState s;
      r.requireText(dense[i], "path", w, s.path);
      bool hasFrame = dense[i].has("frame"), hasLabel = dense[i].has("label");
      // Tests whether the keys are there, not their values, so a frame out of range is left to the
      // range check below and not called missing.
      if (hasFrame == hasLabel) r.error(w, "needs exactly one of \"frame\" and \"label\"");
      r.integer(dense[i], "frame", w, s.frame, 1, kMaxFrame);
      r.text(dense[i], "label", w, s.label);
      if (hasLabel && s.label.empty()) r.error(ValueReader::at(w, "label"), "empty label");
      c.states.push_back(s);
    }
  }
  // A move without a path acts on the target of the last state: with states for door and then
  // lamp, that is lamp. Without states the default is empty, and the move has to name its path.
  std::string defaultPath = c.states.empty() ? std::string() : c.states.back().path;
  if (v.has("move"))
    c.move = readMove(r, v.get("move"), ValueReader::at(where, "move"), defaultPath);
  else
    r.error(ValueReader::at(where, "move"), "missing");
  return c;
}

// A rule has two forms. With "choices", each entry of that list is a choice; without it, the rule
// is its own single choice and carries flag, hit and move beside items and view.
DropRule readRule(ValueReader& r, const Value& v, const std::string& where) {
  DropRule rule;
  if (!v.isObject()) {
    r.error(where, "expected an object");
    return rule;
  }
  r.texts(v, "items", where, rule.items);
  if (rule.items.empty()) r.error(ValueReader::at(where, "items"), "names no item");
  r.requireText(v, "view", where, rule.view);
  // The preset text stands when the key is absent, so leaving out slot means "use".
  std::string slot = "use";
  r.text(v, "slot", where, slot);
  if (slot == "hold")
    rule.slot = DropRule::SlotUse::Hold;
  else if (slot != "use")
    r.error(ValueReader::at(where, "slot"), "must be \"use\" or \"hold\"");
  if (v.has("choices")) {
    // The long form checks its keys here, the short form in readChoice. A flag written beside
    // "choices" is therefore an unknown key.
    for (const auto& [key, value] : v.object())
      if (key != "items" && key != "view" && key != "slot" && key != "choices" && key != "solved")
        r.error(ValueReader::at(where, key), "unknown key");
    Value choices = v.get("choices");
    std::string cw = ValueReader::at(where, "choices");
    if (r.array(choices, cw)) {
      const auto& dense = choices.array().dense;
      for (std::size_t i = 0; i < dense.size(); ++i) rule.choices.push_back(readChoice(r, dense[i], ValueReader::at(cw, i)));
      if (dense.empty()) r.error(cw, "is empty");
    }
  } else {
    // The rule's own place is passed on, so messages do not mention a choices list that the
    // content does not have.
    rule.choices.push_back(readChoice(r, v, where, {"items", "view", "slot", "solved"}));
  }
  if (v.has("solved")) {
    Value s = v.get("solved");
    std::string sw = ValueReader::at(where, "solved");
    if (r.object(s, sw, {"flag", "all", "delayMs", "move"})) {
      DropSolved solved;
      r.requireText(s, "flag", sw, solved.flag);
      r.texts(s, "all", sw, solved.all);
      r.integer(s, "delayMs", sw, solved.delayMs, 0, 600000);
      // There is no state here to borrow a path from, so this move has to give its own.
      if (s.has("move"))
        solved.move = readMove(r, s.get("move"), ValueReader::at(sw, "move"), "");
      else
        r.error(ValueReader::at(sw, "move"), "missing");
      rule.solved = solved;
    }
  }
  return rule;
}

// A row may give names, contains or both, but not neither. The action is required, while a missing
// sound means "none".
NavRow readNavRow(ValueReader& r, const Value& v, const std::string& where) {
  NavRow row;
  if (!r.object(v, where, {"names", "contains", "action", "label", "sound"})) return row;
  r.texts(v, "names", where, row.names);
  r.text(v, "contains", where, row.contains);
  if (row.names.empty() && row.contains.empty()) r.error(where, "needs \"names\" or \"contains\"");
  std::string action, sound = "none";
  r.requireText(v, "action", where, action);
  r.text(v, "sound", where, sound);
  r.text(v, "label", where, row.label);
  // An empty action matches no branch and gets no message at the end of the chain; that case is
  // left to requireText.
  if (action == "back")
    row.action = NavAction::Back;
  else if (action == "closeInner")
    row.action = NavAction::CloseInner;
  else if (action == "returnLast")
    row.action = NavAction::ReturnLast;
  else if (action == "show")
    row.action = NavAction::Show;
  else if (action == "nothing")
    row.action = NavAction::Nothing;
  else if (!action.empty())
    r.error(ValueReader::at(where, "action"), "unknown action \"" + action + "\"");
  if (sound == "before")
    row.sound = NavSound::Before;
  else if (sound == "after")
    row.sound = NavSound::After;
  else if (sound != "none")
    r.error(ValueReader::at(where, "sound"), "must be \"before\", \"after\" or \"none\"");
  return row;
}

// Fills p in place, so an optional key that is left out keeps the default p came with. If the
// profile itself is refused, everything below is skipped.
void readProfile(ValueReader& r, const Value& v, EngineProfile& p) {
  const std::string w = "profile";
  if (!r.object(v, w,
                {"game", "startLabel", "firstRoom", "effectVolume", "volumeFromData", "screens", "examined", "usedUp",
                 "navigation", "dropRules", "savedOnTick", "clearBackFrameOnStart", "hideTipOnSetup",
                 "armContinueOnStart", "startButtonsHandCursor", "lockDelayMs", "exitDoorDelayMs", "callKeepsRecord",
                 "callOnAnyView", "accessibleAsOne"}))
    return;
  r.requireInteger(v, "game", w, p.game, 1, 101);
  r.requireText(v, "startLabel", w, p.startLabel);
  r.text(v, "firstRoom", w, p.firstRoom);
  r.number(v, "effectVolume", w, p.effectVolume);
  if (p.effectVolume < 0 || p.effectVolume > 1) r.error(ValueReader::at(w, "effectVolume"), "must be from 0 to 1");
  r.boolean(v, "volumeFromData", w, p.volumeFromData);
  r.boolean(v, "savedOnTick", w, p.savedOnTick);
  r.boolean(v, "clearBackFrameOnStart", w, p.clearBackFrameOnStart);
  r.boolean(v, "hideTipOnSetup", w, p.hideTipOnSetup);
  r.boolean(v, "armContinueOnStart", w, p.armContinueOnStart);
  r.boolean(v, "startButtonsHandCursor", w, p.startButtonsHandCursor);
  r.boolean(v, "callKeepsRecord", w, p.callKeepsRecord);
  r.boolean(v, "callOnAnyView", w, p.callOnAnyView);
  r.boolean(v, "accessibleAsOne", w, p.accessibleAsOne);
  r.integer(v, "lockDelayMs", w, p.lockDelayMs, 0, 600000);
  r.integer(v, "exitDoorDelayMs", w, p.exitDoorDelayMs, 0, 600000);

  // Unlike the lists below, screens is not tested for absence first, so a missing one is refused
  // by r.object: all four screens are required.
  Value screens = v.get("screens");
  std::string sw = ValueReader::at(w, "screens");
  if (r.object(screens, sw, {"start", "inst", "game", "cong"})) {
    r.requireInteger(screens, "start", sw, p.screens.start, 1, kMaxFrame);
    r.requireInteger(screens, "inst", sw, p.screens.inst, 1, kMaxFrame);
    r.requireInteger(screens, "game", sw, p.screens.game, 1, kMaxFrame);
    r.requireInteger(screens, "cong", sw, p.screens.cong, 1, kMaxFrame);
  }

  // Shared walk over the profile's optional lists: an absent one is passed over, one of the wrong
  // type is refused, and each entry is handed on with its indexed place.
  auto list = [&](std::string_view key, auto&& each) {
    Value l = v.get(key);
    if (l.isUndefined()) return;
    std::string lw = ValueReader::at(w, key);
    if (!r.array(l, lw)) return;
    const auto& dense = l.array().dense;
    for (std::size_t i = 0; i < dense.size(); ++i) each(dense[i], ValueReader::at(lw, i));
  };
  list("examined", [&](const Value& e, const std::string& ew) {
    if (!r.object(e, ew, {"item", "view"})) return;
    ExaminedItem x;
    r.requireInteger(e, "item", ew, x.item, 1, 9999);
    r.requireText(e, "view", ew, x.view);
    p.examined.push_back(x);
  });
  list("usedUp", [&](const Value& e, const std::string& ew) {
    if (!r.object(e, ew, {"flag", "item"})) return;
    UsedUpItem x;
    r.requireText(e, "flag", ew, x.flag);
    r.requireInteger(e, "item", ew, x.item, 1, 9999);
    p.usedUp.push_back(x);
  });
  // Navigation rows and drop rules are stored even when their reader gave up early, and then hold
  // defaults. The two lists above leave a refused entry out.
  list("navigation", [&](const Value& e, const std::string& ew) { p.navigation.push_back(readNavRow(r, e, ew)); });
  list("dropRules", [&](const Value& e, const std::string& ew) { p.dropRules.push_back(readRule(r, e, ew)); });
}

HintRule readHint(ValueReader& r, const Value& v, const std::string& where) {
  HintRule h;
  if (!r.object(v, where, {"hint", "until", "all", "none"})) return h;
  r.requireText(v, "hint", where, h.hint);
  // The key "until" is stored under another name, show.notAll.
  r.texts(v, "until", where, h.show.notAll);
  r.texts(v, "all", where, h.show.all);
  r.texts(v, "none", where, h.show.none);
  return h;
}

ViewEntry readView(ValueReader& r, const Value& v, const std::string& where) {
  ViewEntry view;
  if (!r.object(v, where, {"label", "frame", "kind", "back", "hints", "entryFlags", "records", "instances"})) return view;
  r.requireText(v, "label", where, view.label);
  r.requireInteger(v, "frame", where, view.frame, 1, kMaxFrame);
  // Starts empty so that a missing kind matches no branch and is reported by requireText alone.
  std::string kind;
  r.requireText(v, "kind", where, kind);
  if (kind == "room")
    view.kind = ViewKind::Room;
  else if (kind == "closeup")
    view.kind = ViewKind::CloseUp;
  else if (kind == "inner")
    view.kind = ViewKind::Inner;
  else if (!kind.empty())
    r.error(ValueReader::at(where, "kind"), "must be \"room\", \"closeup\" or \"inner\"");
  r.text(v, "back", where, view.back);
  r.texts(v, "entryFlags", where, view.entryFlags);
  // Optional: an empty text matches no branch, gives no error and leaves the view's default in
  // place.
  std::string records;
  r.text(v, "records", where, records);
  if (records == "all")
    view.records = ViewRecords::All;
  else if (records == "label")
    view.records = ViewRecords::Label;
  else if (records == "back")
    view.records = ViewRecords::Back;
  else if (records == "none")
    view.records = ViewRecords::None;
  else if (!records.empty())
    r.error(ValueReader::at(where, "records"), "must be \"all\", \"label\", \"back\" or \"none\"");
  Value hints = v.get("hints");
  std::string hw = ValueReader::at(where, "hints");
  if (!hints.isUndefined() && r.array(hints, hw)) {
    const auto& dense = hints.array().dense;
    for (std::size_t i = 0; i < dense.size(); ++i) view.hints.push_back(readHint(r, dense[i], ValueReader::at(hw, i)));
  }
  return view;
}

}  // namespace

// Returns whatever was read together with the errors. When the outer object is refused, the
// content stays empty and is not indexed.
ContentReadResult readContent(const Value& content) {
  ContentReadResult out;
  ValueReader r(out.errors);
  if (!r.object(content, "content", {"profile", "flags", "views", "items"})) return out;
  if (content.has("profile"))
    readProfile(r, content.get("profile"), out.content.profile);
  else
    r.error("content.profile", "missing");

  // Flags, views and items go to r.array without a test for absence, so leaving one of them out is
  // an error, not an empty list.
  Value flags = content.get("flags");
  if (r.array(flags, "flags")) {
    const auto& dense = flags.array().dense;
    for (std::size_t i = 0; i < dense.size(); ++i) {
      std::string w = ValueReader::at("flags", i);
      FlagEntry f;
      // A flag is either a bare name or an object with name and saved. The bare form keeps the
      // default of saved.
      if (dense[i].isString()) {
        f.name = dense[i].asString();
      } else if (r.object(dense[i], w, {"name", "saved"})) {
        r.requireText(dense[i], "name", w, f.name);
        r.boolean(dense[i], "saved", w, f.saved);
      } else {
        // Skipping moves the later flags down: if entry 1 is refused, entry 2 of the source
        // becomes flags[1] of the result.
        continue;
      }
      if (f.name.empty()) r.error(w, "empty flag name");
      out.content.flags.push_back(f);
    }
  }

  Value views = content.get("views");
  if (r.array(views, "views")) {
    const auto& dense = views.array().dense;
    for (std::size_t i = 0; i < dense.size(); ++i)
      out.content.views.push_back(readView(r, dense[i], ValueReader::at("views", i)));
  }

  Value items = content.get("items");
  if (r.array(items, "items")) {
    const auto& dense = items.array().dense;
    for (std::size_t i = 0; i < dense.size(); ++i) {
      std::string w = ValueReader::at("items", i);
      if (!r.object(dense[i], w, {"n", "names", "icon"})) continue;
      ItemEntry item;
      r.requireInteger(dense[i], "n", w, item.n, 1, 9999);
      Value names = dense[i].get("names");
      std::string nw = ValueReader::at(w, "names");
      if (names.isObject()) {
        // Language keys are stored as they come; checkContent compares them with the known
        // languages and looks for gaps.
        for (const auto& [lang, text] : names.object()) {
          if (!text.isString())
            r.error(ValueReader::at(nw, lang), "expected a text");
          else
            item.names[lang] = text.asString();
        }
      } else {
        r.error(nw, "expected an object of names by language");
      }
      out.content.items.push_back(std::move(item));
    }
  }
  // Has to follow the last push_back, so that the index covers the complete tables.
  out.content.index();
  return out;
}

}  // namespace vr::engine
