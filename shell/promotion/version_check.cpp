/*
 * Decides whether a newer version exists by reading both version texts as decimal numbers and
 * comparing them. decimalNumber trims the text, checks its whole form and only then converts it,
 * so a partly numeric text never yields a value. updateAvailable needs both numbers and otherwise
 * answers false.
 */
#include "shell/promotion/version_check.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace vr::shell {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The cast matters because std::isdigit is undefined for negative values, which a plain char can
// hold.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether `s` is exactly [+-] (digits [. digits*] | . digits) ([eE] [+-] digits)?
bool isDecimalForm(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t intDigits = 0, fracDigits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++intDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++fracDigits;
  }
  // Refuses a lone sign or a lone point, while "5." and ".5" both pass with one digit.
  if (intDigits + fracDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  // Leftover characters fail the form: "1.2.3" stops at the second point, index 3 of 5.
  return i == s.size();
}

}  // namespace

std::optional<double> decimalNumber(std::string_view text) {
  std::string_view s = trimmed(text);
  if (s.empty()) return 0.0;
  // This has to come before the conversion, as from_chars would also accept "inf" and "nan", and
  // "+-5" would become "-5" once its plus is dropped.
  if (!isDecimalForm(s)) return std::nullopt;
  // from_chars takes no leading '+'.
  std::string_view digits = s.front() == '+' ? s.substr(1) : s;
  double value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (end != digits.data() + digits.size()) return std::nullopt;
  // from_chars leaves value untouched in this case, so the result is made here: "1e400" becomes
  // infinity and "1e-400" becomes 0.
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small to hold: it still compares by its sign and size.
    bool negative = digits.front() == '-';
    bool tiny = digits.find_first_of("eE") != std::string_view::npos &&
                digits[digits.find_first_of("eE") + 1] == '-';
    if (tiny) return negative ? -0.0 : 0.0;
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  if (ec != std::errc()) return std::nullopt;
  return value;
}

bool updateAvailable(std::string_view appVersion, std::string_view newestVersion) {
  std::optional<double> app = decimalNumber(appVersion), newest = decimalNumber(newestVersion);
  // Equal versions give false. With app "2.05" and newest "2.1" the answer is true.
  return app && newest && *app < *newest;
}

}  // namespace vr::shell
