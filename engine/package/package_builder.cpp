#include "engine/package/package_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/package/hint_bubbles.h"
#include "engine/package/placeholder_art.h"
#include "engine/package/view_layout.h"
#include "platform/display/symbol_library.h"
#include "platform/graphics/canvas.h"
#include "platform/text/languages.h"

namespace vr::engine {
namespace {

using Json = nlohmann::ordered_json;

// Layout of the stage (800 by 480): a top bar with the play controls, the views on the
// left, the inventory column on the right.
constexpr double kBarHeight = 45;
constexpr double kColumnX = 705;
constexpr double kColumnTop = 45;
constexpr double kColumnWindow = 410;
constexpr double kSlotSpacing = 76;
constexpr double kSlotHalf = 30;
constexpr int kSlots = 66;
// The item-name label: its text size, the room beside the text, and the widths its
// box may take (a longer name is set smaller to fit).
constexpr double kTipTextSize = 15;
constexpr double kTipPadding = 8;
constexpr double kTipMinWidth = 40;
constexpr double kTipMaxWidth = 300;

// The hint row: the bulbs of a view's hints, left to right under the play bar.
constexpr double kHintRowX = 12;
constexpr double kHintRowY = kBarHeight + 8;
constexpr double kHintStep = 44;
constexpr double kBulbSide = 34;
// The end screen's score: the boxes of its label and its number, and the label's size.
constexpr double kScoreBox[2] = {210, 40};
constexpr double kScoreLabelSize = 24;
// The rate button of the start screen: wide enough for its word in every language.
constexpr double kRateWidth = 150;

std::string lang(int k) { return std::string(LanguageArray[static_cast<std::size_t>(k)]); }

// An art text in language k names it, so that it is laid out with that language's
// fonts and glyph forms whatever language the player chose.
Json inLanguage(Json text, int k) {
  text["text"]["language"] = lang(k);
  return text;
}

Json child(const std::string& symbol, const std::string& name, double x, double y, int first, int last) {
  Json c = {{"symbol", symbol}};
  if (!name.empty()) c["name"] = name;
  c["frames"] = Json::array({first, last});
  if (x != 0) c["x"] = x;
  if (y != 0) c["y"] = y;
  return c;
}

class Builder {
 public:
  std::vector<std::string> errors;
  Json symbols = Json::object();
  Json content = Json::object();
  Json texts = Json::object();
  Json engineTexts = Json::object();

  void fail(const std::string& e) { errors.push_back(e); }

  void merge(const Json& src, std::size_t index) {
    const std::string where = "source " + std::to_string(index + 1);
    if (!src.is_object()) return fail(where + ": expected an object");
    for (auto it = src.begin(); it != src.end(); ++it) {
      const std::string& key = it.key();
      if (key == "symbols" || key == "texts") {
        if (!it->is_object()) {
          fail(where + "." + key + ": expected an object");
          continue;
        }
        Json& into = key == "symbols" ? symbols : texts;
        for (auto s = it->begin(); s != it->end(); ++s) {
          if (into.contains(s.key()))
            fail(where + "." + key + "." + s.key() + ": given twice");
          else
            into[s.key()] = s.value();
        }
      } else if (key == "content") {
        mergeContent(*it, where + ".content");
      } else {
        fail(where + "." + key + ": unknown key");
      }
    }
  }

  void mergeContent(const Json& c, const std::string& where) {
    if (!c.is_object()) return fail(where + ": expected an object");
    for (auto it = c.begin(); it != c.end(); ++it) {
      const std::string& key = it.key();
      if (key == "profile") {
        if (!it->is_object()) {
          fail(where + ".profile: expected an object");
          continue;
        }
        Json& p = content["profile"];
        if (p.is_null()) p = Json::object();
        for (auto m = it->begin(); m != it->end(); ++m) {
          if (p.contains(m.key()))
            fail(where + ".profile." + m.key() + ": given twice");
          else
            p[m.key()] = m.value();
        }
      } else if (key == "flags" || key == "views" || key == "items") {
        if (!it->is_array()) {
          fail(where + "." + key + ": expected a list");
          continue;
        }
        Json& l = content[key];
        if (l.is_null()) l = Json::array();
        for (const Json& e : *it) l.push_back(e);
      } else {
        fail(where + "." + key + ": unknown key");
      }
    }
  }

  void add(const std::string& name, Json symbol) {
    if (symbols.contains(name)) {
      fail("symbol \"" + name + "\" is the engine's and must not be given by the game");
      return;
    }
    symbols[name] = std::move(symbol);
  }

  // The text of `key` in language k: the game's text, else the engine's, else English.
  std::string textOf(const std::string& key, int k) const {
    for (const Json* t : {&texts, &engineTexts}) {
      auto it = t->find(key);
      if (it == t->end() || !it->is_object()) continue;
      auto l = it->find(lang(k));
      if (l != it->end() && l->is_string()) return l->get<std::string>();
      auto en = it->find("english");
      if (en != it->end() && en->is_string()) return en->get<std::string>();
    }
    return key;
  }
  bool hasText(const std::string& key) const { return texts.contains(key) || engineTexts.contains(key); }

