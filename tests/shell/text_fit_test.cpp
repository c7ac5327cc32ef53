// Every text of the shell fits its box in all 20 languages, and stays off the edges
// of the frame it is drawn on (a button, a tile, a panel), so that a new or longer
// translation cannot break a screen.
//
// Each text of the shell's symbol library is laid out in its box by the same canvas
// that draws the stage: a text that only fits made smaller overflows its box. Each is
// also drawn, and its ink must lie inside the frame it is drawn on, at least kEdge
// pixels from the frame's edges: the last rect, rounded rect or ellipse drawn before
// it (in the same symbol, or placed below it in the same clip) that holds the middle of
// the text's box.
//
// A translated text is a clip of 20 frames, frame k showing the text in the k-th
// language; it is checked in that language. Any other text (a game's name, a number)
// is drawn in whatever language the player chose, so it is checked in all 20.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/symbol_library.h"
#include "platform/graphics/canvas.h"
#include "platform/text/languages.h"
#include "platform/text/string_table.h"
#include "shell/assets/shell_assets.h"

namespace vr {
namespace {

// How far ink must stay from the edges of the frame it is drawn on, in pixels.
constexpr double kEdge = 3;

// Texts that code sets (the library holds a placeholder): the longest each shows.
const std::map<std::string, std::vector<std::string>, std::less<>> kSetByCode = {
    {"TileNumberText", {"101"}},                // a grid tile's game number
    {"CoinText", {"999999"}},                   // the balance on game selection
    {"PanelCoinText", {"999999"}},              // the balance in the earn-coins panel
    {"GiftTimerDigits", {"24 :", "59 :", "00"}},  // the gift countdown
};

struct Item {
  bool text = false;
  Rect box;  // in the owner's space
  TextSpec style;
  std::string language;  // "" for a text drawn in any language
  int first = 1, last = 1;  // the owner's frames it is on
  std::string where;
};

class ShellTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(strings_.loadJson(shell::shellStringsJson()), "");
    LibraryOptions options;
    options.requireClasses = false;
    options.strings = &strings_;
    LibraryLoad load = loadLibrary(shell::shellLibraryJson(), options);
    ASSERT_TRUE(load.ok());
    library_ = load.library;
    canvas_.setStrings(&strings_);
    // The texts of translated clips: a text symbol placed only on frame k of a clip of
    // 20 frames is in the k-th language.
    for (const std::string& name : library_->names()) {
      const Symbol* s = library_->find(name);
      if (s->kind != Symbol::Kind::Clip || !translated(*s)) continue;
      for (const Placement& p : s->timeline->placements) language_[p.symbol] = languageOf(p);
    }
  }

  // A clip of 20 frames, each showing one text symbol of its own.
  bool translated(const Symbol& clip) const {
    if (!clip.timeline || clip.timeline->totalFrames != kLanguageCount) return false;
    int texts = 0;
    for (const Placement& p : clip.timeline->placements) {
      const Symbol* s = library_->find(p.symbol);
      if (s == nullptr || s->kind != Symbol::Kind::Text || p.firstFrame != p.lastFrame) return false;
      ++texts;
    }
    return texts == kLanguageCount;
  }
  static std::string languageOf(const Placement& p) {
    return std::string(LanguageArray[static_cast<std::size_t>(p.firstFrame)]);
  }

  // The languages a text is checked in.
  std::vector<std::string> languagesOf(const Item& item) const {
    if (!item.language.empty()) return {item.language};
    std::vector<std::string> all;
    for (int k = 1; k <= kLanguageCount; ++k) all.emplace_back(LanguageArray[static_cast<std::size_t>(k)]);
    return all;
  }

  // Each text the item shows: its own, or the ones code sets in it.
  std::vector<TextSpec> textsOf(const Item& item, const std::string& symbol) const {
    auto byCode = kSetByCode.find(symbol);
    if (byCode == kSetByCode.end()) return {item.style};
    std::vector<TextSpec> out;
    for (const std::string& t : byCode->second) {
      TextSpec style = item.style;
      style.key.clear();
      style.text = t;
      out.push_back(style);
    }
    return out;
  }

