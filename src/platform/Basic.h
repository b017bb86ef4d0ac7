#pragma once
// Number rules of the console language the program's texts follow.
#include <string>
#include <string_view>

namespace tw {

// Value of the leading numeric part: leading blanks skipped, an optional
// sign, digits, a fraction and an exponent; 0 when there is none.
double LeadingValue(std::string_view text);
// To the nearest whole number, an exact half going to the even neighbour.
long RoundHalfEven(double value);
// The whole part of a value read from a file, held to the range of int: a
// field may hold any number, and a cast of one out of range is undefined.
int WholeInt(double value);
// A number as printed on the console: a blank or minus sign, the digits,
// one blank after (" 5 ", "-5 ").
std::string NumberForm(double value);
// A number turned into text: the leading blank or minus only (" 5", "-5").
std::string NumberText(double value);

// The text padded with blanks or cut to exactly n characters.
std::string Fit(std::string_view text, std::size_t n);
std::string Repeat(char c, std::size_t n);
inline std::string Repeat(int code, std::size_t n) { return Repeat(static_cast<char>(code), n); }
// Not braced: std::string{1, c} would be the two characters 1 and c.
inline std::string Chr(int code) { return std::string(1, static_cast<char>(code)); }  // NOLINT(modernize-return-braced-init-list)
// Characters from 1-based position `from`, at most n (the console's MID$).
std::string Mid(std::string_view text, std::size_t from, std::size_t n = std::string::npos);
std::string Upper(std::string_view text);

}  // namespace tw
