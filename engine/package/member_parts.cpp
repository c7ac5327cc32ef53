/*
 * Turns the look and parameters of a puzzle member into child placements, and adds the symbols
 * those children show to the shared ctx.symbols. memberParts picks one builder by family name; the
 * builder counts its parts from the parameters, checks the look's positions against that count,
 * draws the faces and returns the placements, each limited to a span of frames. faceClip and
 * turningClip do most of the registering, under names that begin with the caller's symbol name, so
 * that name must be unique or one member's art replaces another's. Positions that don't fit the
 * count leave out that group of parts, while the groups built independently of it still come
 * through.
 */
#include "engine/package/member_parts.h"

#include <cmath>
#include <set>

namespace vr::engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Both ends are included and frames count from 1, so frames(1, 1) is a child present on the first
// frame alone.
Json frames(int first, int last) { return Json::array({first, last}); }

Json at(const std::string& symbol, const std::string& name, double x, double y, int first, int last) {
  Json c = placement(symbol, name, x, y);
  c["frames"] = frames(first, last);
  return c;
}

// A stroke with sw of 0 or less gets width 1, and sw is ignored when no stroke colour is given.
Json rr(double x, double y, double w, double h, double r, const std::string& fill, const std::string& stroke = "",
        double sw = 0) {
  Json s = {{"kind", "roundRect"}, {"box", Json::array({x, y, w, h})}, {"radius", r}, {"fill", fill}};
  if (!stroke.empty()) {
    s["stroke"] = stroke;
    s["strokeWidth"] = sw > 0 ? sw : 1;
  }
  return s;
}

// x and y are the top left corner of the bounding box, not the centre; art that must turn about 0,
// 0 therefore passes -r, -r, 2r, 2r.
Json ellipse(double x, double y, double w, double h, const std::string& fill, const std::string& stroke = "",
             double sw = 0) {
  Json s = {{"kind", "ellipse"}, {"box", Json::array({x, y, w, h})}, {"fill", fill}};
  if (!stroke.empty()) {
    s["stroke"] = stroke;
    s["strokeWidth"] = sw > 0 ? sw : 1;
  }
  return s;
}

Json label(double x, double y, double w, double h, const std::string& text, double size, const std::string& colour) {
  return {{"kind", "text"},
          {"box", Json::array({x, y, w, h})},
          {"text", {{"text", text}, {"size", size}, {"color", colour}, {"align", "center"}, {"bold", true}}}};
}

// A list of [x, y] points, `count` of them.
bool points(SourceContext& ctx, const Json& v, std::size_t count, std::vector<std::array<double, 2>>& out,
            const std::string& where) {
  // The count must match exactly, neither fewer nor more, because callers index the result by part
  // number. With a count of 0 the look still has to give an empty list, since a missing one
  // arrives here as null and fails.
  if (!v.is_array() || v.size() != count) {
    ctx.fail(where, "expected " + std::to_string(count) + " points [x, y]");
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    double b[4];
    // Four doubles are reserved for ctx.box though a pair fills just the first two. A bad point
    // stops the loop with the earlier ones already in `out`, so callers must not use `out` after a
    // false result.
    if (!ctx.box(v[i], b, where + "[" + std::to_string(i) + "]", true)) return false;
    out.push_back({b[0], b[1]});
  }
  return true;
}

// Whatever w and h hold on entry is the default size: they stay as they were when the part has no
// size or ctx.box refuses it.
void sizeOf(SourceContext& ctx, const Json& part, double& w, double& h, const std::string& where) {
  if (!part.contains("size")) return;
  double b[4];
  if (ctx.box(part["size"], b, where + ".size", true)) {
    w = b[0];
    h = b[1];
  }
}

// A clip of still faces, one a frame (class StillMc unless given).
std::string faceClip(SourceContext& ctx, const std::string& name, const std::vector<Json>& faces,
                     const std::string& className = "StillMc", const Json& labels = Json()) {
  Json children = Json::array();
  for (std::size_t i = 0; i < faces.size(); ++i) {
    std::string shape = name + "_" + std::to_string(i + 1);
    ctx.symbols[shape] = {{"kind", "shape"}, {"art", faces[i]}};
    // Face i stands on frame i + 1 and nowhere else, so the clip's current frame is the number of
    // the face it shows. Shape names follow the same count: face 3 of "x_wheel" is the symbol
    // "x_wheel_3".
    children.push_back(at(shape, "", 0, 0, static_cast<int>(i + 1), static_cast<int>(i + 1)));
  }
  Json clip = {{"kind", "clip"}, {"class", className}, {"frames", static_cast<int>(faces.size())}};
  if (labels.is_object() && !labels.empty()) clip["labels"] = labels;
  clip["children"] = children;
  // Assigning replaces any symbol already stored under this name, so two clips of one member need
  // different suffixes.
  ctx.symbols[name] = clip;
  return name;
}

