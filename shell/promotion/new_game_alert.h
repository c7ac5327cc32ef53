// The remote new-game alert: a small XML file whose root element (of any name) has
// child elements that carry their values in the attribute `id`:
//   NewAirId      store id of the promoted game        -> gameNameAir
//   outnow_airId  store id behind the out-now button   -> outnow_airId ("": the
//                 publisher search)
//   Newimgurl144  address of the 144 by 144 icon
//   Newimgurl622  address of the 622 by 478 banner
//   timestr       stamp of the alert, compared for equality only -> timeString
// A missing element or attribute reads as the empty text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vr::shell {

// Larger alert or version files are refused before they are parsed (the loader stops
// at this size).
inline constexpr std::size_t kPromotionXmlMaxBytes = 64 * 1024;
// Any one value longer than this makes the file unusable: the values become store ids
// and addresses, and nothing sound is that long.
inline constexpr std::size_t kAlertValueMaxChars = 2048;

struct NewGameAlert {
  std::string NewAirId;
  std::string outnow_airId;
  std::string Newimgurl144;
  std::string Newimgurl622;
  std::string timestr;
  bool operator==(const NewGameAlert&) const = default;
};

// The alert in `bytes`, or nothing (with `error` set) when the file is not one
// well-formed XML document with a root element, is larger than
// kPromotionXmlMaxBytes, or holds a value longer than kAlertValueMaxChars.
std::optional<NewGameAlert> parseNewGameAlert(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Whether the alert's stamp differs from the stamp of the last alert taken: only then
// are its ids stored and its pictures fetched.
inline bool isNewStamp(const NewGameAlert& alert, const std::string& timeString) {
  return alert.timestr != timeString;
}

// The newest version number of the version file: the attribute `id` of the root's
// child `New` ("" when missing). Nothing when the file is not well-formed XML with a
// root element or is too large.
std::optional<std::string> parseVersionFile(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace vr::shell
