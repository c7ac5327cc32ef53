// Opening a web page in the user's browser. Only http and https addresses open; any
// other address is refused without reaching the system.
#pragma once

#include <string>
#include <string_view>

namespace vr {

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens `url` in a new browser window. False when the address is refused (not an
  // http or https address, see isWebUrl) or the system could not start a browser.
  virtual bool open(std::string_view url) = 0;
};

}  // namespace vr