// The colours of colour faces, each with a mark of its own so that no face is told by
// its colour alone.
const std::vector<std::pair<std::string, std::string>>& colourFaces() {
  // Face numbers index this table, so changing the order of the rows changes which colour an
  // existing solution asks for.
  static const std::vector<std::pair<std::string, std::string>> c = {
      {"#D62828", "●"}, {"#1D6FD6", "■"}, {"#2A9D3C", "▲"}, {"#F2C500", "◆"}, {"#7B2CBF", "★"},
      {"#F77F00", "✚"}, {"#F5F5F5", "○"}, {"#222222", "□"}, {"#E87EA1", "♥"}, {"#6B4226", "▼"}};
  return c;
}

// k counts from 1, like the frames. Any kind other than "colours" and "letters" is drawn from the
// list, or as the number k itself where the list has no string at that place.
Json faceArt(const std::string& kind, int k, double w, double h, const Json& list) {
  Json art = Json::array({rr(0, 0, w, h, 6, "#F3E9D2", "#3B2A1A", 2)});
  if (kind == "colours") {
    // Faces past the tenth start the table again: k = 11 gives (11 - 1) % 10 = 0, the first
    // colour.
    const auto& c = colourFaces()[static_cast<std::size_t>(k - 1) % colourFaces().size()];
    art.push_back(ellipse(w * 0.15, h * 0.15, w * 0.7, h * 0.7, c.first, "#3B2A1A", 2));
    // The mark is black except on the near black face, where it would not be seen.
    art.push_back(label(0, h * 0.28, w, h * 0.44, c.second, h * 0.3, c.first == "#222222" ? "#FFFFFF" : "#000000"));
  } else {
    // Letters wrap after Z, so k = 27 shows A again. Digits start at 1 because k does: a wheel of
    // 9 faces shows 1 to 9 and has no 0.
    std::string text;
    if (kind == "letters")
      text = std::string(1, static_cast<char>('A' + (k - 1) % 26));
    else if (list.is_array() && static_cast<std::size_t>(k - 1) < list.size() && list[static_cast<std::size_t>(k - 1)].is_string())
      text = list[static_cast<std::size_t>(k - 1)].get<std::string>();
    else
      text = std::to_string(k);
    art.push_back(label(0, h * 0.12, w, h * 0.76, text, h * 0.5, "#1F2A44"));
  }
  return art;
}

// The frame of a stage's rest: a number, a label, or the last frame.
int restFrame(const Json& params, std::size_t stage, const Json& labels, int total) {
  // Every case that can't be resolved (no stages, too few of them, no rest, an unknown label)
  // falls back to the last frame.
  if (!params.contains("stages") || !params["stages"].is_array() || params["stages"].size() <= stage) return total;
  const Json& s = params["stages"][stage];
  if (!s.contains("rest")) return total;
  const Json& r = s["rest"];
  if (r.is_number_integer()) return r.get<int>();
  // Labels are looked up before the word "end" is tested, so a label that is itself called "end"
  // decides the frame.
  if (r.is_string() && labels.contains(r.get<std::string>())) return labels[r.get<std::string>()].get<int>();
  if (r.is_string() && r.get<std::string>() == "end") return total;
  return total;
}

// The number of wheels comes from params.wheels, whose entries are the faces that solve the lock;
// the look supplies places and art. Three entries therefore need three points and give N1, N2 and
// N3.
std::vector<Json> lockWheels(SourceContext& ctx, const Json& params, const Json& look, const std::string& sym,
                             const std::string& where) {
  std::vector<Json> out;
  if (!look.contains("wheels")) return out;
  const Json& w = look["wheels"];
  std::size_t k = params.contains("wheels") && params["wheels"].is_array() ? params["wheels"].size() : 0;
  std::vector<std::array<double, 2>> pos;
  if (!points(ctx, w.value("at", Json()), k, pos, where + ".look.wheels.at")) return out;
  double fw = 44, fh = 56;
  sizeOf(ctx, w, fw, fh, where + ".look.wheels");
  int count = w.value("count", 9);
  std::string kind = w.contains("faces") && w["faces"].is_string() ? w["faces"].get<std::string>() : "digits";
  Json list = w.contains("faces") && w["faces"].is_array() ? w["faces"] : Json();
  // A list of texts sets the number of faces by its own length and overrides look.wheels.count.
  if (list.is_array()) count = static_cast<int>(list.size());
  // A target beyond the last face could not be reached by turning the wheel. The failure is
  // reported for each such wheel and building goes on, so one run can report several.
  for (const Json& target : params.value("wheels", Json::array()))
    if (target.is_number_integer() && target.get<int>() > count)
      ctx.fail(where + ".look.wheels.count", "a wheel must show face " + std::to_string(target.get<int>()));
  std::vector<Json> faces;
  for (int f = 1; f <= count; ++f) faces.push_back(faceArt(kind, f, fw, fh, list));
  // One clip serves all the wheels, since their faces are alike; each placement below is a
  // separate instance of it with its own name.
  std::string wheel = faceClip(ctx, sym + "_wheel", faces);
  for (std::size_t i = 0; i < k; ++i) out.push_back(at(wheel, "N" + std::to_string(i + 1), pos[i][0], pos[i][1], 1, 1));
  return out;
}