  // A translated text: 20 frames labelled by language, each showing the key's text.
  std::string languageClip(const std::string& name, const std::string& key, double w, double h, double size,
                           const std::string& color = "#000000", Json background = Json::array(),
                           bool multiline = false, const std::string& align = "center") {
    if (symbols.contains(name)) return name;
    if (!hasText(key)) fail("no text \"" + key + "\" in \"texts\"");
    Json labels = Json::object();
    Json children = Json::array();
    for (int k = 1; k <= kLanguageCount; ++k) {
      labels[lang(k)] = k;
      std::string shape = name + "_" + std::to_string(k);
      Json text = inLanguage(art::text(0, 0, w, h, textOf(key, k), size, color, align, false, multiline), k);
      symbols[shape] = {{"kind", "shape"}, {"art", Json::array({text})}};
      children.push_back(child(shape, "", 0, 0, k, k));
    }
    Json clip = {{"kind", "clip"}, {"class", "LanguageTextMc"}, {"frames", kLanguageCount}, {"labels", labels}};
    if (!background.empty()) clip["art"] = background;
    clip["children"] = children;
    symbols[name] = clip;
    return name;
  }

  // The score's label: 20 frames labelled by language in a box of kScoreBox. A
  // left-to-right label ends at the box's right edge, beside the number that follows
  // it; a right-to-left one, which the end screen moves to the number's right, starts
  // its line at the box's left edge, in a box as wide as its text (such a text sits at
  // its start, the right edge of whatever box it is given).
  void scoreLabelClip() {
    const std::string name = "eng_ScoreLabel";
    if (!hasText("score")) fail("no text \"score\" in \"texts\"");
    Json labels = Json::object(), children = Json::array();
    for (int k = 1; k <= kLanguageCount; ++k) {
      labels[lang(k)] = k;
      const Language* l = findLanguage(lang(k));
      double x = 0, w = kScoreBox[0];
      if (l != nullptr && l->rightToLeft) w = std::min(kScoreBox[0], textWidth(textOf("score", k), kScoreLabelSize, k) + 2);
      std::string shape = name + "_" + std::to_string(k);
      symbols[shape] = {{"kind", "shape"},
                        {"art", Json::array({inLanguage(art::text(x, 0, w, kScoreBox[1], textOf("score", k), kScoreLabelSize,
                                                                  "#F5EBD7", "right"),
                                                        k)})}};
      children.push_back(child(shape, "", 0, 0, k, k));
    }
    symbols[name] = {{"kind", "clip"}, {"class", "LanguageTextMc"}, {"frames", kLanguageCount}, {"labels", labels},
                     {"children", children}};
  }

  // A one-frame clip with art: a button or a tap area.
  std::string artClip(const std::string& name, Json artList, const std::string& className = "") {
    Json clip = {{"kind", "clip"}};
    if (!className.empty()) clip["class"] = className;
    clip["art"] = std::move(artList);
    add(name, clip);
    return name;
  }

  void build();

 private:
  int maxItem_ = 0;
  void buildItems();
  void buildControls();
  void buildGameMc();
  Json viewChildren(const Json& view, int frame, const std::string& label, std::set<std::string>& hints);
  std::string hintSymbol(const std::string& label, const std::string& hint);
  void placeHintBubbles();
  // The hit parts of the use-item rules of a view.
  std::vector<std::string> hitPaths(const std::string& label) const;
  std::vector<Rect> clueBoxes(const Json& clues, const std::string& where);

  // A hint clip the build placed, for its bubble.
  struct PlacedHint {
    std::string label;
    int frame = 0;
    std::string hint;
    double x = 0, y = 0;  // the bulb's place
    Json clues;           // boxes of the view's picture that hold a clue, or null
  };
  std::vector<PlacedHint> hints_;

