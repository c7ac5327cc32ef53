/*
 * Turns a package body into a running game and plays it through the stage's pointer, key and text
 * input. The body's symbols become cached JSON, from which every load builds a fresh library and
 * root. Taps and drags find an instance by path, turn its bounds into a point and press there,
 * while time moves on only through the wait method. Moves between views and slot presses are built
 * on those same steps, so they land in the recording, when one is set, as lines that can be
 * replayed.
 */
#include "fixture_game.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/json/value_json.h"
#include "engine/families/families.h"
#include "platform/display/class_registry.h"
#include "platform/display/events.h"
#include "platform/display/path_lookup.h"
#include "platform/display/scrollbar.h"
#include "platform/display/stage.h"
#include "platform/package/package_file.h"

namespace vr::engine::testing {

// Changes the caller's record in place and only adds or overwrites: flags and slots not named here
// keep their earlier values. Items {1, 3} give inven1 = [true, true, 1, "i1"] and inven2 = [true,
// true, 3, "i3"].
void writeSavedRecord(const Value& rec, const std::string& view, const std::vector<std::string>& flags,
                      const std::vector<int>& items) {
  rec.set("saved", "saved");
  rec.set("labelname", view);
  for (const std::string& f : flags) rec.set(f, true);
  for (std::size_t k = 0; k < items.size(); ++k) {
    Value slot = Value::newArray();
    for (Value v : {Value(true), Value(true), Value(items[k]), Value("i" + std::to_string(items[k]))})
      slot.array().dense.push_back(v);
    rec.set("inven" + std::to_string(k + 1), slot);
  }
}

std::string packageBody(const std::string& path, int game) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto file = package::readPackage(bytes, game, &error);
  if (!file) throw std::runtime_error("the package " + path + " cannot be read: " + error);
  return file->body;
}

const std::string& fixtureBody() {
  static const std::string body = packageBody(VR_FIXTURE_PACKAGE, kFixtureGame);
  return body;
}

namespace {

const ClassRegistry& registry() {
  // Static because loadLibraryOf hands out its address.
  static ClassRegistry r = [] {
    ClassRegistry reg;
    registerEngineClasses(reg);
    return reg;
  }();
  return r;
}

// The library's own JSON ({"symbols": ...}) of a body, made once per body.
const std::string& symbolsOf(const std::string& text) {
  // Keyed by the whole body text. Map nodes don't move when others are inserted, so a returned
  // reference stays valid.
  static std::map<std::string, std::string> made;
  auto it = made.find(text);
  if (it != made.end()) return it->second;
  std::string error;
  auto body = parseJsonValue(text, &error);
  if (!body) throw std::runtime_error("the body is not JSON: " + error);
  Value doc = Value::newObject();
  doc.set("symbols", body->get("symbols"));
  return made.emplace(text, toJsonText(doc)).first->second;
}

std::shared_ptr<SymbolLibrary> loadLibraryOf(const std::string& text) {
  LibraryOptions options;
  options.registry = &registry();
  LibraryLoad load = loadLibrary(symbolsOf(text), options);
  if (!load.ok()) throw std::runtime_error("the fixture's symbols do not load: " + load.errors.front());
  return load.library;
}

}  // namespace

FixtureGame::FixtureGame(TestHost& host) : FixtureGame(host, fixtureBody()) {}

// The runtime is built on the clock, so the clock comes first; load needs the runtime's stage, so
// it comes last.
FixtureGame::FixtureGame(TestHost& host, std::string body) : host_(host), body_(std::move(body)) {
  clock_ = std::make_unique<VirtualClock>();
  runtime_ = std::make_unique<Runtime>(*clock_);
  load();
}

// The root leaves the stage while the runtime that owns the stage still exists; the clock, a
// member declared before the runtime, goes after it.
FixtureGame::~FixtureGame() {
  unload();
  root_.reset();
  runtime_.reset();
}

void FixtureGame::load() {
  unload();
  library_ = loadLibraryOf(body_);
  std::string error;
  auto clip = library_->createClip("GameRootMc", &error);
  root_ = std::dynamic_pointer_cast<GameRootMc>(clip);
  if (!root_) throw std::runtime_error("no game root: " + error);
  stage().addChild(root_);
  // Asks for the engine at call time, so after another load it reads the new root. It captures
  // this object and is valid only while the object lives.
  host_.engineRecord = [this] { return engine().saveRecord(); };
}

