/*
 * Turns one member of a view, written as JSON, into a clip symbol in the shared source context and
 * gives back the placement that puts that symbol on its parent. The entry point picks one of three
 * paths: a pickup, a far picture, or a staged family clip, whose nested members go through the
 * same entry point again. Faults are reported to the context with the member's path, and a null
 * result stands for "place nothing". In the staged path the order counts: the timeline length is
 * settled first, then the stages, and only then the children, whose frames depend on both.
 */
#include "engine/package/member_maker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/package/member_parts.h"
#include "engine/package/placeholder_art.h"

namespace vr::engine {
namespace {

// Keys of a member that place and draw it; the rest are the family's parameters.
const std::set<std::string>& authoringKeys() {
  // A key that is not listed here ends up in the instance's params, so a new authoring key has to
  // be added to this set to stay out of what the clip receives.
  static const std::set<std::string> k = {"name", "family", "at", "scale", "length", "labels", "look", "span", "rotation"};
  return k;
}

// The length limit keeps std::stoi within int: the largest text accepted is "999999". Signs,
// spaces and the empty string are refused, so callers may convert without catching.
bool isDigits(const std::string& s) {
  return !s.empty() && s.size() < 7 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The largest frame number that the parameters name.
void collectFrames(const Json& v, int& most) {
  // Only integer values under these keys count. A label given as text adds nothing here, since the
  // caller counts the labels themselves. With {"rest": 12, "frames": {"20": {}}} the result is 20.
  static const std::set<std::string> frameKeys = {"start", "lock", "unlock", "rest", "hintAt", "goto", "play", "endAt"};
  if (v.is_object()) {
    for (auto& [k, x] : v.items()) {
      if (frameKeys.count(k) && x.is_number_integer()) most = std::max(most, x.get<int>());
      if (k == "frames" && x.is_object())
        for (auto& [fk, fv] : x.items())
          if (isDigits(fk)) most = std::max(most, std::stoi(fk));
      // Goes down into every value whatever its key, so frames inside stages and their actions are
      // found too. `most` is only ever raised, never reset.
      collectFrames(x, most);
    }
  } else if (v.is_array()) {
    for (const Json& x : v) collectFrames(x, most);
  }
}

// An offer written as an item number becomes the full offer with the item's flag.
void expandOffer(Json& x, SourceContext& ctx, const std::string& where) {
  // The number 7 becomes {"item": 7, "flag": item 7's taken flag}. An object that already has a
  // flag keeps it, and one without an integer item is left as it is.
  if (x.is_number_integer()) {
    int n = x.get<int>();
    x = {{"item", n}, {"flag", ctx.takenFlag(n, where)}};
  } else if (x.is_object() && x.contains("item") && !x.contains("flag") && x["item"].is_number_integer()) {
    x["flag"] = ctx.takenFlag(x["item"].get<int>(), where);
  }
}

// Walks the whole parameter tree in place. An expanded offer is walked again, so offers nested
// inside it are expanded as well.
void expandOffers(Json& v, SourceContext& ctx, const std::string& where) {
  if (v.is_object()) {
    for (auto& [k, x] : v.items()) {
      if (k == "offer" || k == "reward") {
        // One offer, or a list of offers (each on its own part).
        if (x.is_array())
          for (std::size_t i = 0; i < x.size(); ++i) expandOffer(x[i], ctx, where + "." + k + "[" + std::to_string(i) + "]");
        else
          expandOffer(x, ctx, where + "." + k);
        if (x.is_object() || x.is_array()) expandOffers(x, ctx, where + "." + k);
      } else {
        expandOffers(x, ctx, where + "." + k);
      }
    }
  } else if (v.is_array()) {
    for (Json& x : v) expandOffers(x, ctx, where);
  }
}

// One step of a clip's timeline: the frames from `start` lead to `rest`, where the actions of
// `atRest` apply. It is used here only to decide which children go on which frames; the family's
// own parameters travel separately in the instance's params.
struct Stage {
  std::string trigger = "drop";
  std::string part = "mc";
  int start = 0, rest = 0;
  Json atRest;
  Json reveal;
};

}  // namespace

// Finds a free name but does not reserve it: asking twice before a symbol is added gives the same
// answer twice. A second "view_door" becomes "view_door_2".
std::string MemberMaker::uniqueSymbol(const std::string& base) {
  if (!ctx_.hasSymbol(base)) return base;
  for (int k = 2;; ++k)
    if (!ctx_.hasSymbol(base + "_" + std::to_string(k))) return base + "_" + std::to_string(k);
}

// An unseen tap area, shared by the parts of one size: a 40 by 30 box is "part_40x30". The art
// starts at 0, 0, so the caller places it at the box's upper left corner. The fill is almost
// wholly transparent rather than absent, which leaves something drawn over the area.
std::string MemberMaker::partSymbol(double w, double h) {
  std::string name = "part_" + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
  if (!ctx_.hasSymbol(name))
    ctx_.symbols[name] = {{"kind", "clip"},
                          {"art", Json::array({{{"kind", "rect"}, {"box", Json::array({0, 0, w, h})}, {"fill", "#01000000"}}})}};
  return name;
}

// A navigation area, shared by size and arrow, such as "nav_80x60_left"; the arrow is part of the
// name because the art differs. An empty arrow gives the magnifier frame, and a symbol that
// already exists is returned before any art is built.
std::string MemberMaker::navSymbol(double w, double h, const std::string& arrow) {
  std::string name = "nav_" + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)) +
                     (arrow.empty() ? "" : "_" + arrow);
  if (ctx_.hasSymbol(name)) return name;
  Json art = Json::array();
  if (arrow.empty()) {
    // A lit frame with a magnifier in a corner: something to look at closer.
    art.push_back({{"kind", "roundRect"}, {"box", Json::array({0, 0, w, h})}, {"radius", 6}, {"fill", "#14FFFFFF"},
                   {"stroke", "#B3FFF3C4"}, {"strokeWidth", 2}});
    // A quarter of the shorter side, at most 9, so the magnifier fits small areas. For 100 by 20
    // the radius is 5, and the magnifier is asked for at 90, 10.
    double r = std::min(9.0, std::min(w, h) / 4);
    for (Json& piece : art::magnifier(w - r - 5, r + 5, r, "#E6FFFFFF")) art.push_back(std::move(piece));
  } else {
    art.push_back({{"kind", "roundRect"}, {"box", Json::array({0, 0, w, h})}, {"radius", 8}, {"fill", "#80202020"},
                   {"stroke", "#E6FFFFFF"}, {"strokeWidth", 2}});
    // The arrow is sized by the shorter side and its tip reaches further from the centre than its
    // back. For "left" in 100 by 50, s is 16: the tip is at x 34, the back at 59.6, and the height
    // runs from 9 to 41.
    double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.32;
    Json pts;
    if (arrow == "left")
      pts = Json::array({Json::array({cx - s, cy}), Json::array({cx + s * 0.6, cy - s}), Json::array({cx + s * 0.6, cy + s})});
    else if (arrow == "right")
      pts = Json::array({Json::array({cx + s, cy}), Json::array({cx - s * 0.6, cy - s}), Json::array({cx - s * 0.6, cy + s})});
    else if (arrow == "close")
      pts = Json();
    else if (arrow == "up")
      pts = Json::array({Json::array({cx, cy - s}), Json::array({cx - s, cy + s * 0.6}), Json::array({cx + s, cy + s * 0.6})});
    else
      pts = Json::array({Json::array({cx, cy + s}), Json::array({cx - s, cy - s * 0.6}), Json::array({cx + s, cy - s * 0.6})});
    // The cross is made of two lines, so `pts` stays null for "close" and is not read on this
    // path.
    if (arrow == "close") {
      // art[0] is the round rectangle pushed above; the close button recolours it, so that piece
      // has to stay first in the list.
      art[0]["fill"] = "#CCB03A2E";
      for (double sgn : {1.0, -1.0})
        art.push_back({{"kind", "polyline"},
                       {"points", Json::array({Json::array({cx - s, cy - sgn * s}), Json::array({cx + s, cy + sgn * s})})},
                       {"stroke", "#FFFFFF"},
                       {"strokeWidth", 5}});
    } else {
      art.push_back({{"kind", "polygon"}, {"points", pts}, {"fill", "#FFFFFF"}});
    }
  }
  ctx_.symbols[name] = {{"kind", "clip"}, {"art", art}};
  return name;
}