// Each lamp is a two-frame clip, dark on frame 1 and lit on frame 2, and all lamps of the member
// share the symbol `sym`_lamp. The stem and a number from 1 make the instance names, so the stem
// "S" gives S1, S2 and so on.
std::vector<Json> lamps(SourceContext& ctx, const Json& part, std::size_t count, const std::string& stem, int first,
                        int last, const std::string& sym, const std::string& where) {
  std::vector<Json> out;
  std::vector<std::array<double, 2>> pos;
  if (!points(ctx, part.value("at", Json()), count, pos, where + ".at")) return out;
  double w = 26, h = 26;
  sizeOf(ctx, part, w, h, where);
  // The lit face adds a halo reaching 4 units past the lamp on each side. It is drawn from -4, -4
  // so that the lamp itself does not shift between the two frames.
  std::string lamp = faceClip(ctx, sym + "_lamp",
                              {Json::array({ellipse(0, 0, w, h, "#3A3A3A", "#111111", 2)}),
                               Json::array({ellipse(-4, -4, w + 8, h + 8, "#66FFF176"), ellipse(0, 0, w, h, "#FFE14D", "#8A6D00", 2)})});
  for (std::size_t i = 0; i < count; ++i) out.push_back(at(lamp, stem + std::to_string(i + 1), pos[i][0], pos[i][1], first, last));
  return out;
}