// Only takes the root off the stage; root_ still holds it, so the engine stays readable until the
// next load. A second call does nothing.
void FixtureGame::unload() {
  if (root_ && root_->parent() != nullptr) root_->parent()->removeChild(root_.get());
}

void FixtureGame::handOver(const std::string& language) {
  host_.language = language;
  root_->getAccess(host_, Value::newObject(), language);
}

// The returned pointer owns nothing; it is good only while the display tree keeps the instance.
DisplayObject* FixtureGame::at(const std::string& path) {
  if (path.rfind("*.", 0) == 0) return findByPath(engine(), path);
  auto obj = engine().find(path);
  return obj.get();
}

// A missing instance gives {-1, -1}, so a caller that must know the difference checks the instance
// first.
Point FixtureGame::centre(const std::string& path) {
  DisplayObject* obj = at(path);
  if (obj == nullptr) return {-1, -1};
  Rect b = obj->getBounds(nullptr);
  return {b.x + b.w / 2, b.y + b.h / 2};
}

bool FixtureGame::tapAt(Point p) {
  stage().pointerMove(p);
  stage().pointerDown(p);
  stage().pointerUp(p);
  return true;
}

namespace {
std::string scriptPath(const std::string& path) { return path.rfind("*.", 0) == 0 ? path : "*." + path; }
}  // namespace

// True means the press was delivered, not that anything reacted to it. A refused tap leaves no
// line in the recording.
bool FixtureGame::tap(const std::string& path) {
  DisplayObject* obj = at(path);
  if (obj == nullptr || !obj->displayed()) return false;
  if (recording) recording->push_back("tap " + scriptPath(path));
  return tapAt(centre(path));
}

bool FixtureGame::scrollToSlot(int k) {
  // The column shows five slots at a time: the scrollbar's thumb is dragged so that
  // slot k comes to the middle of the column, as a player scrolls.
  auto* slot = at("mcContent.mcContainer.i" + std::to_string(k));
  auto* column = slot != nullptr ? slot->parent() : nullptr;
  auto* bar = dynamic_cast<Scrollbar*>(at("mcScrollbar"));
  if (column == nullptr || bar == nullptr || !bar->displayed()) return false;
  const double window = bar->trackHeight(), thumb = bar->thumbHeight();
  double d = column->height() - window;
  if (d <= 0) return true;
  // With a window of 400, a column of 1400 and a slot at y 600, this is (600 - 200) / 1000 = 0.4.
  // Slots near either end are clamped, so they don't reach the middle.
  double ratio = std::clamp((slot->y() - window / 2) / d, 0.0, 1.0);
  // The thumb's centre as a fraction of the track: it travels only window - thumb. For a window of
  // 400 and a thumb of 100, ratio 0.4 gives (120 + 50) / 400 = 0.425.
  double from = (bar->ratio() * (window - thumb) + thumb / 2) / window;
  double to = (ratio * (window - thumb) + thumb / 2) / window;
  Rect b = bar->getBounds(nullptr);
  if (recording) {
    char line[160];
    std::snprintf(line, sizeof line, "press *.mcScrollbar at 0.5 %.4f", from);
    recording->push_back(line);
    std::snprintf(line, sizeof line, "release *.mcScrollbar at 0.5 %.4f", to);
    recording->push_back(line);
  }
  Point p0{b.x + b.w / 2, b.y + b.h * from}, p1{b.x + b.w / 2, b.y + b.h * to};
  stage().pointerMove(p0);
  stage().pointerDown(p0);
  stage().pointerMove(p1);
  stage().pointerUp(p1);
  wait(600);
  return true;
}

// Leaves the pointer down, so the caller must follow with a release. The recording gets a whole
// tap here, and releaseAt adds nothing to it.
bool FixtureGame::pressSlot(int k) {
  std::string path = "mcContent.mcContainer.i" + std::to_string(k);
  DisplayObject* obj = at(path);
  if (obj == nullptr || !obj->displayed()) return false;
  Point c = centre(path);
  // A centre outside y 79 to 421 is scrolled into view first; that moves the slot, so its centre
  // is read again below.
  if (c.y < 45 + 34 || c.y > 45 + 410 - 34) scrollToSlot(k);
  Point p = centre(path);
  if (recording) recording->push_back("tap *.mcContainer.i" + std::to_string(k));
  stage().pointerMove(p);
  stage().pointerDown(p);
  return true;
}

