// What a family's parameter check may ask of the symbol a placed member is made of:
// its frame count, its labels, its class and the clips placed in it by instance name.
// The package checks give it from the package's symbol library, so a family can tell
// that the children and frames its parameters name are there before a package ships.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vr::engine {

class MemberShape {
 public:
  virtual ~MemberShape() = default;
  virtual int frames() const = 0;
  // The frame of a label of this symbol's timeline, 0 when it has none.
  virtual int labelFrame(std::string_view label) const = 0;
  // The class the symbol names ("" for a plain clip or art).
  virtual std::string className() const = 0;
  // The symbol placed in this one under the instance name `name` (on any frame), or
  // null when there is none.
  virtual std::unique_ptr<MemberShape> child(std::string_view name) const = 0;
};

}  // namespace vr::engine