// The sockets belong to frame 1 and the buttons, lamps and display to the rest frame of the first
// stage. If that stage gives no rest, they stand on the last frame, `total`.
std::vector<Json> boardParts(SourceContext& ctx, const Json& params, const Json& look, const Json& labels, int total,
                             const std::string& sym, const std::string& where) {
  std::vector<Json> out;
  const Json seq = params.value("sequence", Json::object());
  int rest = restFrame(params, 0, labels, total);
  // Sockets, on frame 1 (the board before it opens).
  if (look.contains("sockets")) {
    const Json& s = look["sockets"];
    // One entry may stand for several flags, because rangeNames expands it. The points are counted
    // against the expanded list, not against the entries written in the look.
    std::vector<std::string> flags;
    if (s.contains("flags") && s["flags"].is_array())
      for (const Json& f : s["flags"])
        for (const std::string& n : rangeNames(f.is_string() ? f.get<std::string>() : "")) flags.push_back(n);
    std::vector<std::array<double, 2>> pos;
    if (points(ctx, s.value("at", Json()), flags.size(), pos, where + ".look.sockets.at")) {
      int length = s.value("length", 10);
      double w = 50, h = 50;
      sizeOf(ctx, s, w, h, where + ".look.sockets");
      std::string socket = sym + "_socket";
      Json children = Json::array();
      // The empty picture covers the whole clip and goes in ahead of the full one, which fades in
      // from frame 2 while the empty one stays in place.
      for (Json& p : ctx.draw(s.value("empty", Json::array({rr(0, 0, w, h, 8, "#40000000", "#C8C8C8", 2)})), socket + "_empty",
                              where + ".look.sockets.empty", false)) {
        p["frames"] = frames(1, length);
        children.push_back(p);
      }
      std::vector<Json> full = ctx.draw(s.value("full", Json::array()), socket + "_full", where + ".look.sockets.full", false);
      for (Json p : full) {
        p["frames"] = frames(2, length);
        // Alpha goes from 0 on frame 2 to 1 on the last frame. With the default length of 10,
        // frame 1 is the plain empty socket, frame 2 still looks the same and frame 10 shows the
        // full picture entirely.
        p["keys"] = Json::array({{{"frame", 2}, {"alpha", 0.0}, {"tween", true}}, {{"frame", length}, {"alpha", 1.0}}});
        children.push_back(p);
      }
      ctx.symbols[socket] = {{"kind", "clip"}, {"class", "SlotMirrorMc"}, {"frames", length}, {"children", children}};
      for (std::size_t i = 0; i < flags.size(); ++i) {
        Json c = at(socket, "i" + std::to_string(i + 1), pos[i][0], pos[i][1], 1, 1);
        // The socket symbol is shared, so the flag that an instance stands for has to travel in
        // its own parameters.
        c["params"] = {{"flag", flags[i]}};
        out.push_back(c);
      }
    }
  }
  // Buttons, lamps and the display, on the rest frame where the order is pressed.
  std::vector<std::string> order;
  if (seq.contains("order") && seq["order"].is_array())
    for (const Json& o : seq["order"])
      if (o.is_string()) order.push_back(o.get<std::string>());
  // The order may press the same button several times, but each button is placed once.
  std::vector<std::string> buttons;
  for (const std::string& o : order)
    if (std::find(buttons.begin(), buttons.end(), o) == buttons.end()) buttons.push_back(o);
  // The look's at, colors and marks lists follow this sorted order, not the order of pressing. A
  // sequence N3, N1, N3, N2 needs three points, for N1, N2 and N3. The sort compares text, so N10
  // would come before N2.
  std::sort(buttons.begin(), buttons.end());
  if (look.contains("buttons")) {
    const Json& b = look["buttons"];
    std::vector<std::array<double, 2>> pos;
    if (points(ctx, b.value("at", Json()), buttons.size(), pos, where + ".look.buttons.at")) {
      double w = 56, h = 56;
      sizeOf(ctx, b, w, h, where + ".look.buttons");
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        std::string colour = "#8A8A8A";
        if (b.contains("colors") && b["colors"].is_array() && i < b["colors"].size())
          colour = ctx.colour(b["colors"][i], where + ".look.buttons.colors");
        std::string mark;
        if (b.contains("marks") && b["marks"].is_array() && i < b["marks"].size() && b["marks"][i].is_string())
          mark = b["marks"][i].get<std::string>();
        Json up = Json::array({rr(0, 0, w, h, 10, colour, "#1A1A1A", 3)});
        // The glow reaches 3 units past the button on each side, again starting at negative
        // coordinates so that the button keeps its place when pressed.
        Json down = Json::array({rr(-3, -3, w + 6, h + 6, 12, "#99FFF176"), rr(0, 0, w, h, 10, colour, "#FFF176", 4)});
        if (!mark.empty()) {
          up.push_back(label(0, h * 0.2, w, h * 0.6, mark, h * 0.42, "#FFFFFF"));
          down.push_back(label(0, h * 0.2, w, h * 0.6, mark, h * 0.42, "#FFFFFF"));
        }
        // A button that plays on a right press shows its pressed face for a third of a
        // second (it then comes back to frame 1, where it stands).
        std::vector<Json> faces = {up, down};
        // With "play", which is also the default, the clip has 2 + 6 = 8 frames: frame 1 up and
        // frames 2 to 8 pressed. With any other value it keeps just the two faces.
        if (seq.value("rightPress", std::string("play")) == "play") faces.insert(faces.end(), 6, down);
        std::string button = faceClip(ctx, sym + "_" + buttons[i], faces);
        // The instance name must be exactly the name used in params.sequence.order, as that is
        // what ties the button to the sequence.
        out.push_back(at(button, buttons[i], pos[i][0], pos[i][1], rest, rest));
      }
    }
  }
  // With no lamps asked for, the look's lamps are skipped before their points are counted, so
  // leftover positions there do no harm.
  int lampCount = seq.value("lamps", 0);
  if (look.contains("lamps") && lampCount > 0)
    for (Json& p : lamps(ctx, look["lamps"], static_cast<std::size_t>(lampCount), "S", rest, rest, sym, where + ".look.lamps"))
      out.push_back(p);
  // Both halves are needed: the parameters give the display its instance name and the look gives
  // its box.
  if (seq.contains("display") && seq["display"].is_string() && look.contains("display")) {
    double b[4];
    if (ctx.box(look["display"], b, where + ".look.display")) {
      std::vector<Json> faces;
      // Frame d shows the number d, one frame for each distinct button, and a dash follows on a
      // last frame labelled "end". With 4 buttons, frames 1 to 4 show 1 to 4 and "end" is frame 5.
      for (int d = 1; d <= static_cast<int>(buttons.size()); ++d)
        faces.push_back(Json::array({rr(0, 0, b[2], b[3], 6, "#102010", "#6E8B3D", 2),
                                     label(0, b[3] * 0.1, b[2], b[3] * 0.8, std::to_string(d), b[3] * 0.6, "#9CFF57")}));
      faces.push_back(Json::array({rr(0, 0, b[2], b[3], 6, "#102010", "#6E8B3D", 2),
                                   label(0, b[3] * 0.1, b[2], b[3] * 0.8, "-", b[3] * 0.6, "#9CFF57")}));
      Json l = {{"end", static_cast<int>(faces.size())}};
      std::string display = faceClip(ctx, sym + "_display", faces, "StillMc", l);
      out.push_back(at(display, seq["display"].get<std::string>(), b[0], b[1], rest, rest));
    }
  }
  return out;
}

