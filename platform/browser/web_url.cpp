/*
 * Decides which addresses count as web pages and appends query items to an address. isWebUrl
 * checks the scheme, then each byte, then the authority, and stops at the first failure. The two
 * query builders encode their texts before appendItem places them, so appendItem copies the item
 * as it stands; the base is neither checked nor encoded on the way.
 */
#include "platform/browser/web_url.h"

#include <cctype>

namespace vr {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so the prefix must be given in lower case.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool isUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// The position in `base` where a new query item goes (before any fragment) and the
// separator it needs.
std::string appendItem(std::string_view base, std::string_view item) {
  std::size_t hash = base.find('#');
  std::string_view head = base.substr(0, hash);
  std::string_view fragment = hash == std::string_view::npos ? std::string_view() : base.substr(hash);
  std::string out(head);
  // Searched in the head alone, so a "?" inside the fragment does not count as a query. "p" gets
  // "?", "p?a" gets "&", while "p?" and "p?a&" need no separator.
  std::size_t question = head.find('?');
  if (question == std::string_view::npos) {
    out += '?';
  } else if (question + 1 != head.size() && head.back() != '&') {
    out += '&';
  }
  out += item;
  out += fragment;
  return out;
}

}  // namespace

bool isWebUrl(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '\\' || c == '"' || c == '<' || c == '>') return false;
  }
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  std::size_t colon = authority.rfind(':');
  // A colon with a "]" after it belongs to a bracketed IPv6 host: "[::1]" stays whole, "[::1]:80"
  // splits into "[::1]" and "80", and ":80" leaves an empty host, which fails.
  if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    std::string_view port = authority.substr(colon + 1);
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    host = authority.substr(0, colon);
  }
  return !host.empty();
}

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (isUnreserved(u)) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 0x0F];
    }
  }
  return out;
}

std::string withQuery(std::string_view base, std::string_view key, std::string_view value) {
  return appendItem(base, percentEncode(key) + "=" + percentEncode(value));
}

std::string withQueryValue(std::string_view base, std::string_view value) {
  return appendItem(base, percentEncode(value));
}

}  // namespace vr