  // The width of `text` on one line at `size` in language k, in whole pixels, as the
  // stage lays it out.
  double textWidth(const std::string& text, double size, int k) {
    TextSpec style;
    style.text = text;
    style.size = size;
    style.language = lang(k);
    return std::ceil(measure_.measureText(style, 0).width);
  }
  Canvas measure_{1, 1};
};

Json iconArt(int n, const std::string& name) {
  std::string c = art::paletteColour(n);
  return Json::array({art::roundRect(-kSlotHalf, -kSlotHalf, 2 * kSlotHalf, 2 * kSlotHalf, 8, c, "#FFFFFF", 2),
                      art::text(-kSlotHalf, -26, 2 * kSlotHalf, 24, std::to_string(n), 18, "#FFFFFF", "center", true),
                      art::text(-kSlotHalf + 2, 2, 2 * kSlotHalf - 4, 24, name, 10, "#FFFFFF", "center")});
}

void Builder::buildItems() {
  std::map<int, const Json*> items;
  if (content.contains("items") && content["items"].is_array())
    for (const Json& it : content["items"])
      if (it.is_object() && it.contains("n") && it["n"].is_number_integer()) {
        int n = it["n"].get<int>();
        if (n >= 1 && n <= 9999) items[n] = &it;
      }
  maxItem_ = items.empty() ? 1 : items.rbegin()->first;
  Json slotChildren = Json::array(), flyChildren = Json::array();
  for (int n = 1; n <= maxItem_; ++n) {
    auto found = items.find(n);
    std::string english = "?";
    Json icon;
    if (found != items.end()) {
      const Json& item = *found->second;
      if (item.contains("names") && item["names"].contains("english") && item["names"]["english"].is_string())
        english = item["names"]["english"].get<std::string>();
      if (item.contains("icon")) icon = item["icon"];
    }
    if (icon.is_null()) icon = iconArt(n, english);
    std::string sym = "eng_Icon_" + std::to_string(n);
    add(sym, {{"kind", "shape"}, {"art", icon}});
    slotChildren.push_back(child(sym, "", 0, 0, n, n));
    Json big = child(sym, "", 0, 0, n, n);
    big["scaleX"] = 2;
    big["scaleY"] = 2;
    flyChildren.push_back(big);
  }
  // The mark of an examined item (one that opens its inner view): a small magnifier on
  // a dark disc in the slot's top right corner, over the icon; the engine shows it for
  // the items of the game's inner-view table.
  Json mark = Json::array({art::ellipse(8, -32, 24, 24, "#E62C3E50", "#F5EBD7", 1.5)});
  for (Json& piece : art::magnifier(18.5, -22.5, 5, "#FFFFFF")) mark.push_back(std::move(piece));
  add("eng_ExamineMark", {{"kind", "shape"}, {"art", mark}});
  slotChildren.push_back(child("eng_ExamineMark", "examineMark", 0, 0, 1, maxItem_));
  add("InventorySlotMc", {{"kind", "clip"},
                          {"class", "InventorySlotMc"},
                          {"frames", maxItem_},
                          {"art", Json::array({art::roundRect(-34, -34, 68, 68, 10, "#F5EBD7", "#8B6B3E", 2)})},
                          {"children", slotChildren}});
  add("FlyingIconMc", {{"kind", "clip"}, {"class", "StillMc"}, {"frames", maxItem_}, {"children", flyChildren}});

  // The tooltip: one frame per language, its child `e` one frame per item name. Each
  // name has a box of its own width, so that the text sits beside the item whichever
  // side of it the engine puts the label; the box ends at the clip's origin.
  Json tipLabels = Json::object(), tipChildren = Json::array();
  for (int k = 1; k <= kLanguageCount; ++k) {
    Json nameChildren = Json::array();
    for (int n = 1; n <= maxItem_; ++n) {
      std::string name = "?";
      auto found = items.find(n);
      if (found != items.end()) {
        const Json& names = (*found->second)["names"];
        if (names.is_object() && names.contains(lang(k)) && names[lang(k)].is_string())
          name = names[lang(k)].get<std::string>();
        else if (names.is_object() && names.contains("english") && names["english"].is_string())
          name = names["english"].get<std::string>();
      }
      std::string sym = "eng_ItemName_" + std::to_string(k) + "_" + std::to_string(n);
      double w = std::clamp(textWidth(name, kTipTextSize, k) + 2 * kTipPadding, kTipMinWidth, kTipMaxWidth);
      add(sym, {{"kind", "shape"},
                {"art", Json::array({art::roundRect(-w, -16, w, 32, 8, "#CC222222"),
                                     inLanguage(art::text(-w + kTipPadding, -13, w - 2 * kTipPadding, 26, name, kTipTextSize,
                                                          "#FFFFFF", "right"),
                                                k)})}});
      nameChildren.push_back(child(sym, "", 0, 0, n, n));
    }
    std::string names = "eng_ItemNames_" + std::to_string(k);
    add(names, {{"kind", "clip"}, {"class", "StillMc"}, {"frames", maxItem_}, {"children", nameChildren}});
    tipLabels[lang(k)] = k;
    tipChildren.push_back(child(names, "e", 0, 0, k, k));
  }
  add("ItemTipMc", {{"kind", "clip"},
                    {"class", "ItemTipMc"},
                    {"frames", kLanguageCount},
                    {"labels", tipLabels},
                    {"children", tipChildren}});
}

void Builder::buildControls() {
  const std::string wood = "#8B6B3E", cream = "#F5EBD7", dark = "#2C3E50";
  auto button = [&](double w, double h, const std::string& fill) {
    return Json::array({art::roundRect(0, 0, w, h, 8, fill, "#FFFFFF", 2)});
  };
  // Start screen.
  {
    Json a = button(120, 60, "#27AE60");
    a.push_back(art::polygon({{48, 14}, {48, 46}, {78, 30}}, "#FFFFFF"));
    artClip("eng_PlayButton", a);
    Json c = button(120, 60, "#2980B9");
    c.push_back(art::polygon({{38, 14}, {38, 46}, {62, 30}}, "#FFFFFF"));
    c.push_back(art::polygon({{60, 14}, {60, 46}, {84, 30}}, "#FFFFFF"));
    artClip("eng_ContinueButton", c);
  }
  languageClip("eng_PopupAsk", "continueAsk", 440, 44, 20, "#FFFFFF");
  languageClip("eng_PopupContinue", "continue", 160, 44, 18, "#FFFFFF", button(160, 44, "#2980B9"));
  languageClip("eng_PopupNewGame", "newGame", 160, 44, 18, "#FFFFFF", button(160, 44, "#C0392B"));
  add("ContinuePopupMc", {{"kind", "clip"},
                          {"class", "ContinuePopupMc"},
                          {"art", Json::array({art::rect(-400, -240, 800, 480, "#99000000"),
                                               art::roundRect(-240, -90, 480, 180, 14, dark, cream, 3)})},
                          {"children", Json::array({child("eng_PopupAsk", "lang1", -220, -75, 1, 1),
                                                    child("eng_PopupContinue", "btnContinue", -180, 5, 1, 1),
                                                    child("eng_PopupNewGame", "btnPlay", 20, 5, 1, 1)})}});
  // The rate button: a star and the word, per language.
  {
    Json labels = Json::object(), children = Json::array();
    for (int k = 1; k <= kLanguageCount; ++k) {
      std::string s = "eng_Rate_" + std::to_string(k);
      add(s, {{"kind", "shape"},
              {"art", Json::array({art::roundRect(0, 0, kRateWidth, 40, 8, "#F39C12", "#FFFFFF", 2),
                                   art::polygon({{20, 6}, {24, 16}, {34, 16}, {26, 22}, {29, 33}, {20, 26}, {11, 33},
                                                 {14, 22}, {6, 16}, {16, 16}},
                                                "#FFFFFF"),
                                   inLanguage(art::text(38, 6, kRateWidth - 44, 28, textOf("rate", k), 15, "#FFFFFF"), k)})}});
      labels[lang(k)] = k;
      children.push_back(child(s, "", 0, 0, k, k));
    }
    add("RateButtonMc",
        {{"kind", "clip"}, {"class", "RateButtonMc"}, {"frames", kLanguageCount}, {"labels", labels}, {"children", children}});
  }
  // Information panel: closed (its button) and open (the text and a close button).
  {
    Json ib = button(40, 36, "#16A085");
    ib.push_back(art::text(0, 4, 40, 28, "i", 20, "#FFFFFF", "center", true));
    artClip("eng_InfoButton", ib);
    Json cb = button(36, 32, "#C0392B");
    cb.push_back(art::text(0, 4, 36, 24, "X", 16, "#FFFFFF", "center", true));
    artClip("eng_CloseButton", cb);
    // Open, the panel stands above its button, left of the start screen's Play and
    // Continue, its close button in its corner.
    languageClip("eng_InfoText", "infoText", 266, 126, 16, "#FFFFFF", Json::array(), true);
    add("eng_InfoBack", {{"kind", "shape"}, {"art", Json::array({art::roundRect(0, 0, 290, 180, 12, dark, cream, 2)})}});
    add("InfoPanelMc", {{"kind", "clip"},
                        {"class", "InfoPanelMc"},
                        {"frames", 2},
                        {"children", Json::array({child("eng_InfoButton", "infrm_btn", 0, 0, 1, 1),
                                                  child("eng_InfoBack", "", -70, -190, 2, 2),
                                                  child("eng_InfoText", "infoText", -58, -146, 2, 2),
                                                  child("eng_CloseButton", "cl_btn", 176, -184, 2, 2)})}});
  }
  // The language, walkthrough and main-menu buttons.
  {
    Json lb = button(40, 36, "#8E44AD");
    lb.push_back(art::text(0, 6, 40, 24, "A文", 14, "#FFFFFF", "center", true));
    artClip("eng_LangButton", lb);
    add("LanguageButtonMc",
        {{"kind", "clip"}, {"class", "LanguageButtonMc"}, {"children", Json::array({child("eng_LangButton", "lan_btn", 0, 0, 1, 1)})}});
    Json wb = button(40, 36, "#D35400");
    wb.push_back(art::text(0, 4, 40, 28, "?", 20, "#FFFFFF", "center", true));
    artClip("eng_HelpButton", wb);
    add("WalkthroughButtonMc",
        {{"kind", "clip"}, {"class", "WalkthroughButtonMc"}, {"children", Json::array({child("eng_HelpButton", "mcc", 0, 0, 1, 1)})}});
    Json mb = button(40, 36, wood);
    mb.push_back(art::polygon({{20, 6}, {34, 18}, {30, 18}, {30, 30}, {10, 30}, {10, 18}, {6, 18}}, "#FFFFFF"));
    artClip("eng_MenuButton", mb);
    add("MainMenuButtonMc",
        {{"kind", "clip"}, {"class", "MainMenuButtonMc"}, {"children", Json::array({child("eng_MenuButton", "MainMeneumc", 0, 0, 1, 1)})}});
  }
  // Play controls.
  {
    Json p = button(40, 36, dark);
    p.push_back(art::rect(13, 9, 5, 18, "#FFFFFF"));
    p.push_back(art::rect(22, 9, 5, 18, "#FFFFFF"));
    artClip("eng_PauseButton", p);
    Json on = button(40, 36, dark), off = button(40, 36, "#7F8C8D");
    for (Json* a : {&on, &off}) a->push_back(art::polygon({{8, 14}, {14, 14}, {22, 7}, {22, 29}, {14, 22}, {8, 22}}, "#FFFFFF"));
    on.push_back(art::rect(26, 12, 3, 12, "#FFFFFF"));
    on.push_back(art::rect(31, 9, 3, 18, "#FFFFFF"));
    off.push_back(art::polygon({{25, 11}, {27, 9}, {35, 25}, {33, 27}}, "#C0392B"));
    add("eng_SoundOn", {{"kind", "shape"}, {"art", on}});
    add("eng_SoundOff", {{"kind", "shape"}, {"art", off}});
    add("eng_MuteButton", {{"kind", "clip"},
                           {"class", "StillMc"},
                           {"frames", 2},
                           {"children", Json::array({child("eng_SoundOn", "", 0, 0, 1, 1), child("eng_SoundOff", "", 0, 0, 2, 2)})}});
    add("eng_ClockText", {{"kind", "text"}, {"box", art::box(0, 0, 90, 30)}, {"text", {{"text", "0:0"}, {"size", 20}, {"color", "#FFFFFF"}, {"bold", true}}}});
    add("eng_CoinsText", {{"kind", "text"}, {"box", art::box(0, 0, 80, 30)}, {"text", {{"text", "0"}, {"size", 18}, {"color", "#F1C40F"}}}});
    add("eng_CoinIcon", {{"kind", "shape"}, {"art", Json::array({art::ellipse(0, 0, 24, 24, "#F1C40F", "#B7950B", 2)})}});
    add("eng_TopBar", {{"kind", "shape"}, {"art", Json::array({art::rect(0, 0, 800, kBarHeight, "#3E2C1C")})}});
    add("eng_BottomCover", {{"kind", "shape"}, {"art", Json::array({art::rect(700, kColumnTop + kColumnWindow, 100, 480 - kColumnTop - kColumnWindow, "#3E2C1C")})}});
    // Above the column: slots scrolled up pass under the play bar, not over it.
    add("eng_TopCover", {{"kind", "shape"}, {"art", Json::array({art::rect(700, 0, 100, kColumnTop, "#3E2C1C")})}});
    add("mcScrollbar", {{"kind", "scrollbar"}, {"width", 16}, {"height", kColumnWindow}, {"thumbHeight", 60}});
    Json down = button(70, 34, "#CC2C3E50");
    down.push_back(art::polygon({{20, 10}, {50, 10}, {35, 28}}, "#FFFFFF"));
    artClip("eng_DownButton", down);
  }
  // The inventory: the panel (`mcContent`) holding the column (`mcContainer`) of 66 slots.
  {
    Json slots = Json::array();
    for (int k = 1; k <= kSlots; ++k)
      slots.push_back(child("InventorySlotMc", "i" + std::to_string(k), 35, kSlotHalf + 8 + kSlotSpacing * (k - 1), 1, 1));
    add("eng_InventoryColumn", {{"kind", "clip"}, {"children", slots}});
    add("eng_InventoryPanel", {{"kind", "clip"},
                               {"art", Json::array({art::rect(-5, 0, 80, kColumnWindow, "#5D4330")})},
                               {"children", Json::array({child("eng_InventoryColumn", "mcContainer", 0, 0, 1, 1)})}});
  }
  // The pause overlay: hidden on frame 1, the overlay with its resume button on frame 2.
  {
    languageClip("eng_PausedText", "paused", 300, 50, 32, "#FFFFFF");
    languageClip("eng_ResumeButton", "resume", 180, 50, 20, "#FFFFFF", button(180, 50, "#27AE60"));
    add("eng_PauseBack", {{"kind", "shape"}, {"art", Json::array({art::rect(0, 0, 800, 480, "#B3000000")})}});
    add("PausePanelMc", {{"kind", "clip"},
                         {"class", "PausePanelMc"},
                         {"frames", 2},
                         {"children", Json::array({child("eng_PauseBack", "", 0, 0, 2, 2), child("eng_PausedText", "pausedText", 250, 150, 2, 2),
                                                   child("eng_ResumeButton", "MC", 310, 240, 2, 2)})}});
  }
  // Screens.
  add("eng_ScreenBack", {{"kind", "shape"}, {"art", Json::array({art::rect(0, 0, 800, 480, "#3E2C1C"), art::roundRect(30, 30, 740, 420, 20, "#5D4330", "#D4AC6E", 4)})}});
  languageClip("eng_Title", "title", 600, 70, 40, "#F5EBD7");
  languageClip("eng_HowToPlay", "howToPlay", 560, 200, 22, "#F5EBD7", Json::array(), true);
  languageClip("eng_Escaped", "escaped", 600, 70, 40, "#F1C40F");
  // The score's label and number side by side, each at the side of its box that
  // faces the other (the end screen swaps the two boxes for a right-to-left language).
  scoreLabelClip();
  add("eng_ScoreText", {{"kind", "text"}, {"box", art::box(0, 0, kScoreBox[0], kScoreBox[1])}, {"text", {{"text", "0"}, {"size", 30}, {"color", "#FFFFFF"}, {"bold", true}}}});
  {
    Json go = button(120, 50, "#27AE60");
    go.push_back(art::polygon({{40, 15}, {70, 15}, {70, 8}, {88, 25}, {70, 42}, {70, 35}, {40, 35}}, "#FFFFFF"));
    artClip("eng_GoButton", go);
    Json again = button(120, 50, "#2980B9");
    again.push_back(art::ellipse(42, 10, 30, 30, "none", "#FFFFFF", 4));
    again.push_back(art::polygon({{66, 6}, {80, 14}, {66, 22}}, "#FFFFFF"));
    artClip("eng_AgainButton", again);
    Json menu = button(120, 50, "#8B6B3E");
    menu.push_back(art::polygon({{60, 8}, {80, 24}, {74, 24}, {74, 42}, {46, 42}, {46, 24}, {40, 24}}, "#FFFFFF"));
    artClip("eng_EndMenuButton", menu);
  }
}

// A hint clip of a view: the bulb on both frames; its open bubble and text are added
// once the view's layout is known (placeHintBubbles).
std::string Builder::hintSymbol(const std::string& label, const std::string& hint) {
  std::string name = "eng_Hint_" + label + "_" + hint;
  if (symbols.contains(name)) return name;
  if (!symbols.contains("eng_HintBulb")) {
    Json bulb = Json::array({art::ellipse(0, 0, kBulbSide, kBulbSide, "#F1C40F", "#B7950B", 2),
                             art::text(0, 4, kBulbSide, 26, "?", 20, "#5D4330", "center", true)});
    add("eng_HintBulb", {{"kind", "shape"}, {"art", bulb}});
  }
  add(name, {{"kind", "clip"}, {"class", "StillMc"}, {"frames", 2}, {"children", Json::array({child("eng_HintBulb", "", 0, 0, 1, 2)})}});
  return name;
}

Json Builder::viewChildren(const Json& view, int frame, const std::string& label, std::set<std::string>& placedHints) {
  Json out = Json::array();
  const std::string where = "view \"" + label + "\"";
  if (view.contains("art")) {
    std::string sym = "eng_ViewArt_" + label;
    add(sym, {{"kind", "shape"}, {"art", view["art"]}});
    out.push_back(child(sym, "", 0, 0, frame, frame));
  }
  if (view.contains("instances")) {
    if (!view["instances"].is_array()) {
      fail(where + ".instances: expected a list");
    } else {
      for (const Json& inst : view["instances"]) {
        if (!inst.is_object()) {
          fail(where + ".instances: expected objects");
          continue;
        }
        Json c = Json::object();
        double x = inst.value("x", 0.0), y = inst.value("y", 0.0);
        if (inst.contains("nav")) {
          double w = inst.value("w", 80.0), h = inst.value("h", 80.0);
          std::string sym = "eng_Nav_" + std::to_string(static_cast<int>(w)) + "_" + std::to_string(static_cast<int>(h));
          if (!symbols.contains(sym))
            artClip(sym, Json::array({art::roundRect(0, 0, w, h, 8, "#33FFFFFF", "#CCFFFFFF", 2),
                                      art::ellipse(w / 2 - 9, h / 2 - 9, 14, 14, "none", "#FFFFFF", 3),
                                      art::polygon({{w / 2 + 2, h / 2 + 3}, {w / 2 + 5, h / 2 + 1}, {w / 2 + 12, h / 2 + 8}, {w / 2 + 9, h / 2 + 11}}, "#FFFFFF")}));
          c = child(sym, inst["nav"].get<std::string>(), x, y, frame, frame);
        } else if (inst.contains("text")) {
          std::string key = inst["text"].get<std::string>();
          double w = inst.value("w", 200.0), h = inst.value("h", 40.0), size = inst.value("size", 18.0);
          std::string color = inst.value("color", std::string("#000000"));
          std::string sym = "eng_Text_" + label + "_" + key;
          languageClip(sym, key, w, h, size, color, Json::array(), inst.value("multiline", false));
          c = child(sym, inst.value("name", std::string()), x, y, frame, frame);
        } else {
          c = inst;
          c["frames"] = Json::array({frame, frame});
          if (inst.contains("name") && inst["name"].is_string()) placedHints.insert(inst["name"].get<std::string>());
        }
        out.push_back(c);
      }
    }
  }
  // Hint clips of the view's hint rules, in a row at the top of the view (placed
  // above the play bar, which their open bubbles may reach over: buildGameMc).
  int slot = 0;
  if (view.contains("hints") && view["hints"].is_array())
    for (const Json& h : view["hints"]) {
      if (!h.is_object() || !h.contains("hint") || !h["hint"].is_string()) continue;
      std::string hint = h["hint"].get<std::string>();
      if (placedHints.count(hint)) continue;
      const double x = kHintRowX + kHintStep * slot++, y = kHintRowY;
      hintSymbol(label, hint);
      hints_.push_back({label, frame, hint, x, y, h.value("clues", Json())});
    }
  std::string back = view.value("back", std::string());
  if (!back.empty()) out.push_back(child("eng_DownButton", "downbtn", 315, 440, frame, frame));
  return out;
}

std::vector<std::string> Builder::hitPaths(const std::string& label) const {
  std::vector<std::string> out;
  const Json& profile = content["profile"];
  auto rules = profile.find("dropRules");
  if (rules == profile.end() || !rules->is_array()) return out;
  for (const Json& rule : *rules) {
    if (!rule.is_object() || rule.value("view", std::string()) != label) continue;
    auto choices = rule.find("choices");
    for (const Json& c : choices != rule.end() && choices->is_array() ? *choices : Json::array({rule}))
      if (c.is_object() && c.contains("hit") && c["hit"].is_string()) out.push_back(c["hit"].get<std::string>());
  }
  return out;
}

// The clue boxes of a hint rule ([[x, y, w, h], ...]).
std::vector<Rect> Builder::clueBoxes(const Json& clues, const std::string& where) {
  std::vector<Rect> out;
  if (clues.is_null()) return out;
  if (!clues.is_array()) {
    fail(where + ": expected a list of boxes [x, y, w, h]");
    return out;
  }
  for (const Json& b : clues) {
    if (!b.is_array() || b.size() != 4 || !std::all_of(b.begin(), b.end(), [](const Json& v) { return v.is_number(); })) {
      fail(where + ": expected a list of boxes [x, y, w, h]");
      continue;
    }
    out.push_back({b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()});
  }
  return out;
}

// Each hint clip the build placed gets its open bubble where it covers nothing of its
// view that acts (view_layout.h) nor the clues its rule names, and holds its text in
// every language: the free place nearest the bulb.
void Builder::placeHintBubbles() {
  if (hints_.empty()) return;
  LibraryOptions options;
  options.requireClasses = false;
  LibraryLoad load = loadLibrary(Json({{"symbols", symbols}}).dump(), options);
  const Symbol* engine = load.ok() ? load.library->find("GameMc") : nullptr;
  if (engine == nullptr) return;  // the package check names the faults
  ViewLayout layout(*load.library, *engine);
  HintBubbles bubbles;
  std::map<int, std::vector<std::string>> viewHints;
  for (const PlacedHint& h : hints_) viewHints[h.frame].push_back(h.hint);
  std::map<int, std::vector<Rect>> placedBubbles;
  for (const PlacedHint& h : hints_) {
    const std::string where = "view \"" + h.label + "\", hint \"" + h.hint + "\"";
    const std::vector<KeptClear> kept = layout.keptClear(h.frame, viewHints[h.frame], hitPaths(h.label));
    std::vector<Rect> clear = placedBubbles[h.frame];
    for (const KeptClear& k : kept) clear.push_back(k.box);
    for (const Rect& c : clueBoxes(h.clues, where + ".clues")) clear.push_back(c);
    HintTexts texts;
    for (int k = 1; k <= kLanguageCount; ++k) texts.emplace_back(lang(k), textOf(h.hint, k));
    auto found = bubbles.place({h.x, h.y, kBulbSide, kBulbSide}, clear, bubbles.sizesFor(texts));
    if (!found) {
      std::string named;
      for (const KeptClear& k : kept)
        named += " " + k.name + " [" + std::to_string(int(k.box.x)) + ", " + std::to_string(int(k.box.y)) + ", " +
                 std::to_string(int(k.box.w)) + ", " + std::to_string(int(k.box.h)) + "]";
      fail(where + ": no place for the open bubble that covers nothing that acts and holds the text in every "
                   "language; the view keeps clear" + named);
      continue;
    }
    const Rect box = *found;
    placedBubbles[h.frame].push_back(box);
    const std::string bubble = "eng_HintBubble_" + std::to_string(int(box.w)) + "x" + std::to_string(int(box.h));
    if (!symbols.contains(bubble))
      add(bubble, {{"kind", "shape"}, {"art", Json::array({art::roundRect(0, 0, box.w, box.h, 10, "#FFFDE7", "#B7950B", 2)})}});
    const Rect text = HintBubbles::textBox({0, 0, box.w, box.h});
    std::string txt = languageClip("eng_HintText_" + h.label + "_" + h.hint, h.hint, text.w, text.h, HintBubbles::kTextSize,
                                   "#222222", Json::array(), true, "left");
    Json& children = symbols["eng_Hint_" + h.label + "_" + h.hint]["children"];
    children.push_back(child(bubble, "", box.x - h.x, box.y - h.y, 2, 2));
    children.push_back(child(txt, "txt", box.x - h.x + text.x, box.y - h.y + text.y, 2, 2));
  }
}

void Builder::buildGameMc() {
  const Json& profile = content["profile"];
  const Json& screens = profile.contains("screens") ? profile["screens"] : Json::object();
  int start = screens.value("start", 1), inst = screens.value("inst", 11), game = screens.value("game", 21),
      cong = screens.value("cong", 0);
  if (cong <= 0) fail("content.profile.screens.cong: missing");
  int lastView = game;
  Json labels = Json::object();
  labels["start"] = start;
  labels["inst"] = inst;
  labels["game"] = game;
  labels["cong"] = cong;
  Json children = Json::array();

  // The start screen and the instructions.
  children.push_back(child("eng_ScreenBack", "", 0, 0, start, start));
  children.push_back(child("eng_Title", "titleText", 100, 80, start, start));
  children.push_back(child("eng_PlayButton", "playbtn", 340, 230, start, start));
  children.push_back(child("eng_ContinueButton", "continuebtn", 340, 310, start, start));
  children.push_back(child("RateButtonMc", "rateBtn", 760 - kRateWidth, 400, start, start));
  children.push_back(child("LanguageButtonMc", "langBtn", 60, 400, start, start));
  children.push_back(child("InfoPanelMc", "infoPanel", 110, 400, start, start));
  children.push_back(child("ContinuePopupMc", "sharedPopup", 400, 240, start, start));
  children.push_back(child("eng_ScreenBack", "", 0, 0, inst, inst));
  children.push_back(child("eng_HowToPlay", "instText", 120, 90, inst, inst));
  children.push_back(child("eng_GoButton", "backbtn", 340, 340, inst, inst));

  // The views.
  std::set<int> frames;
  if (content.contains("views") && content["views"].is_array()) {
    for (const Json& v : content["views"]) {
      if (!v.is_object() || !v.contains("label") || !v["label"].is_string() || !v.contains("frame") ||
          !v["frame"].is_number_integer())
        continue;  // the content checks name the fault
      std::string label = v["label"].get<std::string>();
      int frame = v["frame"].get<int>();
      if (frame < 1 || frame > 100000 || labels.contains(label)) continue;
      labels[label] = frame;
      lastView = std::max(lastView, frame);
      std::set<std::string> placed;
      for (Json& c : viewChildren(v, frame, label, placed)) children.push_back(std::move(c));
    }
  }
  if (cong <= lastView) fail("content.profile.screens.cong: the end screen must come after every view");
  if (!(start < game && inst < game)) fail("content.profile.screens: the start and instructions screens must come before \"game\"");

  // The play controls, from the set-up frame to the last view.
  children.push_back(child("eng_TopBar", "", 0, 0, game, lastView));
  children.push_back(child("eng_InventoryPanel", "mcContent", kColumnX, kColumnTop, game, lastView));
  children.push_back(child("eng_BottomCover", "", 0, 0, game, lastView));
  children.push_back(child("eng_TopCover", "", 0, 0, game, lastView));
  children.push_back(child("mcScrollbar", "mcScrollbar", 780, kColumnTop, game, lastView));
  children.push_back(child("eng_ClockText", "timeText", 10, 8, game, lastView));
  children.push_back(child("eng_CoinIcon", "", 120, 11, game, lastView));
  children.push_back(child("eng_CoinsText", "txtCoins", 150, 8, game, lastView));
  children.push_back(child("eng_PauseButton", "pausebut", 520, 5, game, lastView));
  children.push_back(child("eng_MuteButton", "btnMute", 566, 5, game, lastView));
  children.push_back(child("WalkthroughButtonMc", "walkBtn", 612, 5, game, lastView));
  children.push_back(child("LanguageButtonMc", "langBtn", 658, 5, game, lastView));
  children.push_back(child("MainMenuButtonMc", "menuBtn", 704, 5, game, lastView));

  // The end screen.
  children.push_back(child("eng_ScreenBack", "", 0, 0, cong, cong));
  children.push_back(child("eng_Escaped", "escapedText", 100, 80, cong, cong));
  children.push_back(child("eng_ScoreLabel", "scoreLabel", 180, 200, cong, cong));
  children.push_back(child("eng_ScoreText", "score", 410, 200, cong, cong));
  // Right of where the shell lays its promotion overlay over the finished game (x 45
  // to 285, y 300 to 410).
  children.push_back(child("eng_AgainButton", "playagnbtn", 340, 320, cong, cong));
  children.push_back(child("eng_EndMenuButton", "MainMeneumc", 500, 320, cong, cong));

  // Above the play bar: the views' hint clips.
  for (const PlacedHint& h : hints_)
    children.push_back(child("eng_Hint_" + h.label + "_" + h.hint, h.hint, h.x, h.y, h.frame, h.frame));

  // On top of play: the pause overlay and the tooltip.
  children.push_back(child("PausePanelMc", "pauseMc", 0, 0, game, lastView));
  children.push_back(child("ItemTipMc", "text_mc", 0, 0, game, lastView));

  int total = std::max(cong, lastView);
  add("GameMc", {{"kind", "clip"}, {"class", "GameMc"}, {"frames", total}, {"labels", labels}, {"children", children}});
}

void Builder::build() {
  if (!content.contains("profile") || !content["profile"].is_object()) {
    fail("content.profile: missing");
    return;
  }
  buildItems();
  buildControls();
  buildGameMc();
  placeHintBubbles();
  // The content the engine reads: without what only the build uses.
  Json shipped = content;
  if (shipped.contains("views") && shipped["views"].is_array())
    for (Json& v : shipped["views"])
      if (v.is_object()) {
        v.erase("art");
        v.erase("instances");
        if (v.contains("hints") && v["hints"].is_array())
          for (Json& h : v["hints"])
            if (h.is_object()) h.erase("clues");
      }
  if (shipped.contains("items") && shipped["items"].is_array())
    for (Json& it : shipped["items"])
      if (it.is_object()) it.erase("icon");
  add("GameRootMc",
      {{"kind", "clip"},
       {"class", "GameRootMc"},
       {"children", Json::array({{{"symbol", "GameMc"}, {"name", "gameMc"}, {"params", {{"content", shipped}}}}})}});
  content = shipped;
}

}  // namespace

BuiltBody buildPackageBody(const std::vector<std::string>& sources, const std::string& engineTexts) {
  BuiltBody out;
  Builder b;
  try {
    b.engineTexts = Json::parse(engineTexts);
  } catch (const std::exception& e) {
    out.errors.push_back(std::string("the engine's texts are not valid JSON: ") + e.what());
    return out;
  }
  for (std::size_t i = 0; i < sources.size(); ++i) {
    Json src;
    try {
      src = Json::parse(sources[i]);
    } catch (const std::exception& e) {
      out.errors.push_back("source " + std::to_string(i + 1) + " is not valid JSON: " + e.what());
      continue;
    }
    b.merge(src, i);
  }
  if (!out.errors.empty()) return out;
  if (b.errors.empty()) b.build();
  out.errors = b.errors;
  if (!out.errors.empty()) return out;
  Json body = {{"symbols", b.symbols}, {"content", b.content}};
  out.body = body.dump();
  return out;
}

}  // namespace vr::engine