  // What an owner symbol draws at its own level: its art, and what it places directly
  // (the art of a shape, a text, a clip's own art and the texts of a translated clip),
  // bottom first. Placements that move, scale or turn are left out.
  std::vector<std::pair<Item, std::string>> itemsOf(const Symbol& owner) const {
    std::vector<std::pair<Item, std::string>> items;
    const int total = owner.timeline ? owner.timeline->totalFrames : 1;
    auto addArt = [&](const VectorArt& art, double dx, double dy, int first, int last, const std::string& where) {
      for (const Shape& shape : art.shapes) {
        Item it;
        it.box = {shape.box.x + dx, shape.box.y + dy, shape.box.w, shape.box.h};
        it.first = first;
        it.last = last;
        it.where = where;
        if (shape.kind == Shape::Kind::Text) {
          it.text = true;
          it.style = shape.text;
        } else if (shape.kind != Shape::Kind::Rect && shape.kind != Shape::Kind::RoundRect &&
                   shape.kind != Shape::Kind::Ellipse) {
          continue;
        }
        items.emplace_back(it, "");
      }
    };
    auto addText = [&](const Symbol& s, double dx, double dy, int first, int last, const std::string& language) {
      Item it;
      it.text = true;
      it.box = {s.box.x + dx, s.box.y + dy, s.box.w, s.box.h};
      it.style = s.text;
      it.language = language;
      it.first = first;
      it.last = last;
      it.where = s.name;
      items.emplace_back(it, s.name);
    };
    addArt(owner.art, 0, 0, 1, total, owner.name);
    if (!owner.timeline) return items;
    for (const Placement& p : owner.timeline->placements) {
      if (p.scaleX != 1 || p.scaleY != 1 || p.rotation != 0 || moves(p)) continue;
      const Symbol* s = library_->find(p.symbol);
      if (s == nullptr) continue;
      const std::string where = owner.name + " > " + s->name;
      if (s->kind == Symbol::Kind::Shape) {
        addArt(s->art, p.x, p.y, p.firstFrame, p.lastFrame, where);
      } else if (s->kind == Symbol::Kind::Text) {
        auto lang = language_.find(s->name);
        addText(*s, p.x, p.y, p.firstFrame, p.lastFrame, lang != language_.end() ? lang->second : "");
      } else if (s->kind == Symbol::Kind::Clip) {
        addArt(s->art, p.x, p.y, p.firstFrame, p.lastFrame, where);
        if (!translated(*s)) continue;
        for (const Placement& q : s->timeline->placements) {
          const Symbol* t = library_->find(q.symbol);
          if (t != nullptr && !moves(q)) addText(*t, p.x + q.x, p.y + q.y, p.firstFrame, p.lastFrame, languageOf(q));
        }
      }
    }
    return items;
  }
  static bool moves(const Placement& p) {
    for (const PropertyKey& k : p.keys)
      if (k.x || k.y || k.scaleX || k.scaleY || k.rotation) return true;
    return false;
  }

  // Where `style` leaves ink when drawn in `box`, in `language` (nothing for no ink).
  std::optional<Rect> ink(const TextSpec& style, const Rect& box, const std::string& language) {
    // The box is drawn at a fixed place of the canvas with room around it.
    constexpr double kAt = 40;
    const int x0 = static_cast<int>(kAt) - 20, y0 = static_cast<int>(kAt) - 20;
    const int x1 = std::min(canvas_.width() - 1, static_cast<int>(kAt + box.w) + 20);
    const int y1 = std::min(canvas_.height() - 1, static_cast<int>(kAt + box.h) + 20);
    canvas_.resetClip();
    canvas_.clip({static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0 + 1),
                  static_cast<double>(y1 - y0 + 1)});
    canvas_.clear(Color{0, 0, 0, 0});
    canvas_.setLanguage(language);
    canvas_.drawText(style, {0, 0, box.w, box.h}, Matrix::translation(kAt, kAt), 1);
    int left = x1 + 1, right = x0 - 1, top = y1 + 1, bottom = y0 - 1;
    const std::uint8_t* px = canvas_.pixels();
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        // cairo's ARGB32 in native order: alpha is the top byte of each pixel. Faint
        // edge shading does not count.
        std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(px + y * canvas_.stride() + x * 4);
        if ((p >> 24) < 64) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    if (right < left) return std::nullopt;
    return Rect{box.x + left - kAt, box.y + top - kAt, static_cast<double>(right - left + 1),
                static_cast<double>(bottom - top + 1)};
  }

  // The frame text i is drawn on: the last rect, rounded rect or ellipse drawn before it
  // on its frames whose box holds the middle of the text's box (null when none does).
  static const Item* frameOf(const std::vector<std::pair<Item, std::string>>& items, std::size_t i) {
    const Item& text = items[i].first;
    const Point middle{text.box.x + text.box.w / 2, text.box.y + text.box.h / 2};
    for (std::size_t j = i; j-- > 0;) {
      const Item& f = items[j].first;
      if (!f.text && f.first <= text.last && text.first <= f.last && f.box.contains(middle)) return &f;
    }
    return nullptr;
  }

  static std::string describe(const Rect& r) {
    std::ostringstream o;
    o << "[" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << "]";
    return o.str();
  }

  StringTable strings_;
  std::shared_ptr<SymbolLibrary> library_;
  std::map<std::string, std::string> language_;  // text symbol -> its language
  Canvas canvas_{1000, 600};
};