// A shape turning about 0, 0 through `frames` frames, from `from` to `to` degrees.
std::string turningClip(SourceContext& ctx, const std::string& name, const Json& art, int frameCount,
                        const std::vector<double>& angles, const std::string& className, const Json& labels) {
  std::string shape = name + "_art";
  ctx.symbols[shape] = {{"kind", "shape"}, {"art", art}};
  Json keys = Json::array();
  // Each frame gets a key of its own, so the turn does not depend on tweening between distant
  // angles. `angles` must hold at least frameCount values, as it is read by frame number without a
  // check. The art has to be drawn around 0, 0, the point it turns about.
  for (int f = 1; f <= frameCount; ++f) keys.push_back({{"frame", f}, {"rotation", angles[static_cast<std::size_t>(f - 1)]}});
  Json child = {{"symbol", shape}, {"frames", frames(1, frameCount)}, {"keys", keys}};
  Json clip = {{"kind", "clip"}, {"class", className}, {"frames", frameCount}};
  if (labels.is_object() && !labels.empty()) clip["labels"] = labels;
  clip["children"] = Json::array({child});
  ctx.symbols[name] = clip;
  return name;
}

// The knobs are taken from the look, by name, while params.dial supplies their direction, the
// needle's and button's instance names and the number of lamps. All the parts stand on frame 1.
std::vector<Json> dialParts(SourceContext& ctx, const Json& params, const Json& look, const std::string& sym,
                            const std::string& where) {
  std::vector<Json> out;
  const Json dial = params.value("dial", Json::object());
  if (look.contains("knobs") && look["knobs"].is_object()) {
    double r = look.value("knobRadius", 34.0);
    for (auto& [name, pos] : look["knobs"].items()) {
      double p[4];
      // A knob with a bad position is left out and the others are still made.
      if (!ctx.box(pos, p, where + ".look.knobs." + name, true)) continue;
      int dir = 1;
      // The look's knob is matched by name with its entry in params.dial.knobs. A negative step
      // turns the art the other way; a knob with no entry, or no step, turns clockwise.
      if (dial.contains("knobs") && dial["knobs"].is_array())
        for (const Json& k : dial["knobs"])
          if (k.is_object() && k.value("name", std::string()) == name && k.value("step", 1) < 0) dir = -1;
      // The pale bar near the rim is what makes the turning visible, since the two discs look the
      // same at every angle.
      Json art = Json::array({ellipse(-r, -r, 2 * r, 2 * r, "#5D4037", "#2B1A10", 3), ellipse(-r * 0.75, -r * 0.75, r * 1.5, r * 1.5, "#8D6E63"),
                              rr(-4, -r * 0.95, 8, r * 0.8, 3, "#FFF3C4", "#2B1A10", 1)});
      std::vector<double> angles;
      // 33 frames make 32 steps of 11.25 degrees, which is 360 in all, so the last frame looks
      // like the first and the knob can go back to frame 1 without a jump.
      for (int f = 1; f <= 33; ++f) angles.push_back(dir * 11.25 * (f - 1));
      std::string knob = turningClip(ctx, sym + "_" + name, art, 33, angles, "DialKnobMc", Json());
      // A turning mark beside the knob tells which way the needle goes.
      out.push_back(at(knob, name, p[0], p[1], 1, 1));
    }
  }
  if (look.contains("needle")) {
    const Json& n = look["needle"];
    double p[4];
    if (ctx.box(n.value("at", Json()), p, where + ".look.needle.at", true)) {
      int length = n.value("length", 36);
      // By default the frames share out a full circle: 36 frames give 10 degrees each, so frame 10
      // stands at 90 degrees. The last frame stops one step short, at 350, because frame 1 is the
      // next position; the knobs instead repeat theirs.
      double degrees = n.value("degreesPerFrame", 360.0 / length), len = n.value("radius", 90.0);
      std::vector<double> angles;
      for (int f = 1; f <= length; ++f) angles.push_back(degrees * (f - 1));
      // The tip is at 0, -len, so the needle points straight up on frame 1 and a short tail of 14
      // units lies below the pivot.
      Json art = Json::array({{{"kind", "polygon"},
                               {"points", Json::array({Json::array({-6, 0}), Json::array({0, -len}), Json::array({6, 0}), Json::array({0, 14})})},
                               {"fill", "#B71C1C"},
                               {"stroke", "#3E0E0E"},
                               {"strokeWidth", 1}},
                              ellipse(-9, -9, 18, 18, "#3E2723", "#000000", 1)});
      std::string needleName = dial.value("needle", std::string("Needle"));
      // The look's labels go onto the needle clip itself, which lets its frames be named as well
      // as numbered.
      std::string needle = turningClip(ctx, sym + "_needle", art, length, angles, "StillMc", n.value("labels", Json::object()));
      out.push_back(at(needle, needleName, p[0], p[1], 1, 1));
    }
  }
  if (look.contains("ok")) {
    double b[4];
    if (ctx.box(look["ok"], b, where + ".look.ok")) {
      std::string ok = sym + "_ok";
      ctx.symbols[ok] = {{"kind", "clip"},
                         {"art", Json::array({rr(0, 0, b[2], b[3], 10, "#2E7D32", "#0B3D0E", 3),
                                              label(0, b[3] * 0.18, b[2], b[3] * 0.64, "OK", b[3] * 0.45, "#FFFFFF")})}};
      out.push_back(at(ok, dial.value("ok", std::string("Okbtn")), b[0], b[1], 1, 1));
    }
  }
  if (look.contains("lamps")) {
    // One lamp for each step of the dial; 5 when the parameters list no steps, in which case the
    // look must give 5 points.
    std::size_t steps = dial.contains("steps") && dial["steps"].is_array() ? dial["steps"].size() : 5;
    for (Json& p : lamps(ctx, look["lamps"], steps, "N", 1, 1, sym, where + ".look.lamps")) out.push_back(p);
  }
  return out;
}