// The bare icon without the offer's frame, used for the "oc" child of a far picture.
std::string MemberMaker::ocSymbol(int item) {
  std::string name = "item_oc_" + std::to_string(item);
  if (!ctx_.hasSymbol(name))
    ctx_.symbols[name] = {{"kind", "clip"}, {"children", Json::array({placement(SourceContext::iconSymbol(item), "", 0, 0)})}};
  return name;
}

// The icon in a lit frame, one symbol for each item and scale, the scale being named in
// hundredths: item 7 at 0.8 is "item_offer_7_80". Lengths are divided by the scale because the
// caller shrinks the whole symbol afterwards. At 0.5 the half side is 40, shown as 20: 15 of icon
// and 5 of margin; the pale line is 4 wide, shown as 2.
std::string MemberMaker::offerSymbol(int item, double scale) {
  // A scale of zero or less counts as 1, since the lengths below divide by it.
  const double s = scale > 0 ? scale : 1;
  std::string name = "item_offer_" + std::to_string(item) + "_" + std::to_string(static_cast<int>(std::lround(s * 100)));
  if (ctx_.hasSymbol(name)) return name;
  // The icon's half side (its art is drawn in a 60 by 60 box on 0, 0) and a margin, the
  // margin and the lines in stage pixels whatever the scale the offer is shown at. A
  // faint dark edge outside the pale line keeps it seen on a pale wall.
  const double half = 30 + 5 / s, edge = half + 1.5 / s;
  ctx_.symbols[name] = {
      {"kind", "clip"},
      {"art", Json::array({art::roundRect(-edge, -edge, 2 * edge, 2 * edge, 9.5 / s, "none", "#40000000", 1 / s),
                           art::roundRect(-half, -half, 2 * half, 2 * half, 8 / s, "#14FFFFFF", "#B3FFF3C4", 2 / s)})},
      {"children", Json::array({placement(SourceContext::iconSymbol(item), "", 0, 0)})}};
  return name;
}

