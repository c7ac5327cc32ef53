// The authoring form of a game: YAML files and text tables in games/gameN/ that the
// package build expands into the JSON form of package_builder.h (symbols, content,
// texts), so that a person editing a view finds it in one place and the source reads
// like the game. Nothing generated is kept beside the source; the build checks the
// whole expanded package and fails on any fault.
//
// Top-level keys of a YAML source (the files of a game merge: maps by key, and a key
// given twice across the files is an error):
//   game: N                      the game number (checked against the build's)
//   profile: {...}               the engine profile (content_reader.h), with
//       examined: {i1: iner1}    item id -> inner view (the list form is read too)
//       usedUp: {flag: item}     in order (or the list form)
//       dropRules: [RULE]        see below
//   viewFrames: {main: 21, zoom: 25, iner: 80}
//                                the frame of view "<prefix>N" is base + N, unless the
//                                view gives "frame"; the kind follows the prefix
//                                (main: room, zoom: close-up, iner: inner view)
//   flags: [name, ...]           the progress flags in record order; "stem1..9" stands
//                                for stem1 to stem9; {unsaved: [names]} for flags that
//                                have no save key
//   items: {N: ITEM}             ITEM: {taken: flag, icon: DRAW, name: text key
//                                (default "itemN")}; the item's names are that text
//   texts: {key: {language: text}}  and text tables (*.tsv, text_table.h)
//   palette: {name: "#RRGGBB"}   colour names for every fill, stroke and text colour
//   props: {name: PROP}          pictures drawn once and placed anywhere:
//                                {size: [w, h], colors: [default of $1, $2...], art: [shapes]}
//   views: {label: VIEW}
//   symbols: {...}               raw symbols, as the JSON sources give them
//
// VIEW: {frame, back, records, entry: [flags set on entry], hints: {hint7: HINT},
//        draw: DRAW (the picture, beneath everything), go: {NAME: GO}, members: [MEMBER]}
//   records: what the entry records, "all" | "label" | "back" | "none" (content_reader.h;
//   default by the view's kind)
//   HINT: "always", {until: [flags]}, {all: [flags], none: [flags]}; a map may add
//       "clues: [[x, y, w, h], ...]", boxes of the view's picture that hold a clue,
//       which the hint's open bubble leaves clear as well (the build places it clear
//       of what acts, view_layout.h); a map without a condition is always shown
//   GO: [x, y, w, h] (a lit frame with a magnifier) or {box: [x, y, w, h], arrow:
//       left|right|up|down|close}: a tap area named NAME that the navigation answers
//       by that name ("zoom4", "main2", "closeBtn", ...)
//
// DRAW: a list of pieces, drawn in order:
//   {rect|roundRect|ellipse: [x, y, w, h], fill, stroke, strokeWidth, radius}
//   {polygon|polyline: [[x, y], ...], fill, stroke, strokeWidth}
//   {text: "literal", box: [x, y, w, h], size, color, align (center), bold, multiline}
//   {say: KEY, box: [x, y, w, h], size, color}  a translated text (views only)
//   {prop: NAME, box: [x, y, w, h] | at: [x, y], scale, colors: [...], rotation}
//   {icon: N, at: [x, y], scale}                item N's icon, centred on `at`
//
// MEMBER: a placed clip of a room clip family:
//   {pickup: N, at: [x, y], scale}         a PickupMc of item N (its taken flag)
//   {far: N, at: [x, y], draw: DRAW, name} a TakenMirrorMc of item N: a far picture
//   {name, family, at: [x, y], length, labels: {a: 25}, look: LOOK, ...parameters}
//       the family's parameters (families.h) pass through, with "offer: N" for
//       {item: N, flag: item N's taken flag} and, in a stage,
//       "reveal: {zoom7: [x, y, w, h]}" for a zoom button shown from its rest frame on.
//       The clip's frames: `length`, else the largest frame its parameters, labels and
//       look name; "end" is the last frame (unless `labels` gives a label "end").
//   LOOK: {size: [w, h], states: {frame | label | end: DRAW}, f: box, mc: box,
//          mc1: box, oc: [x, y], ocScale, hotspot: box (a lit frame on every frame),
//          members: [MEMBER + span: [first, last] or a frame],
//          parts: {NAME: PART}, and the family's own parts (member_parts.h)}
//   PART: a child named NAME on its span (default every frame), at `box` [x, y, w, h]
//         or `at` [x, y]: {draw: DRAW} a picture (with `box`, the whole box takes
//         taps), {faces: [DRAW, ...]} a clip of still faces, one a frame (for
//         "partFrames"), or with neither an unseen tap area of the box. A part named
//         here is not placed again as a stage's tap part or as `mc`/`mc1`.
//       A state's picture shows from its frame to the next state's; over the stage
//       animation that ends on a state, its picture fades in. `f` is the drop hit part
//       (default: the whole box), `mc`/`mc1` the tap parts, `oc` where an offered
//       item lies.
//
// RULE (profile.dropRules): the content reader's form, or the shorthands
//   {item: i7, view: zoom5, flag: i7_Hit, target: NAnim, state: 1 | a, play|stop: F,
//    holder: {MAnim: 1}}
//   {sockets: [i13, i14], view: zoom14, board: pinkAnim, flags: kinkhit1..4,
//    solved: kinksolved1, delayMs: 500, play: 2, socketState: 1, slot: use|hold}
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vr::engine {

class GameSource {
 public:
  // Adds one YAML source (`where` names it in errors).
  void addYaml(const std::string& text, const std::string& where);
  // Adds one text table.
  void addTextTable(const std::string& text, const std::string& where);
  bool empty() const { return !any_; }

  // The expanded source in the builder's JSON form ({"symbols", "content",
  // "texts"}); faults are added to `errors`.
  nlohmann::ordered_json expand(std::vector<std::string>& errors);

 private:
  nlohmann::ordered_json merged_ = nlohmann::ordered_json::object();
  nlohmann::ordered_json tables_ = nlohmann::ordered_json::object();
  std::vector<std::string> errors_;
  bool any_ = false;
};

}  // namespace vr::engine