// A path piece's face: an arrow along the path, turned a quarter for each face on.
Json pieceFace(const std::string& direction, int face, double w, double h) {
  // Clockwise order on a stage whose y grows downwards, so adding 1 to the index is a quarter turn
  // to the right.
  static const std::vector<std::string> turns = {"right", "down", "left", "up"};
  // An unknown direction leaves this at 0 and the arrow points right.
  std::size_t d = 0;
  for (std::size_t i = 0; i < 4; ++i)
    if (turns[i] == direction) d = i;
  // Face 1 keeps the given direction and each further face adds a quarter. For "down" (index 1)
  // and face 4, (1 + 3) % 4 = 0, so the arrow points right. A fifth face would repeat the first.
  double a = (static_cast<double>((d + static_cast<std::size_t>(face - 1)) % 4)) * kPi / 2;
  auto pt = [&](double px, double py) {  // px, py on the arrow pointing right, centred on 0, 0
    return Json::array({w / 2 + px * std::cos(a) - py * std::sin(a), h / 2 + px * std::sin(a) + py * std::cos(a)});
  };
  // Half the shorter side, so the arrow, at most 0.75 of it from the centre, stays inside an
  // oblong piece in all four directions.
  double s = std::min(w, h) / 2;
  Json arrow = {{"kind", "polygon"},
                {"points", Json::array({pt(-0.7 * s, -0.18 * s), pt(0.15 * s, -0.18 * s), pt(0.15 * s, -0.45 * s), pt(0.75 * s, 0),
                                        pt(0.15 * s, 0.45 * s), pt(0.15 * s, 0.18 * s), pt(-0.7 * s, 0.18 * s)})},
                {"fill", "#4E342E"}};
  return Json::array({rr(0, 0, w, h, 6, "#E8D5B0", "#5D4037", 2), arrow});
}