// Builds a part from `look.parts` and returns its placement, or null after a fault that leaves
// nothing to place. An unknown key is reported without stopping. "span" is accepted here but read
// by the caller, which sets the frames.
Json MemberMaker::namedPart(const Json& part, const std::string& name, const std::string& sym, const std::string& where) {
  if (!part.is_object()) {
    ctx_.fail(where, "expected {box, draw | faces, span}");
    return nullptr;
  }
  for (auto& [k, v] : part.items())
    if (k != "box" && k != "at" && k != "draw" && k != "faces" && k != "span") ctx_.fail(where + "." + k, "unknown key of a part");
  // With "at" the width and height stay 0; "box" wins when both are given.
  double b[4] = {0, 0, 0, 0};
  if (part.contains("box")) {
    if (!ctx_.box(part["box"], b, where + ".box")) return nullptr;
  } else if (part.contains("at")) {
    if (!ctx_.box(part["at"], b, where + ".at", true)) return nullptr;
  } else {
    ctx_.fail(where, "a part needs \"box\": [x, y, w, h] or \"at\": [x, y]");
    return nullptr;
  }
  std::string partSym = uniqueSymbol(sym + "_" + name);
  if (part.contains("faces")) {
    if (!part["faces"].is_array() || part["faces"].empty()) {
      ctx_.fail(where + ".faces", "expected a list of drawings, one a frame");
      return nullptr;
    }
    const Json& faces = part["faces"];
    Json children = Json::array();
    for (std::size_t i = 0; i < faces.size(); ++i) {
      // Faces are counted from 0 in the list and from 1 on the timeline, so faces[0] shows on
      // frame 1 alone. The clip gets as many frames as there are faces.
      int f = static_cast<int>(i + 1);
      for (Json p : ctx_.draw(faces[i], partSym + "_f" + std::to_string(f), where + ".faces[" + std::to_string(i) + "]", false)) {
        p["frames"] = Json::array({f, f});
        children.push_back(p);
      }
    }
    ctx_.addSymbol(partSym,
                   {{"kind", "clip"}, {"class", "StillMc"}, {"frames", static_cast<int>(faces.size())}, {"children", children}},
                   where);
  } else if (part.contains("draw")) {
    Json children = Json::array();
    for (Json& p : ctx_.draw(part["draw"], partSym, where + ".draw", false)) children.push_back(p);
    // A tap area under the picture, so that the whole box takes the tap.
    if (part.contains("box")) children.insert(children.begin(), placement(partSymbol(b[2], b[3]), "", 0, 0));
    ctx_.addSymbol(partSym, {{"kind", "clip"}, {"children", children}}, where);
  } else {
    if (!part.contains("box")) {
      ctx_.fail(where, "a part without a picture needs its \"box\"");
      return nullptr;
    }
    return placement(partSymbol(b[2], b[3]), name, b[0], b[1]);
  }
  // The picture is drawn from its own 0, 0, which the placement moves to the corner of the box or
  // to the `at` point.
  return placement(partSym, name, b[0], b[1]);
}

