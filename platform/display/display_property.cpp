#include "platform/display/display_property.h"

#include <cmath>
#include <sstream>

#include "platform/display/bitmap.h"
#include "platform/display/movie_clip.h"
#include "platform/display/scrollbar.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/display/vector_shape.h"

namespace vr {

namespace {

const char* kindOf(DisplayObject& o) {
  if (dynamic_cast<Stage*>(&o)) return "stage";
  if (dynamic_cast<Scrollbar*>(&o)) return "scrollbar";
  if (o.asClip()) return "clip";
  if (o.asContainer()) return "container";
  if (auto* t = o.asText()) return t->isInput() ? "input" : "text";
  if (dynamic_cast<Bitmap*>(&o)) return "bitmap";
  if (dynamic_cast<VectorShape*>(&o)) return "shape";
  return "object";
}

std::string number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

void describe(DisplayObject& o, int level, int maxDepth, std::ostringstream& out) {
  out << std::string(static_cast<std::size_t>(level) * 2, ' ') << (o.name().empty() ? "(unnamed)" : o.name()) << " ["
      << kindOf(o) << "] x=" << number(o.x()) << " y=" << number(o.y());
  if (auto* c = o.asClip()) {
    out << " (frame " << c->currentFrame() << "/" << c->totalFrames();
    std::string label = c->currentLabel();
    if (!label.empty()) out << " \"" << label << "\"";
    out << ")";
  }
  if (!o.visible()) out << " (hidden)";
  if (auto* t = o.asText()) out << " \"" << (t->textStyle().key.empty() ? t->text() : "#" + t->textStyle().key) << "\"";
  out << "\n";
  if (maxDepth >= 0 && level >= maxDepth) return;
  if (auto* c = o.asContainer())
    for (const DisplayObjectPtr& k : c->children()) describe(*k, level + 1, maxDepth, out);
}

}  // namespace

Value displayProperty(DisplayObject& o, std::string_view p) {
  if (p == "name") return Value(o.name());
  if (p == "x") return Value(o.x());
  if (p == "y") return Value(o.y());
  if (p == "scaleX") return Value(o.scaleX());
  if (p == "scaleY") return Value(o.scaleY());
  if (p == "rotation") return Value(o.rotation());
  if (p == "alpha") return Value(o.alpha());
  if (p == "visible") return Value(o.visible());
  if (p == "width") return Value(o.width());
  if (p == "height") return Value(o.height());
  if (p == "mouseEnabled") return Value(o.mouseEnabled());
  if (p == "buttonMode") return Value(o.buttonMode());
  if (p == "useHandCursor") return Value(o.useHandCursor());
  if (p == "onStage") return Value(o.onStage());
  if (p == "displayed") return Value(o.displayed());
  if (p == "stageX") return Value(o.localToGlobal({0, 0}).x);
  if (p == "stageY") return Value(o.localToGlobal({0, 0}).y);
  if (auto* c = o.asContainer()) {
    if (p == "numChildren") return Value(c->numChildren());
    if (p == "mouseChildren") return Value(c->mouseChildren());
  }
  if (auto* c = o.asClip()) {
    if (p == "currentFrame") return Value(c->currentFrame());
    if (p == "totalFrames") return Value(c->totalFrames());
    if (p == "currentLabel") return Value(c->currentLabel());
    if (p == "currentFrameLabel") return Value(c->currentFrameLabel());
    if (p == "isPlaying") return Value(c->isPlaying());
  }
  if (auto* t = o.asText()) {
    if (p == "text") return Value(t->text());
    if (p == "key") return Value(t->textStyle().key);
  }
  return o.vars().get(p);
}

std::string describeTree(DisplayObject& root, int maxDepth) {
  std::ostringstream out;
  describe(root, 0, maxDepth, out);
  return out.str();
}

}  // namespace vr
