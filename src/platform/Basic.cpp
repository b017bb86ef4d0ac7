/*
 * Turns text into numbers and numbers back into text, and cuts, pads and recases strings, keeping
 * no state between calls. LeadingValue moves one index through the sign, digit and exponent
 * helpers, which collect a clean string for strtod. The two rounding functions hold their results
 * within limits, so huge or infinite input still gives a usable integer.
 */
#include "platform/Basic.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <limits>

namespace tw {

namespace {

// Appends the digits from text[i] on to `out`; true when there was one.
bool TakeDigits(std::string_view text, std::size_t& i, std::string& out) {
  std::size_t start = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) out.push_back(text[i++]);
  return i > start;
}

void TakeSign(std::string_view text, std::size_t& i, std::string& out) {
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) out.push_back(text[i++]);
}

// An exponent ("E5", "D-3") at text[i], in C's form, or "" when none.
std::string TakeExponent(std::string_view text, std::size_t i) {
  if (i >= text.size() || std::strchr("EeDd", text[i]) == nullptr) return "";
  std::string exponent = "e";
  ++i;
  TakeSign(text, i, exponent);
  // A marker without digits is dropped whole, so "5E+" reads as 5.
  return TakeDigits(text, i, exponent) ? exponent : "";
}

}  // namespace

double LeadingValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  TakeSign(text, i, number);
  bool digits = TakeDigits(text, i, number);
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    // TakeDigits stands first so that it runs even when digits came before the point; "5." and
    // ".5" both count as numbers.
    digits = TakeDigits(text, i, number) || digits;
  }
  if (!digits) return 0;
  number += TakeExponent(text, i);
  double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : (value < 0 ? -HUGE_VAL : HUGE_VAL);
}

int WholeInt(double value) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // Written as a negation so that NaN, which fails every comparison, also returns here and never
  // reaches the cast.
  if (!(value < kMost)) return kMost;
  if (!(value > kLeast)) return kLeast;
  return static_cast<int>(value);
}

long RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value < 0 ? -2147483647L : 2147483647L;
  if (value > 2147483647.0) return 2147483647L;
  if (value < -2147483647.0) return -2147483647L;
  // 2.5 gives 2 and 3.5 gives 4.
  return static_cast<long>(std::nearbyint(value));  // default mode: to even
}

std::string NumberText(double value) {
  char buffer[64];
  // Whole values below 1e15 print in full, others with seven significant digits; fabs leaves the
  // sign to the return line.
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    (void)std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(value));
  else
    (void)std::snprintf(buffer, sizeof buffer, "%.7G", std::fabs(value));
  return std::string(value < 0 ? "-" : " ") + buffer;
}

std::string NumberForm(double value) { return NumberText(value) + " "; }

std::string Fit(std::string_view text, std::size_t n) {
  std::string out(text.substr(0, n));
  out.resize(n, ' ');
  return out;
}

// Not braced: std::string{n, c} would be the two characters n and c.
std::string Repeat(char c, std::size_t n) { return std::string(n, c); }  // NOLINT(modernize-return-braced-init-list)

std::string Mid(std::string_view text, std::size_t from, std::size_t n) {
  // substr throws when its start lies past the end, hence the check.
  if (from < 1 || from > text.size()) return {};
  return std::string(text.substr(from - 1, n));
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

}  // namespace tw