// The order of the tests decides when a member has several of these keys: "pickup" comes before
// "far", and both before "family". `prefix` begins the names of the symbols made; for a nested
// member it is the parent clip's symbol.
Json MemberMaker::make(const Json& member, const std::string& prefix, const std::string& where) {
  if (!member.is_object()) {
    ctx_.fail(where, "expected a member");
    return nullptr;
  }
  if (member.contains("pickup")) return pickup(member, prefix, where);
  if (member.contains("far")) return far(member, prefix, where);
  if (!member.contains("family") || !member["family"].is_string()) {
    ctx_.fail(where, "a member needs \"pickup\", \"far\" or a \"family\"");
    return nullptr;
  }
  return staged(member, prefix, where);
}

namespace {

// The callers here ignore the result and go on with x and y at 0, so that a member without a place
// still has its other faults reported in the same run.
bool readAt(SourceContext& ctx, const Json& m, double& x, double& y, const std::string& where) {
  double a[4] = {0, 0, 0, 0};
  if (!m.contains("at")) {
    ctx.fail(where, "a member needs \"at\": [x, y]");
    return false;
  }
  if (!ctx.box(m["at"], a, where + ".at", true)) return false;
  x = a[0];
  y = a[1];
  return true;
}

}  // namespace

Json MemberMaker::pickup(const Json& m, const std::string& prefix, const std::string& where) {
  if (!m["pickup"].is_number_integer()) {
    ctx_.fail(where + ".pickup", "expected an item number");
    return nullptr;
  }
  int n = m["pickup"].get<int>();
  double x = 0, y = 0;
  readAt(ctx_, m, x, y, where);
  std::string flag = ctx_.takenFlag(n, where);
  std::string name = m.value("name", "pick" + std::to_string(n));
  std::string sym = uniqueSymbol(prefix + "_" + name);
  double s = m.value("scale", 0.8);
  // The scale is applied to the "oc" child and not to the instance, and the offer symbol is made
  // for that same scale, so its lines keep their width.
  Json oc = placement(offerSymbol(n, s), "oc", 0, 0);
  if (s != 1) oc["scaleX"] = oc["scaleY"] = s;
  ctx_.addSymbol(sym, {{"kind", "clip"}, {"class", "PickupMc"}, {"children", Json::array({oc})}}, where);
  Json inst = placement(sym, name, x, y);
  // Further keys of the member are copied over these two, so a "flag" written in the source
  // replaces the item's taken flag.
  inst["params"] = {{"item", n}, {"flag", flag}};
  for (auto& [k, v] : m.items())
    if (k != "pickup" && k != "at" && k != "scale" && k != "name") inst["params"][k] = v;
  return inst;
}

Json MemberMaker::far(const Json& m, const std::string& prefix, const std::string& where) {
  if (!m["far"].is_number_integer()) {
    ctx_.fail(where + ".far", "expected an item number");
    return nullptr;
  }
  int n = m["far"].get<int>();
  double x = 0, y = 0;
  readAt(ctx_, m, x, y, where);
  std::string name = m.value("name", "far" + std::to_string(n));
  std::string sym = uniqueSymbol(prefix + "_far" + std::to_string(n));
  Json children = Json::array();
  if (m.contains("draw")) {
    for (Json& p : ctx_.draw(m["draw"], sym, where + ".draw", false)) children.push_back(p);
  } else {
    Json icon = placement(SourceContext::iconSymbol(n), "", 0, 0);
    icon["scaleX"] = icon["scaleY"] = m.value("scale", 0.45);
    children.push_back(icon);
  }
  // Asks for an extra child named "oc" with the item's icon, at 0, 0 and scale 0.6 unless the
  // member says otherwise. The parameter is passed on only when it is true.
  bool hideOc = m.value("hideOc", false);
  if (hideOc) {
    double a[4] = {0, 0, 0, 0};
    if (m.contains("oc")) ctx_.box(m["oc"], a, where + ".oc", true);
    Json oc = placement(ocSymbol(n), "oc", a[0], a[1]);
    double s = m.value("ocScale", 0.6);
    oc["scaleX"] = oc["scaleY"] = s;
    children.push_back(oc);
  }
  ctx_.addSymbol(sym, {{"kind", "clip"}, {"class", "TakenMirrorMc"}, {"children", children}}, where);
  Json inst = placement(sym, name, x, y);
  inst["params"] = {{"flag", ctx_.takenFlag(n, where)}};
  if (hideOc) inst["params"]["hideOc"] = true;
  return inst;
}

