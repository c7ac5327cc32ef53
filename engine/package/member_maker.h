// The placed members of a view (game_source.h, MEMBER): each becomes a symbol of its
// family's class whose timeline is made from its parameters and its look (the frames
// its stages name, its state pictures, its hit, tap and reward parts), and an instance
// of that symbol with the family's parameters.
//
// Parts that the families name, made from the look:
//   CodeLockMc       wheels: {at: [[x, y], ...], faces: digits|letters|colours|[texts],
//                    count: N, size: [w, h]}: children N1..Nk, one face a frame
//   SequenceBoardMc  sockets: {at, flags: [...], length, size, empty: DRAW, full: DRAW},
//                    buttons: {at: [[x, y], ...], size, colors: [...], marks: [texts]},
//                    lamps: {at, size}, display: {at, size} (children i1.., N1..,
//                    S1.., and the display named by the parameters)
//   NeedleDialMc     knobs: {Lbtn1: [x, y], ...}, needle: {at, length, labels, angles},
//                    ok: [x, y, w, h], lamps: {at, size}
//   PathPuzzleMc     pieces: {at: [[x, y], ...], size, faces: N, shapes: [straight|corner|...]}
//   SwapPuzzleMc     tiles: {at: [[x, y], ...] (one a tile), size: [w, h], colors: [...],
//                    marks: [texts] (default the tile's number) | faces: [DRAW, ...]}:
//                    the tiles (params.tiles, default S1..Sn) on frame 1; the solved
//                    face is frame 2 (states: {2: DRAW}, parts such as mc and C)
//   CodeEntryPanelMc field: [x, y, w, h] or {box, size, restrict: "0123456789"} (the
//                    input text, at most params.maxLength characters), submit: box or
//                    {box, text: "OK"} (the button), feedback: box or {box, size} (the
//                    answer's text), all on frame 1 under the names of params.field,
//                    params.submit and params.feedback; the solved face is frame 2
//                    (states: {2: DRAW}, the exit door as a member with span 2)
//   NoteOverlayMc    frames 1 (closed) and 2 (open): states {1: DRAW, 2: DRAW} and
//                    parts for the opener (span 1) and the close button (span 2)
//   Any family       parts: {NAME: PART} (game_source.h): named pictures, faces and tap
//                    areas on their spans, for the tap actions (families.h)
//   StillMc          a plain holder of nested members (look.members)
#pragma once

#include <string>

#include "engine/package/source_context.h"

namespace vr::engine {

class MemberMaker {
 public:
  explicit MemberMaker(SourceContext& ctx) : ctx_(ctx) {}

  // The instance of one member (x, y, name, params), its symbols added to the context.
  // `prefix` names the symbols made (unique per view or clip).
  Json make(const Json& member, const std::string& prefix, const std::string& where);

  // A tap area that the navigation answers by its name: a lit frame with a magnifier,
  // or an arrow.
  std::string navSymbol(double w, double h, const std::string& arrow);

 private:
  Json pickup(const Json& m, const std::string& prefix, const std::string& where);
  Json far(const Json& m, const std::string& prefix, const std::string& where);
  Json staged(const Json& m, const std::string& prefix, const std::string& where);

  // An item's icon as a far picture shows it.
  std::string ocSymbol(int item);
  // An item on offer, shown at `scale` on the stage: its icon in a pale outline, which
  // goes with it when it is taken.
  std::string offerSymbol(int item, double scale);
  // A part of the look's "parts" named `name` (without its frames).
  Json namedPart(const Json& part, const std::string& name, const std::string& sym, const std::string& where);
  // `base`, or base_2, base_3... when a symbol of that name was made already.
  std::string uniqueSymbol(const std::string& base);
  std::string partSymbol(double w, double h);

  SourceContext& ctx_;
};

}  // namespace vr::engine
