/*
 * Resolves names to display objects and hands back non-owning pointers into the tree. findByPath
 * sorts out the "." and "*." forms; walk then steps through direct children one name at a time,
 * while topmost searches whole subtrees. The two differ on visibility: topmost skips hidden
 * branches, walk makes no such check.
 */
#include "platform/display/path_lookup.h"

#include "platform/display/container.h"

namespace vr {

namespace {

// Topmost first: later children before earlier ones, and what lies inside a child
// (drawn over it) before the child itself.
DisplayObject* topmost(DisplayObject& o, std::string_view name) {
  if (!o.visible()) return nullptr;
  if (auto* c = o.asContainer()) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      DisplayObject& k = **it;
      if (!k.visible()) continue;
      if (DisplayObject* inner = topmost(k, name)) return inner;
      if (k.name() == name) return &k;
    }
  }
  return nullptr;
}

DisplayObject* walk(DisplayObject* at, std::string_view path) {
  while (at && !path.empty()) {
    // For "a.b" dot is 1, so part is "a" and "b" remains; for the last name dot is npos and part
    // is the whole rest.
    std::size_t dot = path.find('.');
    std::string_view part = path.substr(0, dot);
    auto* c = at->asContainer();
    if (!c) return nullptr;
    at = c->getChildByName(part).get();
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
  }
  return at;
}

}  // namespace

DisplayObject* findTopmostNamed(DisplayObject& root, std::string_view name) {
  if (root.stage() == nullptr || !root.displayed()) return nullptr;
  return topmost(root, name);
}

DisplayObject* findByPath(DisplayObject& root, std::string_view path) {
  if (path.empty() || path == ".") return &root;
  if (path.starts_with("*.")) {
    path.remove_prefix(2);
    std::size_t dot = path.find('.');
    DisplayObject* found = findTopmostNamed(root, path.substr(0, dot));
    if (!found || dot == std::string_view::npos) return found;
    return walk(found, path.substr(dot + 1));
  }
  return walk(&root, path);
}

}  // namespace vr