Json MemberMaker::staged(const Json& m, const std::string& prefix, const std::string& where) {
  const std::string family = m["family"].get<std::string>();
  const std::string name = m.value("name", std::string());
  if (name.empty()) ctx_.fail(where, "a member of a family needs its instance \"name\"");
  double x = 0, y = 0;
  readAt(ctx_, m, x, y, where);
  const std::string sym = uniqueSymbol(prefix + "_" + name);
  const Json look = m.value("look", Json::object());

  // The family's parameters.
  Json params = Json::object();
  for (auto& [k, v] : m.items())
    if (!authoringKeys().count(k)) params[k] = v;
  expandRanges(params);
  // Has to come before the stages are read: the code that places offered items skips an offer that
  // is still a bare number.
  expandOffers(params, ctx_, where);

  // Labels and the length of the timeline.
  Json labels = Json::object();
  // The length grows to the largest frame named by the labels, the parameters, the numbered states
  // and the family's own parts. An explicit "length" may extend it but not cut it: with a label at
  // 25 and a state at 30, a length of 40 gives 40, while 20 is a fault and leaves 30.
  int total = 1;
  if (m.contains("labels")) {
    if (!m["labels"].is_object()) ctx_.fail(where + ".labels", "expected {label: frame}");
    for (auto& [k, v] : m["labels"].items()) {
      if (!v.is_number_integer() || v.get<int>() < 1) {
        ctx_.fail(where + ".labels." + k, "expected a frame number");
        continue;
      }
      labels[k] = v;
      total = std::max(total, v.get<int>());
    }
  }
  collectFrames(params, total);
  if (look.contains("states") && look["states"].is_object())
    for (auto& [k, v] : look["states"].items())
      if (isDigits(k)) total = std::max(total, std::stoi(k));
  total = std::max(total, memberPartsLength(family, params, look));
  if (m.contains("length")) {
    if (!m["length"].is_number_integer() || m["length"].get<int>() < total)
      ctx_.fail(where + ".length", "expected a frame count at least " + std::to_string(total));
    else
      total = m["length"].get<int>();
  }
  // Reads `total` and `labels` by reference, so it may be called only once both are settled;
  // before that "end" would give too early a frame. Numbers are returned without a check against
  // the length. An unknown name is reported and gives frame 1, which lets the build go on.
  auto frameOf = [&](const Json& ref, const std::string& w) -> int {
    if (ref.is_number_integer()) return ref.get<int>();
    if (ref.is_string()) {
      std::string s = ref.get<std::string>();
      // A label of the clip's own named "end" wins over "end" for the last frame.
      if (labels.contains(s)) return labels[s].get<int>();
      if (s == "end") return total;
      if (isDigits(s)) return std::stoi(s);
    }
    ctx_.fail(w, "is no frame of the clip (a number, a label of \"labels\" or \"end\")");
    return 1;
  };

  // Its stages, as the families read them.
  std::vector<Stage> stages;
  // Stages must be added in order, as each takes its defaults from the one before. With a length
  // of 25, a first stage with rest 10 runs from 2 to 10, and a last stage without keys runs from
  // 11 to 25. A middle stage without a rest stays on the previous rest; its start then lies after
  // it, and no fade is made for it.
  auto addStage = [&](const Json& s, const std::string& defaultTrigger, const std::string& w, bool last) {
    Stage st;
    st.trigger = s.value("trigger", defaultTrigger);
    st.part = s.value("part", std::string("mc"));
    int prevRest = stages.empty() ? 1 : stages.back().rest;
    st.rest = s.contains("rest") ? frameOf(s["rest"], w + ".rest") : (last ? total : prevRest);
    st.start = s.contains("start") ? frameOf(s["start"], w + ".start") : prevRest + 1;
    if (s.contains("atRest")) st.atRest = s["atRest"];
    if (s.contains("reveal")) st.reveal = s["reveal"];
    stages.push_back(st);
  };
  if (params.contains("stages") && params["stages"].is_array()) {
    Json& list = params["stages"];
    std::string def = family == "ClickRevealMc" ? "tap" : "drop";
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string w = where + ".stages[" + std::to_string(i) + "]";
      if (!list[i].is_object()) continue;
      addStage(list[i], def, w, i + 1 == list.size());
      // The reveal was copied into the stage above and becomes ordinary children below, so it is
      // taken out of what the clip receives.
      list[i].erase("reveal");
    }
  } else if (family == "ExitDoorMc" || family == "CodeLockMc" || family == "SlotMirrorMc" || family == "StickHolderMc" ||
             family == "OneShotAnimMc" || family == "BrushSlotMc") {
    // A working copy: the keys added or removed here shape the single stage, while `params` still
    // goes to the clip with its own "start", "reward" and "item".
    Json s = params;
    // An exit door's "start" is how it starts (rest, play or auto), not a frame.
    if (family == "ExitDoorMc") s.erase("start");
    // The reward is treated as an offer at rest, so the common code below places its item on the
    // stage's last frame.
    if (family == "CodeLockMc" && params.contains("reward")) s["atRest"] = {{"offer", params["reward"]}};
    if (family == "StickHolderMc" && params.contains("item") && params["item"].is_number_integer())
      s["atRest"] = {{"offer", {{"item", params["item"]}, {"part", params.value("part", std::string("oc"))}}}};
    // The exit door's "start" is how it starts, not a frame.
    if (family == "ExitDoorMc") s.erase("start");
    std::string trigger = family == "CodeLockMc" ? "custom" : family == "SlotMirrorMc" ? "flag" : family == "OneShotAnimMc" ? "auto" : "drop";
    addStage(s, trigger, where, true);
    params.erase("reveal");
  } else if (family == "SwapPuzzleMc" || family == "CodeEntryPanelMc") {
    // The solved face, frame 2, and its actions.
    Json s = {{"rest", 2}};
    if (params.contains("face")) s["atRest"] = params["face"];
    addStage(s, "custom", where, true);
  }

  // Children are listed from the bottom up: state pictures first, then hit areas, family parts,
  // nested members, named parts, tap areas, offers, and the revealed zoom buttons on top. Moving a
  // block changes what covers what.
  Json children = Json::array();
  // Drops null instances, so a failed part needs no test by the caller, and keeps the span inside
  // the clip. With a length of 30, the span 1 to 99 becomes 1 to 30, and 5 to 3 becomes 5 to 5.
  auto put = [&](Json inst, int first, int last) {
    if (inst.is_null()) return;
    inst["frames"] = Json::array({std::max(1, first), std::min(total, std::max(first, last))});
    children.push_back(std::move(inst));
  };

  // State pictures, each until the next state, fading in over the animation before it.
  if (look.contains("states")) {
    if (!look["states"].is_object()) ctx_.fail(where + ".look.states", "expected {frame: drawing}");
    // Sorted by frame, whatever the order in the source, because a state ends where the next one
    // begins. The pointers lead into `look`, which lives until the method returns.
    std::map<int, const Json*> states;
    for (auto& [k, v] : look["states"].items()) {
      // A key of digits becomes a number before the lookup, so it means that frame even if a label
      // has the same digits as its name.
      Json ref = isDigits(k) ? Json(std::stoi(k)) : Json(k);
      int f = frameOf(ref, where + ".look.states." + k);
      if (states.count(f)) ctx_.fail(where + ".look.states." + k, "names a frame that another state names");
      states[f] = &v;
    }
    for (auto it = states.begin(); it != states.end(); ++it) {
      auto next = std::next(it);
      // With states at 1 and 25 and a length of 30, the first shows on frames 1 to 24 and the
      // second on 25 to 30.
      int from = it->first, to = next == states.end() ? total : next->first - 1;
      std::string w = where + ".look.states";
      std::vector<Json> pieces = ctx_.draw(*it->second, sym + "_s" + std::to_string(from), w, false);
      for (const Json& p : pieces) put(p, from, to);
      for (const Stage& st : stages) {
        // Only a stage that rests on this state and starts before it gets a fade. For start 2 and
        // rest 25, a copy of the new picture goes from alpha 0 on frame 2 to 1 on frame 24, and
        // the lasting picture takes over on 25. The earlier state's picture was added first, so it
        // stays visible beneath the fade.
        if (st.rest != from || st.start >= from || st.start < 1) continue;
        for (Json p : pieces) {
          p["keys"] = Json::array({{{"frame", st.start}, {"alpha", 0.0}, {"tween", true}}, {{"frame", from - 1}, {"alpha", 1.0}}});
          // An animation of a single frame would put both keys on the same frame, so it gets one
          // key at half alpha instead.
          if (st.start == from - 1) p["keys"] = Json::array({{{"frame", st.start}, {"alpha", 0.5}}});
          put(p, st.start, from - 1);
        }
      }
    }
  }

  // The clip's own box, 100 by 100 unless the look gives a size. It stands in for a missing drop
  // or tap box, and its middle is where an offered item lies by default.
  double size[4] = {0, 0, 100, 100};
  if (look.contains("hotspot")) {
    double hb[4];
    if (ctx_.box(look["hotspot"], hb, where + ".look.hotspot")) {
      std::string hs = "hotspot_" + std::to_string(static_cast<int>(hb[2])) + "x" + std::to_string(static_cast<int>(hb[3]));
      if (!ctx_.hasSymbol(hs))
        ctx_.symbols[hs] = {{"kind", "shape"},
                            {"art", Json::array({{{"kind", "roundRect"}, {"box", Json::array({0, 0, hb[2], hb[3]})}, {"radius", 6},
                                                  {"fill", "#14FFFFFF"}, {"stroke", "#B3FFF3C4"}, {"strokeWidth", 2}}})}};
      put(placement(hs, "", hb[0], hb[1]), 1, total);
    }
  }
  if (look.contains("size")) {
    double s2[4];
    // Read as a pair, so the width and height arrive in the first two places and are moved to the
    // last two of `size`.
    if (ctx_.box(look["size"], s2, where + ".look.size", true)) {
      size[2] = s2[0];
      size[3] = s2[1];
    }
  }
  auto partAt = [&](const std::string& key, double b[4]) {
    if (!look.contains(key)) return false;
    return ctx_.box(look[key], b, where + ".look." + key);
  };

  // The drop hit part.
  double fb[4] = {0, 0, size[2], size[3]};
  bool hasF = partAt("f", fb);
  // These two families get the part even without a box in the look, over the whole size: a size of
  // 120 by 80 gives "part_120x80" at 0, 0. Other families get it only when the look names it.
  if (hasF || family == "ItemUseMc" || family == "ExitDoorMc") put(placement(partSymbol(fb[2], fb[3]), "f", fb[0], fb[1]), 1, total);

  // The family's own parts (wheels, buttons, lamps, sockets, knobs, pieces).
  for (Json& p : memberParts(ctx_, family, params, look, labels, total, sym, where)) children.push_back(std::move(p));

  // Nested members, on their spans.
  if (look.contains("members")) {
    if (!look["members"].is_array()) ctx_.fail(where + ".look.members", "expected a list");
    else
      for (std::size_t i = 0; i < look["members"].size(); ++i) {
        const Json& nm = look["members"][i];
        std::string w = where + ".look.members[" + std::to_string(i) + "]";
        int first = 1, last = total;
        if (nm.is_object() && nm.contains("span")) {
          const Json& sp = nm["span"];
          if (sp.is_array() && sp.size() == 2) {
            first = frameOf(sp[0], w + ".span");
            last = frameOf(sp[1], w + ".span");
          } else {
            first = last = frameOf(sp, w + ".span");
          }
        }
        // The nested member's symbols are named after this clip's symbol, and its frames are those
        // of this clip, not its own. Without a span it is there throughout.
        put(make(nm, sym, w), first, last);
      }
  }

  // Named parts the look gives: a picture, a clip of still faces (one a frame) or an
  // unseen tap area, each on its span.
  std::set<std::string> placedParts;
  if (look.contains("parts")) {
    if (!look["parts"].is_object()) {
      ctx_.fail(where + ".look.parts", "expected {name: part}");
    } else {
      for (auto& [partName, part] : look["parts"].items()) {
        std::string w = where + ".look.parts." + partName;
        Json inst = namedPart(part, partName, sym, w);
        if (inst.is_null()) continue;
        int first = 1, last = total;
        if (part.contains("span")) {
          const Json& sp = part["span"];
          if (sp.is_array() && sp.size() == 2) {
            first = frameOf(sp[0], w + ".span");
            last = frameOf(sp[1], w + ".span");
          } else {
            first = last = frameOf(sp, w + ".span");
          }
        }
        put(inst, first, last);
        // Remembered so that the blocks below do not place a second child of the same name. A part
        // that failed is not recorded.
        placedParts.insert(partName);
      }
    }
  }

  // Tap parts: on the rest frame where their stage is armed (or throughout).
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (stages[i].trigger != "tap" || placedParts.count(stages[i].part)) continue;
    double b[4] = {0, 0, size[2], size[3]};
    partAt(stages[i].part, b);
    // A tap stage waits on the frame where the stage before it came to rest, the first one on
    // frame 1. With rests at 10 and 25, the second stage's tap area is on frame 10 alone.
    int armed = i == 0 ? 1 : stages[i - 1].rest;
    put(placement(partSymbol(b[2], b[3]), stages[i].part, b[0], b[1]), armed, armed);
    placedParts.insert(stages[i].part);
  }
  // A tap box that the look gives but that no named part or tap stage has placed yet is there on
  // every frame.
  for (const char* key : {"mc", "mc1"}) {
    double b[4];
    if (!placedParts.count(key) && partAt(key, b)) put(placement(partSymbol(b[2], b[3]), key, b[0], b[1]), 1, total);
  }

  // Offered items: on the frame that offers them.
  auto offersAt = [&](const Json& actions, int frame) {
    if (!actions.is_object() || !actions.contains("offer")) return;
    Json list = actions["offer"].is_array() ? actions["offer"] : Json::array({actions["offer"]});
    for (const Json& o : list) {
      if (!o.is_object() || !o.contains("item") || !o["item"].is_number_integer()) continue;
      std::string part = o.value("part", std::string("oc"));
      double b[4] = {size[2] / 2, size[3] / 2, 0, 0};
      if (look.contains(part)) ctx_.box(look[part], b, where + ".look." + part, true);
      double s = look.value("ocScale", 0.8);
      // The offer's frame is made for the scale finally seen, the product of both: 0.8 in a member
      // scaled by 0.5 gives 0.4. The child itself is scaled by 0.8 only, because the instance's
      // scale is applied on top.
      double shown = s * (m.contains("scale") && m["scale"].is_number() ? m["scale"].get<double>() : 1.0);
      Json oc = placement(offerSymbol(o["item"].get<int>(), shown), part, b[0], b[1]);
      if (s != 1) oc["scaleX"] = oc["scaleY"] = s;
      put(oc, frame, frame);
    }
  };
  if (params.contains("atFirst")) offersAt(params["atFirst"], 1);
  for (const Stage& st : stages) offersAt(st.atRest, st.rest);
  if (params.contains("frames") && params["frames"].is_object())
    for (auto& [k, v] : params["frames"].items()) offersAt(v, frameOf(isDigits(k) ? Json(std::stoi(k)) : Json(k), where + ".frames"));

  // Zoom buttons that a stage's rest reveals.
  for (const Stage& st : stages) {
    if (!st.reveal.is_object()) continue;
    // The key becomes the instance name by which the navigation answers the tap. The button
    // appears on the rest frame and stays to the end of the clip.
    for (auto& [target, b] : st.reveal.items()) {
      double rb[4];
      if (!ctx_.box(b, rb, where + ".reveal." + target)) continue;
      put(placement(navSymbol(rb[2], rb[3], ""), target, rb[0], rb[1]), st.rest, total);
    }
  }

  Json symbol = {{"kind", "clip"}, {"class", family}, {"frames", total}};
  if (!labels.empty()) symbol["labels"] = labels;
  symbol["children"] = children;
  // Added last, when the length and the children are complete. Symbols made on the way have names
  // that begin with this one's or are shared by size or item.
  ctx_.addSymbol(sym, symbol, where);
  Json inst = placement(sym, name, x, y);
  // Scale and rotation belong to this placement and not to the symbol, so all the boxes above are
  // in the clip's unscaled space.
  if (m.contains("scale")) inst["scaleX"] = inst["scaleY"] = m["scale"];
  if (m.contains("rotation")) inst["rotation"] = m["rotation"];
  if (!params.empty()) inst["params"] = params;
  return inst;
}

}  // namespace vr::engine
