// A symbol library: the symbols of the shell or of one game package, by linkage name,
// read from JSON. Several libraries may be loaded at once, each its own object; every
// create() builds new objects, so a package loaded twice shares nothing.
//
// JSON form:
//   {
//     "symbols": {
//       "ShellRootMc": {
//         "kind": "clip", "class": "ShellRootMc", "frames": 6,
//         "labels": {"title": 2, "gameselection": 3, "lang": 5},
//         "art": [...],                      // optional art of the clip itself
//         "children": [                      // bottom first
//           {"symbol": "TitleButton", "name": "title_btn", "frames": [2, 2],
//            "x": 100, "y": 50, "scaleX": 1, "scaleY": 1, "rotation": 0,
//            "alpha": 1, "visible": true,
//            "keys": [{"frame": 2, "x": 100}, {"frame": 10, "x": 300, "tween": true}],
//            "params": {"any": "object"}}
//         ]},
//       "Box": {"kind": "shape", "art": [...]},               // art: see art_json.h
//       "Caption": {"kind": "text", "box": [0, 0, 200, 30],
//                   "text": {"key": "continue", "size": 18},  // or {"text": "literal"}
//                   "input": false, "maxChars": 0, "restrict": "0123456789"},
//       "Icon": {"kind": "bitmap", "width": 2, "height": 2,
//                "argb": "BASE64"},     // 4 bytes a pixel, A R G B, rows top first
//       "ContinueText": {"kind": "languageText", "key": "continue",
//                        "box": [0, 0, 200, 30], "style": {"size": 18},
//                        "byTile": false},
//       "InventoryBar": {"kind": "scrollbar", "width": 16, "height": 400,
//                        "thumbHeight": 60}
//     }
//   }
// - clip: "frames" (total, >= 1, default 1); "labels" name -> frame; "class" (a
//   registered class; none: a plain MovieClip). A child's "frames" is its span
//   [first, last], or one frame number; default: every frame. "keys" are property keys
//   (timeline.h); "params" is handed to the instance as a Value object.
// - languageText: a clip of 20 frames showing the string-table key's text, frame k in
//   the k-th language of LanguageArray and labelled with that language's name; with
//   "byTile" true the frames carry no labels (a clip framed by tile number). "style"
//   is a text style as in art_json.h (without key or text). It stops on its frame 1.
// - Unknown fields are errors, so that a misspelt field does not pass unnoticed.
//
// Validation (done by loadLibrary; the text of every fault is returned): every placed
// symbol exists; spans and keys lie inside the timeline; labels are unique and inside
// it; no clip places itself, directly or through others; art, texts and bitmaps are
// well formed; the limits below hold; and, when a registry is given, every class named
// is registered (so a package naming an unknown class is refused before anything is
// built). Malformed data never crashes the loader.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/timeline.h"
#include "platform/graphics/vector_art.h"

namespace vr {

class ClassRegistry;
class DisplayObject;
class MovieClip;
class StringTable;

struct LibraryLimits {
  std::size_t maxJsonBytes = 64u << 20;
  std::size_t maxSymbols = 20000;
  int maxFrames = 20000;            // per clip
  std::size_t maxPlacements = 200000;  // in all clips
  int maxNestingDepth = 64;         // clips inside clips
  int maxBitmapSide = 4096;
  std::size_t maxBitmapPixels = 16u << 20;  // in all bitmaps
  std::size_t maxTextBytes = 64u << 10;
};

struct LibraryOptions {
  // Where symbols' classes are found (the global registry when null). Must outlive
  // the library.
  const ClassRegistry* registry = nullptr;
  // Texts of languageText symbols (their key is shown when null). Must outlive the
  // library.
  const StringTable* strings = nullptr;
  // Refuse a library that names a class the registry lacks.
  bool requireClasses = true;
  // Members of the document beside "symbols" are errors unless this is set (a game
  // package's body carries its content tables beside its symbols).
  bool allowOtherMembers = false;
  LibraryLimits limits;
};

// One symbol, as the library holds it.
struct Symbol {
  enum class Kind { Clip, Shape, Text, Bitmap, LanguageText, Scrollbar };
  Kind kind = Kind::Clip;
  std::string name;
  std::string className;                    // Clip: "" for a plain MovieClip
  std::shared_ptr<const Timeline> timeline;  // Clip
  VectorArt art;                            // Clip (its own art), Shape
  TextSpec text;                            // Text, LanguageText (style; key)
  Rect box;                                 // Text, LanguageText
  bool input = false;                       // Text
  int maxChars = 0;                         // Text
  std::string restrict;                     // Text
  bool byTile = false;                      // LanguageText
  std::shared_ptr<const BitmapData> bitmap; // Bitmap
  double width = 0, height = 0, thumbHeight = 0;  // Scrollbar
};

class SymbolLibrary : public std::enable_shared_from_this<SymbolLibrary> {
 public:
  explicit SymbolLibrary(LibraryOptions options = {});
  ~SymbolLibrary();

  // ---- building by code (tests, code-made content) ----
  // Adds or replaces a symbol (its name is `symbol.name`).
  void add(Symbol symbol);
  void addClip(std::string name, Timeline timeline, std::string className = {});
  void addShape(std::string name, VectorArt art);

  bool has(std::string_view name) const;
  const Symbol* find(std::string_view name) const;
  std::vector<std::string> names() const;
  std::size_t size() const { return symbols_.size(); }

  // Every class name the library's symbols name, sorted, each once.
  std::vector<std::string> classNames() const;
  // The class names that `registry` (the library's when null) lacks.
  std::vector<std::string> missingClasses(const ClassRegistry* registry = nullptr) const;
  // Checks the library (see above); an empty list means it is sound.
  std::vector<std::string> validate() const;

  // A new instance of a symbol, its frame 1 built (its frame-1 script waits for the
  // stage; MovieClip). Null when there is no such symbol or its class is not
  // registered, with the reason in `error` when given. Instances of placed symbols
  // that cannot be made are left out of their clip.
  std::shared_ptr<DisplayObject> create(std::string_view name, std::string* error = nullptr) const;
  // The same for a symbol that makes a clip (null for other kinds).
  std::shared_ptr<MovieClip> createClip(std::string_view name, std::string* error = nullptr) const;

  const LibraryOptions& options() const { return options_; }
  const ClassRegistry& registry() const;

 private:
  friend class MovieClip;
  std::shared_ptr<DisplayObject> make(const Symbol& symbol, const Value& params, int depth,
                                      std::string* error) const;

  LibraryOptions options_;
  std::map<std::string, Symbol, std::less<>> symbols_;
};

struct LibraryLoad {
  std::shared_ptr<SymbolLibrary> library;  // null when errors is not empty
  std::vector<std::string> errors;
  bool ok() const { return library != nullptr; }
};

// Reads and validates a library from JSON text; never throws.
LibraryLoad loadLibrary(std::string_view json, LibraryOptions options = {});

}  // namespace vr
