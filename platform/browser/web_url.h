// Web addresses: which addresses count as http or https pages, and building a query
// so that a text from outside can only ever be a query value.
#pragma once

#include <string>
#include <string_view>

namespace vr {

// Whether `url` is an http or https address (scheme in any case) with a host, no user
// part, a port of digits if any, and nothing a browser or loader could read another
// way: no blanks, control characters, backslashes, quotes or angle brackets.
bool isWebUrl(std::string_view url);

// `text` percent-encoded for use inside a query: every byte except the unreserved
// letters, digits and "-._~" becomes "%XX" (upper-case hex), so "&", "=", "#", "/",
// "?" and blanks cannot end the value or start another part of the address.
std::string percentEncode(std::string_view text);

// `base` with the query item key=value appended ("?" or, when `base` already has a
// query, "&"); key and value are percent-encoded. A fragment of `base` stays last.
std::string withQuery(std::string_view base, std::string_view key, std::string_view value);

// `base` with a bare query item appended: "?" (or "&") and the percent-encoded
// `value`, the form used for cache-busting stamps ("file.xml?12345").
std::string withQueryValue(std::string_view base, std::string_view value);

}  // namespace vr