std::vector<Json> pathPieces(SourceContext& ctx, const Json& params, const Json& look, const std::string& sym,
                             const std::string& where) {
  std::vector<Json> out;
  if (!look.contains("pieces")) return out;
  const Json& p = look["pieces"];
  // The start list sets how many pieces there are; the look's points have to agree with it.
  std::size_t count = 0;
  if (params.contains("pieces") && params["pieces"].is_object() && params["pieces"].contains("start") &&
      params["pieces"]["start"].is_array())
    count = params["pieces"]["start"].size();
  std::vector<std::array<double, 2>> pos;
  if (!points(ctx, p.value("at", Json()), count, pos, where + ".look.pieces.at")) return out;
  double w = 60, h = 60;
  sizeOf(ctx, p, w, h, where + ".look.pieces");
  int faces = p.value("faces", 4);
  // Frames are faces here too, so a start face above look.pieces.faces would have no frame to
  // show. As with the wheels, it is reported and the pieces are still built.
  for (const Json& s : params["pieces"]["start"])
    if (s.is_number_integer() && s.get<int>() > faces) ctx.fail(where + ".look.pieces.faces", "a piece must show its start face");
  for (std::size_t i = 0; i < count; ++i) {
    std::string direction = "right";
    if (p.contains("directions") && p["directions"].is_array() && i < p["directions"].size() && p["directions"][i].is_string())
      direction = p["directions"][i].get<std::string>();
    std::vector<Json> art;
    for (int f = 1; f <= faces; ++f) art.push_back(pieceFace(direction, f, w, h));
    // Each piece gets its own clip, numbered from 1, because its direction changes the art; the
    // lock's wheels can share one.
    std::string piece = faceClip(ctx, sym + "_piece" + std::to_string(i + 1), art);
    out.push_back(at(piece, "N" + std::to_string(i + 1), pos[i][0], pos[i][1], 1, 1));
  }
  return out;
}

// A part's box: [x, y, w, h], or {box: [x, y, w, h], ...}.
bool partBox(SourceContext& ctx, const Json& part, double b[4], const std::string& where) {
  // One arm makes a new value and the other names `part`, so the result is a copy in both cases,
  // kept alive by the reference until the function returns. An object without a box hands null to
  // ctx.box.
  const Json& v = part.is_object() ? part.value("box", Json()) : part;
  return ctx.box(v, b, part.is_object() ? where + ".box" : where);
}

// Tiles take the names in params.tiles; without that list they are S1, S2 and so on, one for each
// entry of params.goal. They stand on frame 1 alone, which leaves frame 2 to the solved face.
std::vector<Json> swapTiles(SourceContext& ctx, const Json& params, const Json& look, const std::string& sym,
                            const std::string& where) {
  std::vector<Json> out;
  if (!look.contains("tiles")) return out;
  const Json& t = look["tiles"];
  std::vector<std::string> names;
  if (params.contains("tiles") && params["tiles"].is_array()) {
    for (const Json& n : params["tiles"])
      if (n.is_string()) names.push_back(n.get<std::string>());
  } else if (params.contains("goal") && params["goal"].is_array()) {
    for (std::size_t k = 1; k <= params["goal"].size(); ++k) names.push_back("S" + std::to_string(k));
  }
  std::vector<std::array<double, 2>> pos;
  if (!points(ctx, t.value("at", Json()), names.size(), pos, where + ".look.tiles.at")) return out;
  double w = 80, h = 80;
  sizeOf(ctx, t, w, h, where + ".look.tiles");
  for (std::size_t i = 0; i < names.size(); ++i) {
    Json art;
    // A drawn face wins over colours and marks, tile by tile. If the faces list is shorter than
    // the tiles, those past its end get the plain coloured face below.
    if (t.contains("faces") && t["faces"].is_array() && i < t["faces"].size()) {
      std::string face = sym + "_tile" + std::to_string(i + 1);
      Json children = Json::array();
      for (Json& p : ctx.draw(t["faces"][i], face, where + ".look.tiles.faces", false)) children.push_back(p);
      ctx.symbols[face] = {{"kind", "clip"}, {"class", "StillMc"}, {"children", children}};
      out.push_back(at(face, names[i], pos[i][0], pos[i][1], 1, 1));
      continue;
    }
    std::string colour = "#8A8A8A";
    if (t.contains("colors") && t["colors"].is_array() && i < t["colors"].size())
      colour = ctx.colour(t["colors"][i], where + ".look.tiles.colors");
    // The mark starts as the tile's number, so a short or missing marks list still leaves the
    // tiles distinguishable.
    std::string mark = std::to_string(i + 1);
    if (t.contains("marks") && t["marks"].is_array() && i < t["marks"].size() && t["marks"][i].is_string())
      mark = t["marks"][i].get<std::string>();
    art = Json::array({rr(0, 0, w, h, 10, colour, "#1A1A1A", 3), label(0, h * 0.2, w, h * 0.6, mark, h * 0.42, "#FFFFFF")});
    std::string face = faceClip(ctx, sym + "_tile" + std::to_string(i + 1), {art});
    out.push_back(at(face, names[i], pos[i][0], pos[i][1], 1, 1));
  }
  return out;
}

