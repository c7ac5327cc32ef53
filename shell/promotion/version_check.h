// The update pop-up's test: the app's version and the newest version of the version
// file, each read as one decimal number; the pop-up shows when the app's is below.
#pragma once

#include <optional>
#include <string_view>

namespace vr::shell {

// `text` read as one decimal number: blanks around it are allowed, an optional sign,
// digits with at most one decimal point, and an optional exponent; an empty (or blank)
// text reads as 0. Anything else (a version with two dots, letters) is no number.
std::optional<double> decimalNumber(std::string_view text);

// Whether `appVersion` is below `newestVersion`; false when either is no number.
bool updateAvailable(std::string_view appVersion, std::string_view newestVersion);

}  // namespace vr::shell