TEST_F(ShellTexts, EveryTextFitsItsBoxInItsLanguages) {
  int checked = 0;
  for (const std::string& name : library_->names()) {
    const Symbol* s = library_->find(name);
    std::vector<std::pair<Item, std::string>> texts;
    if (s->kind == Symbol::Kind::Text) {
      Item it;
      it.text = true;
      it.box = s->box;
      it.style = s->text;
      auto lang = language_.find(name);
      if (lang != language_.end()) it.language = lang->second;
      texts.emplace_back(it, name);
    } else {
      for (const Shape& shape : s->art.shapes) {
        if (shape.kind != Shape::Kind::Text) continue;
        Item it;
        it.text = true;
        it.box = shape.box;
        it.style = shape.text;
        texts.emplace_back(it, "");
      }
    }
    for (const auto& [item, symbol] : texts) {
      for (const TextSpec& style : textsOf(item, symbol)) {
        for (const std::string& language : languagesOf(item)) {
          canvas_.setLanguage(language);
          double fit = canvas_.textFit(style, item.box);
          ++checked;
          EXPECT_GE(fit, 0.999) << name << ": \"" << (style.text.empty() ? style.key : style.text) << "\" in "
                                << language << " is made " << std::lround((1 - fit) * 100)
                                << "% smaller to fit its box " << describe(item.box) << " at size " << style.size;
        }
      }
    }
  }
  EXPECT_GT(checked, 1000);
}

// A text in one language names it, so that the program lays it out with that
// language's fonts and glyph forms whatever language the player chose: each frame of a
// translated text, and the name of each language on its tile.
TEST_F(ShellTexts, EveryTranslatedTextAndLanguageNameIsLaidOutInItsLanguage) {
  EXPECT_GT(language_.size(), 40u * kLanguageCount);
  for (const auto& [symbol, language] : language_)
    EXPECT_EQ(library_->find(symbol)->text.language, language) << symbol;
  for (int k = 1; k <= kLanguageCount; ++k) {
    for (int frame : {1, 2}) {
      const std::string name = "LanguageTileArt" + std::to_string(k) + "_" + std::to_string(frame);
      const Symbol* tile = library_->find(name);
      ASSERT_NE(tile, nullptr) << name;
      for (const Shape& shape : tile->art.shapes) {
        if (shape.kind != Shape::Kind::Text) continue;
        EXPECT_EQ(shape.text.language, LanguageArray[static_cast<std::size_t>(k)]) << name;
      }
    }
  }
}

TEST_F(ShellTexts, TextsStayInsideTheFramesTheyAreDrawnOn) {
  for (const std::string& name : library_->names()) {
    const Symbol* owner = library_->find(name);
    if (owner->kind != Symbol::Kind::Clip && owner->kind != Symbol::Kind::Shape) continue;
    std::vector<std::pair<Item, std::string>> items = itemsOf(*owner);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto& [text, symbol] = items[i];
      if (!text.text) continue;
      for (const TextSpec& style : textsOf(text, symbol)) {
        for (const std::string& language : languagesOf(text)) {
          std::optional<Rect> drawn = ink(style, text.box, language);
          if (!drawn) continue;
          const Item* frame = frameOf(items, i);
          if (frame == nullptr) continue;
          const Rect inner{frame->box.x + kEdge, frame->box.y + kEdge, frame->box.w - 2 * kEdge,
                           frame->box.h - 2 * kEdge};
          const bool inside = drawn->x >= inner.x && drawn->y >= inner.y && drawn->right() <= inner.right() &&
                              drawn->bottom() <= inner.bottom();
          EXPECT_TRUE(inside) << text.where << " in " << name << ": \"" << (style.text.empty() ? style.key : style.text)
                              << "\" in " << language << " leaves ink at " << describe(*drawn) << ", beyond the frame "
                              << describe(frame->box) << " of " << frame->where << " less " << kEdge << " px";
        }
      }
    }
  }
}

}  // namespace
}  // namespace vr