// The field, the submit button and the feedback are independent: a look that leaves one out, or
// gives it a bad box, still gets the others. All stand on frame 1.
std::vector<Json> panelParts(SourceContext& ctx, const Json& params, const Json& look, const std::string& sym,
                             const std::string& where) {
  std::vector<Json> out;
  // The instance name comes from the parameters when they hold a string under this key, otherwise
  // from the family's fallback name.
  auto name = [&](const char* key, const char* fallback) {
    return params.contains(key) && params[key].is_string() ? params[key].get<std::string>() : std::string(fallback);
  };
  if (look.contains("field")) {
    const Json& f = look["field"];
    double b[4];
    if (partBox(ctx, f, b, where + ".look.field")) {
      double size = f.is_object() ? f.value("size", b[3] * 0.55) : b[3] * 0.55;
      std::string frame = sym + "_fieldbox";
      // The white box is a separate unnamed shape, placed before the text so that the typed
      // characters lie over it.
      ctx.symbols[frame] = {{"kind", "shape"}, {"art", Json::array({rr(0, 0, b[2], b[3], 6, "#FFFFFF", "#1F2A44", 3)})}};
      out.push_back(at(frame, "", b[0], b[1], 1, 1));
      std::string text = sym + "_field";
      Json field = {{"kind", "text"},
                    {"box", Json::array({8, 0, b[2] - 16, b[3]})},
                    {"text", {{"text", ""}, {"size", size}, {"color", "#111111"}}},
                    {"input", true},
                    {"maxChars", params.value("maxLength", 16)}};
      // A restriction can be given just in the object form of the field, as the plain [x, y, w, h]
      // form has no room for one.
      if (f.is_object() && f.contains("restrict")) field["restrict"] = f["restrict"];
      ctx.symbols[text] = field;
      out.push_back(at(text, name("field", "password_txt3"), b[0], b[1], 1, 1));
    }
  }
  if (look.contains("submit")) {
    const Json& s = look["submit"];
    double b[4];
    if (partBox(ctx, s, b, where + ".look.submit")) {
      std::string mark = s.is_object() ? s.value("text", std::string("OK")) : std::string("OK");
      std::string button = sym + "_submit";
      ctx.symbols[button] = {{"kind", "clip"},
                             {"art", Json::array({rr(0, 0, b[2], b[3], 10, "#2E7D32", "#0B3D0E", 3),
                                                  label(0, b[3] * 0.18, b[2], b[3] * 0.64, mark, b[3] * 0.42, "#FFFFFF")})}};
      out.push_back(at(button, name("submit", "btn_submit3"), b[0], b[1], 1, 1));
    }
  }
  if (look.contains("feedback")) {
    const Json& f = look["feedback"];
    double b[4];
    if (partBox(ctx, f, b, where + ".look.feedback")) {
      double size = f.is_object() ? f.value("size", b[3] * 0.6) : b[3] * 0.6;
      std::string text = sym + "_feedback";
      ctx.symbols[text] = {{"kind", "text"},
                           {"box", Json::array({0, 0, b[2], b[3]})},
                           {"text", {{"text", ""}, {"size", size}, {"color", "#FFF3C4"}, {"align", "center"}, {"bold", true}}}};
      out.push_back(at(text, name("feedback", "feedback_txt3"), b[0], b[1], 1, 1));
    }
  }
  return out;
}

}  // namespace

// Returns 2 for families that need a second frame and 0 for those that ask for no length of their
// own.
int memberPartsLength(const std::string& family, const Json& /*params*/, const Json& /*look*/) {
  // The families with a face of their own on frame 2.
  if (family == "SwapPuzzleMc" || family == "CodeEntryPanelMc" || family == "NoteOverlayMc") return 2;
  return 0;
}

// Families not named here get an empty list and add no symbols. NoteOverlayMc is one of them: it
// asks for 2 frames above, but has no builder here.
std::vector<Json> memberParts(SourceContext& ctx, const std::string& family, const Json& params, const Json& look,
                              const Json& labels, int total, const std::string& symbol, const std::string& where) {
  if (family == "CodeLockMc") return lockWheels(ctx, params, look, symbol, where);
  if (family == "SequenceBoardMc") return boardParts(ctx, params, look, labels, total, symbol, where);
  if (family == "NeedleDialMc") return dialParts(ctx, params, look, symbol, where);
  if (family == "PathPuzzleMc") return pathPieces(ctx, params, look, symbol, where);
  if (family == "SwapPuzzleMc") return swapTiles(ctx, params, look, symbol, where);
  if (family == "CodeEntryPanelMc") return panelParts(ctx, params, look, symbol, where);
  return {};
}

}  // namespace vr::engine