void FixtureGame::type(const std::string& text) {
  if (recording) recording->push_back("type " + text);
  stage().textInput(text);
}

void FixtureGame::enter() {
  if (recording) recording->push_back("key enter");
  stage().keyDown(keys::kEnter, 13);
}

void FixtureGame::releaseAt(Point p) {
  stage().pointerMove(p);
  stage().pointerUp(p);
}

bool FixtureGame::dragSlot(int k, const std::string& path) {
  Point from0 = centre("mcContent.mcContainer.i" + std::to_string(k));
  if (from0.y < 45 + 34 || from0.y > 45 + 410 - 34) scrollToSlot(k);
  Point to = centre(path);
  std::vector<std::string>* rec = recording;
  // Recording is set aside so that pressSlot doesn't write a tap line; the single drag line below
  // stands for press, moves and release.
  recording = nullptr;
  bool pressed = pressSlot(k);
  recording = rec;
  if (!pressed) return false;
  if (recording) recording->push_back("drag *.mcContainer.i" + std::to_string(k) + " " + scriptPath(path));
  Point from = stage().pointer();
  // Moves in quarters: from (700, 200) to (300, 400) the first stop is (600, 250) and the last is
  // the target itself.
  for (int i = 1; i <= 4; ++i)
    stage().pointerMove({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
  stage().pointerUp(to);
  return true;
}

bool FixtureGame::goTo(const std::string& view) {
  // The fixture's ways: forward by a named button, back by the down arrow.
  static const std::map<std::string, std::vector<std::pair<std::string, std::string>>> ways = {
      {"main1", {{"zoom1", "zoom1"}, {"main2", "main2"}, {"zoom5", "zoom5"}}},
      {"main2", {{"zoom2", "zoom2"}, {"zoom3", "zoom3"}}},
      {"zoom3", {{"board.zoom4", "zoom4"}}},
  };
  static const std::map<std::string, std::string> back = {{"main2", "main1"}, {"zoom1", "main1"}, {"zoom2", "main2"},
                                                          {"zoom3", "main2"}, {"zoom4", "zoom3"}, {"zoom5", "main1"}};
  // Each pass takes one step and plans again from the view actually reached; the guard ends a walk
  // that never arrives.
  for (int guard = 0; guard < 20; ++guard) {
    std::string here = label();
    if (here == view) return true;
    if (here.rfind("iner", 0) == 0) {
      if (!tap("closeBtn")) return false;
      continue;
    }
    // Breadth-first over the ways, from here.
    std::map<std::string, std::pair<std::string, std::string>> firstStep;  // view -> (button, via)
    std::deque<std::string> queue = {here};
    std::set<std::string> seen = {here};
    while (!queue.empty()) {
      std::string v = queue.front();
      queue.pop_front();
      std::vector<std::pair<std::string, std::string>> next;
      if (auto it = ways.find(v); it != ways.end()) next = it->second;
      if (auto it = back.find(v); it != back.end()) next.push_back({"downbtn", it->second});
      for (auto& [button, to] : next) {
        if (seen.count(to)) continue;
        seen.insert(to);
        // Views further on inherit the first button of their route: from zoom1, zoom4 is reached
        // through main1, main2 and zoom3, so its entry is still downbtn.
        firstStep[to] = v == here ? std::make_pair(button, to) : firstStep[v];
        queue.push_back(to);
      }
    }
    auto step = firstStep.find(view);
    if (step == firstStep.end()) return false;
    if (!tap(step->second.first)) return false;
    wait(50);
  }
  return label() == view;
}

void FixtureGame::wait(double ms) {
  if (recording) recording->push_back("wait " + std::to_string(static_cast<long long>(ms)));
  if (!onFrame) {
    runtime_->advance(ms);
    return;
  }
  // Runs each frame due up to and including the end time, then advances the remainder, so the
  // total is the same as without onFrame.
  double end = clock_->monotonicMs() + ms;
  while (runtime_->scheduler().nextFrameDue() <= end) {
    runtime_->runFrames(1);
    onFrame();
  }
  runtime_->advance(end - clock_->monotonicMs());
}

// Empty slots are skipped, so an index in the result matches a slot number only when there are no
// gaps.
std::vector<int> FixtureGame::held() {
  std::vector<int> out;
  for (int k = 1; k <= kSlotCount; ++k)
    if (engine().inventory().slot(k).placed) out.push_back(engine().inventory().slot(k).frame);
  return out;
}

}  // namespace vr::engine::testing
