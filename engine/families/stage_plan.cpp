/*
 * Reads a clip's parameters into a StagePlan and walks a finished plan again to list the names it
 * mentions. readStagePlan handles the stages and hands each block of actions to readFrameActions,
 * whose work is done by readActions and readTap calling each other. Problems are added to `errors`
 * and reading goes on with default values, so one pass can report several of them and a returned
 * plan is only meaningful together with that list. collectNames rebuilds the field paths the
 * readers use, so a change to the layout of the parameters has to be made in both halves.
 */
#include "engine/families/stage_plan.h"

#include "engine/content/value_reader.h"

namespace vr::engine {

// A string is taken as a label even if it holds digits, so "12" is a label while 12 is a frame.
// The upper bound is tested before the cast, so the number fits an int. On an error the result
// stays unset, which later code cannot tell from a field that was left out.
FrameRef readFrameRef(const Value& v, const std::string& where, std::vector<std::string>& errors) {
  FrameRef f;
  long long n = 0;
  if (v.isString() && !v.asString().empty())
    f.label = v.asString();
  else if (wholeNumber(v, n) && n >= 1 && n <= 100000)
    f.frame = static_cast<int>(n);
  else
    errors.push_back(where + ": expected a frame number or a label");
  return f;
}

// readStagePlan passes a fixed list of keys to r.object, so a family takes its own block out
// before handing the parameters over. A value that is not an object comes back as it is, which
// leaves the complaint to the reader.
Value withoutKey(const Value& params, std::string_view key) {
  if (!params.isObject()) return params;
  Value out = Value::newObject();
  for (const auto& [k, v] : params.object())
    if (k != key) out.set(k, v);
  return out;
}

// `when` is left out on purpose of the test: a condition alone does nothing. `otherwise` and
// `blocks` count by their presence, so an "else" that holds an empty object already makes the
// actions non-empty. A new action field has to be added here too, or an object holding only that
// action would pass for empty.
bool FrameActions::empty() const {
  return otherwise.empty() && offers.empty() && setFlags.empty() && hideHints.empty() && show.empty() && hide.empty() &&
         partFrames.empty() && removeItem == 0 && showItem == 0 && tapViews.empty() && taps.empty() && !lock &&
         !unlock && !parentGoto.set() && !endGame && !gotoFrame.set() && !playFrame.set() && showView.empty() &&
         blocks.empty();
}

// Defaulted here and not in the class, because comparing `taps` needs the full TapAction, which is
// only declared at the point where FrameActions is defined.
bool FrameActions::operator==(const FrameActions&) const = default;

// The key "until" lands in the field `notAll`. A value that is not a fitting object gives an empty
// condition.
FlagCondition readCondition(const Value& v, const std::string& where, std::vector<std::string>& errors) {
  ValueReader r(errors);
  FlagCondition c;
  if (!r.object(v, where, {"all", "none", "until"})) return c;
  r.texts(v, "all", where, c.all);
  r.texts(v, "none", where, c.none);
  r.texts(v, "until", where, c.notAll);
  return c;
}

namespace {

// Actions nest (a tap's "do", an "else", the list form); a bound keeps a hostile
// package from nesting them without end.
constexpr int kMaxActionDepth = 16;

// Declared ahead because readTap and readActions call each other.
FrameActions readActions(const Value& v, const std::string& where, std::vector<std::string>& errors, int depth);

TapAction readTap(const Value& t, const std::string& w, std::vector<std::string>& errors, int depth) {
  ValueReader r(errors);
  TapAction tap;
  if (!r.object(t, w, {"part", "when", "do", "out", "once"})) return tap;
  r.text(t, "part", w, tap.part);
  if (t.has("when")) tap.when = readCondition(t.get("when"), ValueReader::at(w, "when"), errors);
  // Either "do" or "out" is enough, and both may be given. A tap with "out" alone keeps an empty
  // `does`.
  if (t.has("do"))
    tap.does = readActions(t.get("do"), ValueReader::at(w, "do"), errors, depth + 1);
  else if (!t.has("out"))
    r.error(w, "needs \"do\" or \"out\"");
  if (t.has("out")) tap.out = readActions(t.get("out"), ValueReader::at(w, "out"), errors, depth + 1);
  r.boolean(t, "once", w, tap.once);
  return tap;
}

FrameActions readActions(const Value& v, const std::string& where, std::vector<std::string>& errors, int depth) {
  ValueReader r(errors);
  FrameActions a;
  // The test comes before anything is read, so the recursion ends here whatever the input holds.
  // The outermost actions have depth 0; depth 16 is still read and depth 17 is refused. Each list,
  // "else", "do" and "out" costs one level, so a list inside a tap's "do" costs two.
  if (depth > kMaxActionDepth) {
    r.error(where, "actions nested too deeply");
    return a;
  }
  // The list form fills only `blocks`; every other field keeps its default, and each entry carries
  // its own "when".
  if (v.isArray()) {
    const auto& dense = v.array().dense;
    for (std::size_t i = 0; i < dense.size(); ++i)
      a.blocks.push_back(readActions(dense[i], ValueReader::at(where, i), errors, depth + 1));
    return a;
  }
  if (!r.object(v, where,
                {"when", "else", "offer", "setFlags", "hideHints", "show", "hide", "partFrames", "removeItem",
                 "showItem", "tapView", "taps", "parentGoto", "endGame", "goto", "play", "showView", "lock",
                 "unlock"}))
    return a;
  if (v.has("when")) a.when = readCondition(v.get("when"), ValueReader::at(where, "when"), errors);
  // An "else" without "when" is reported but still read, so mistakes inside it show up in the same
  // pass.
  if (v.has("else")) {
    if (!v.has("when")) r.error(ValueReader::at(where, "else"), "needs a \"when\"");
    a.otherwise.push_back(readActions(v.get("else"), ValueReader::at(where, "else"), errors, depth + 1));
  }
  // Shared by the single and the list form. An entry that is not a fitting object adds no offer,
  // while one with a bad field is reported and still added. A "then" has to name its "goto": a
  // delay alone is an error.
  auto readOffer = [&](const Value& o, const std::string& w) {
    OfferAction off;
    if (!r.object(o, w, {"item", "flag", "part", "then", "always", "clearsOnLanding"})) return;
    r.requireInteger(o, "item", w, off.item, 1, 9999);
    r.requireText(o, "flag", w, off.flag);
    r.text(o, "part", w, off.part);
    r.boolean(o, "always", w, off.always);
    r.texts(o, "clearsOnLanding", w, off.clearsOnLanding);
    if (o.has("then")) {
      Value t = o.get("then");
      std::string tw = ValueReader::at(w, "then");
      if (r.object(t, tw, {"delayMs", "goto"})) {
        r.integer(t, "delayMs", tw, off.thenDelayMs, 0, 600000);
        if (t.has("goto"))
          off.thenGoto = readFrameRef(t.get("goto"), ValueReader::at(tw, "goto"), errors);
        else
          r.error(ValueReader::at(tw, "goto"), "missing");
      }
    }
    a.offers.push_back(off);
  };
  if (v.has("offer")) {
    Value o = v.get("offer");
    std::string ow = ValueReader::at(where, "offer");
    if (o.isArray()) {
      for (std::size_t i = 0; i < o.array().dense.size(); ++i) readOffer(o.array().dense[i], ValueReader::at(ow, i));
    } else {
      readOffer(o, ow);
    }
  }
  r.texts(v, "setFlags", where, a.setFlags);
  r.texts(v, "hideHints", where, a.hideHints);
  r.texts(v, "show", where, a.show);
  r.texts(v, "hide", where, a.hide);
  // The keys are child names, and each frame is one of that child's own timeline, not of this
  // clip's.
  if (v.has("partFrames")) {
    Value pf = v.get("partFrames");
    std::string pw = ValueReader::at(where, "partFrames");
    if (!pf.isObject())
      r.error(pw, "expected {part: frame}");
    else
      for (const auto& [part, f] : pf.object())
        a.partFrames.emplace_back(part, readFrameRef(f, ValueReader::at(pw, part), errors));
  }
  r.text(v, "showView", where, a.showView);
  if (v.has("parentGoto")) a.parentGoto = readFrameRef(v.get("parentGoto"), ValueReader::at(where, "parentGoto"), errors);
  if (v.has("goto")) a.gotoFrame = readFrameRef(v.get("goto"), ValueReader::at(where, "goto"), errors);
  if (v.has("play")) a.playFrame = readFrameRef(v.get("play"), ValueReader::at(where, "play"), errors);
  // Tested on the parsed values, so a "goto" that could not be read does not count as a second
  // move.
  if (a.gotoFrame.set() && a.playFrame.set()) r.error(where, "needs at most one of \"goto\" and \"play\"");
  // The range starts at 1, which keeps 0 free to mean that no item is given; empty() and
  // collectNames rely on that.
  r.integer(v, "removeItem", where, a.removeItem, 1, 9999);
  r.integer(v, "showItem", where, a.showItem, 1, 9999);
  r.boolean(v, "endGame", where, a.endGame);
  r.boolean(v, "lock", where, a.lock);
  r.boolean(v, "unlock", where, a.unlock);
  if (v.has("tapView")) {
    Value t = v.get("tapView");
    std::string tw = ValueReader::at(where, "tapView");
    if (r.object(t, tw, {"part", "view", "unless"})) {
      TapViewAction tv;
      r.text(t, "part", tw, tv.part);
      r.requireText(t, "view", tw, tv.view);
      r.texts(t, "unless", tw, tv.unless);
      a.tapViews.push_back(tv);
    }
  }
  // The depth is passed on unchanged because readTap adds the level itself for "do" and "out".
  if (v.has("taps")) {
    Value t = v.get("taps");
    std::string tw = ValueReader::at(where, "taps");
    if (r.array(t, tw))
      for (std::size_t i = 0; i < t.array().dense.size(); ++i)
        a.taps.push_back(readTap(t.array().dense[i], ValueReader::at(tw, i), errors, depth));
  }
  return a;
}

}  // namespace

FrameActions readFrameActions(const Value& v, const std::string& where, std::vector<std::string>& errors) {
  return readActions(v, where, errors, 0);
}

StagePlan readStagePlan(const Value& params, const std::string& where, std::vector<std::string>& errors) {
  ValueReader r(errors);
  StagePlan plan;
  if (!r.object(params, where, {"stages", "atFirst", "frames", "autoplay"})) return plan;
  r.boolean(params, "autoplay", where, plan.autoplay);
  Value stages = params.get("stages");
  std::string sw = ValueReader::at(where, "stages");
  if (r.array(stages, sw)) {
    const auto& dense = stages.array().dense;
    for (std::size_t i = 0; i < dense.size(); ++i) {
      std::string w = ValueReader::at(sw, i);
      const Value& s = dense[i];
      // An entry that fails here is left out, so the stages after it sit at a lower index in
      // plan.stages than in the list. The error paths use the index of the list.
      if (!r.object(s, w,
                    {"flag", "trigger", "part", "when", "jump", "replay", "start", "lock", "unlock", "rest", "hideHint",
                     "hintAt", "atRest"}))
        continue;
      StagePlanStage st;
      r.requireText(s, "flag", w, st.flag);
      // The default word is set before the optional key is read. An unknown word is reported and
      // leaves the stage at Drop. StageTrigger::Custom has no word here, so parameters cannot ask
      // for it.
      std::string trigger = "drop";
      r.text(s, "trigger", w, trigger);
      if (trigger == "drop")
        st.trigger = StageTrigger::Drop;
      else if (trigger == "tap")
        st.trigger = StageTrigger::Tap;
      else if (trigger == "auto")
        st.trigger = StageTrigger::Auto;
      else if (trigger == "flag")
        st.trigger = StageTrigger::Flag;
      else
        r.error(ValueReader::at(w, "trigger"), "must be \"drop\", \"tap\", \"auto\" or \"flag\"");
      r.text(s, "part", w, st.part);
      r.boolean(s, "jump", w, st.jump);
      r.boolean(s, "replay", w, st.replay);
      if (s.has("when")) {
        Value c = s.get("when");
        std::string cw = ValueReader::at(w, "when");
        if (r.object(c, cw, {"all", "none", "until"})) {
          r.texts(c, "all", cw, st.when.all);
          r.texts(c, "none", cw, st.when.none);
          r.texts(c, "until", cw, st.when.notAll);
        }
      }
      // An "auto" stage is started by its condition alone, so one that is absent or empty is
      // refused.
      if (st.trigger == StageTrigger::Auto && st.when.always()) r.error(w, "an \"auto\" stage needs \"when\"");
      // An absent key leaves the reference unset, which stands for the default; calling
      // readFrameRef for it would report an error instead.
      auto frame = [&](std::string_view key, FrameRef& out) {
        if (s.has(key)) out = readFrameRef(s.get(key), ValueReader::at(w, key), errors);
      };
      frame("start", st.start);
      frame("lock", st.lock);
      frame("unlock", st.unlock);
      frame("rest", st.rest);
      frame("hintAt", st.hintAt);
      // Only the last stage may leave out its rest. With three stages, i = 0 and i = 1 need one,
      // and i = 2 may go without.
      if (!s.has("rest") && i + 1 < dense.size()) r.error(ValueReader::at(w, "rest"), "missing");
      r.text(s, "hideHint", w, st.hideHint);
      if (s.has("atRest")) st.atRest = readFrameActions(s.get("atRest"), ValueReader::at(w, "atRest"), errors);
      plan.stages.push_back(std::move(st));
    }
  }
  if (params.has("atFirst")) plan.atFirst = readFrameActions(params.get("atFirst"), ValueReader::at(where, "atFirst"), errors);
  if (params.has("frames")) {
    Value f = params.get("frames");
    std::string fw = ValueReader::at(where, "frames");
    if (f.isObject()) {
      for (const auto& [key, actions] : f.object()) {
        FrameRef ref;
        long long n = 0;
        // Object keys are text, so here digits do mean a frame number, unlike in readFrameRef:
        // "30" is frame 30 and "a1" a label. At most six digits are converted, so the value stays
        // below 1000000 and fits an int; a longer run of digits is taken as a label. The key "0"
        // gives frame 0 with no label, which the test below reports, as it does an empty key.
        if (!key.empty() && key.find_first_not_of("0123456789") == std::string::npos && key.size() < 7) {
          n = std::stoll(key);
          ref.frame = static_cast<int>(n);
        } else {
          ref.label = key;
        }
        if (ref.frame == 0 && ref.label.empty()) r.error(fw, "a frame key must be a number or a label");
        plan.frames.emplace_back(ref, readFrameActions(actions, ValueReader::at(fw, key), errors));
      }
    } else {
      r.error(fw, "expected an object of frames");
    }
  }
  return plan;
}

// Walks the actions in depth and appends each name with the field that gave it. Nothing is removed
// or merged: a flag named twice appears twice. Default actions add nothing, so the absent parts of
// a plan need no test before the call.
void collectNames(const FrameActions& a, const std::string& where, PlanNames& out) {
  auto at = [&where](std::string_view key) { return ValueReader::at(where, key); };
  // The names of a condition share the path of the whole condition, without telling "all", "none"
  // and "until" apart.
  auto condition = [&](const FlagCondition& c, const std::string& w) {
    for (const std::string& f : c.names()) out.flags.push_back({w, f});
  };
  condition(a.when, at("when"));
  for (const FrameActions& e : a.otherwise) collectNames(e, at("else"), out);
  for (std::size_t i = 0; i < a.offers.size(); ++i) {
    const OfferAction& o = a.offers[i];
    // A lone offer is named without an index, while several are told apart by theirs.
    std::string w = a.offers.size() == 1 ? at("offer") : ValueReader::at(at("offer"), i);
    out.items.push_back({ValueReader::at(w, "item"), o.item});
    out.flags.push_back({ValueReader::at(w, "flag"), o.flag});
    for (std::size_t k = 0; k < o.clearsOnLanding.size(); ++k)
      out.flags.push_back({ValueReader::at(ValueReader::at(w, "clearsOnLanding"), k), o.clearsOnLanding[k]});
    if (o.thenGoto.set()) out.frames.push_back({ValueReader::at(w, "then.goto"), o.thenGoto});
  }
  for (std::size_t i = 0; i < a.setFlags.size(); ++i)
    out.flags.push_back({ValueReader::at(at("setFlags"), i), a.setFlags[i]});
  for (std::size_t i = 0; i < a.hideHints.size(); ++i)
    out.hints.push_back({ValueReader::at(at("hideHints"), i), a.hideHints[i]});
  for (std::size_t i = 0; i < a.show.size(); ++i) out.parts.push_back({ValueReader::at(at("show"), i), a.show[i]});
  for (std::size_t i = 0; i < a.hide.size(); ++i) out.parts.push_back({ValueReader::at(at("hide"), i), a.hide[i]});
  // Only the child is recorded. Its frame belongs to the child's timeline, and `frames` is kept
  // for those of the clip itself; "parentGoto" is left out for the same reason.
  for (const auto& [part, f] : a.partFrames) out.parts.push_back({ValueReader::at(at("partFrames"), part), part});
  if (!a.showView.empty()) out.views.push_back({at("showView"), a.showView});
  if (a.removeItem) out.items.push_back({at("removeItem"), a.removeItem});
  if (a.showItem) out.items.push_back({at("showItem"), a.showItem});
  if (a.gotoFrame.set()) out.frames.push_back({at("goto"), a.gotoFrame});
  if (a.playFrame.set()) out.frames.push_back({at("play"), a.playFrame});
  for (const TapViewAction& t : a.tapViews) {
    out.views.push_back({at("tapView.view"), t.view});
    out.parts.push_back({at("tapView.part"), t.part});
    for (std::size_t i = 0; i < t.unless.size(); ++i)
      out.flags.push_back({ValueReader::at(at("tapView.unless"), i), t.unless[i]});
  }
  for (std::size_t i = 0; i < a.taps.size(); ++i) {
    const TapAction& t = a.taps[i];
    std::string w = ValueReader::at(at("taps"), i);
    out.parts.push_back({ValueReader::at(w, "part"), t.part});
    // The part is listed a second time among `tapParts`, so a check that concerns tapped children
    // alone can find them.
    out.tapParts.push_back({ValueReader::at(w, "part"), t.part});
    condition(t.when, ValueReader::at(w, "when"));
    collectNames(t.does, ValueReader::at(w, "do"), out);
    collectNames(t.out, ValueReader::at(w, "out"), out);
  }
  // Entries of the list form are indexed straight under `where`, as readActions does, so the
  // second block of an "atRest" is atRest[1].
  for (std::size_t i = 0; i < a.blocks.size(); ++i) collectNames(a.blocks[i], ValueReader::at(where, i), out);
}

void collectNames(const StagePlan& plan, const std::string& where, PlanNames& out) {
  collectNames(plan.atFirst, ValueReader::at(where, "atFirst"), out);
  for (std::size_t i = 0; i < plan.stages.size(); ++i) {
    const StagePlanStage& s = plan.stages[i];
    const std::string w = ValueReader::at(ValueReader::at(where, "stages"), i);
    out.flags.push_back({ValueReader::at(w, "flag"), s.flag});
    for (const std::string& f : s.when.names()) out.flags.push_back({ValueReader::at(w, "when"), f});
    if (!s.hideHint.empty()) out.hints.push_back({ValueReader::at(w, "hideHint"), s.hideHint});
    // Pairs each key with a pointer to its reference, so one loop covers all five. Unset ones are
    // skipped, as they stand for defaults that the parameters do not name.
    const std::pair<const char*, const FrameRef*> frames[] = {
        {"start", &s.start}, {"lock", &s.lock}, {"unlock", &s.unlock}, {"rest", &s.rest}, {"hintAt", &s.hintAt}};
    for (const auto& [key, f] : frames)
      if (f->set()) out.frames.push_back({ValueReader::at(w, key), *f});
    collectNames(s.atRest, ValueReader::at(w, "atRest"), out);
  }
  for (const auto& [ref, actions] : plan.frames) {
    // The key is rebuilt from the parsed reference: frame 30 becomes "30" again, and a label is
    // used as it stands. The reference itself is recorded as well, so the frame that carries the
    // actions can be checked like the others.
    std::string key = ref.frame > 0 ? std::to_string(ref.frame) : ref.label;
    std::string w = ValueReader::at(ValueReader::at(where, "frames"), key);
    out.frames.push_back({w, ref});
    collectNames(actions, w, out);
  }
}

}  // namespace vr::engine
