#pragma once
// The program's lines as a reader sees them: code page 437 in UTF-8, and
// running text put back together from the lines it was laid out in.
#include <string>
#include <string_view>
#include <vector>

namespace tw::exporting {

// Every byte as its code page 437 character, in UTF-8.
std::string Utf8(std::string_view cp437);
// Without the blanks at either end, or at the end only.
std::string Trim(std::string_view text);
std::string TrimEnd(std::string_view text);
// The lines of running text as one: lines joined by a blank (a word broken
// at a hyphen stays one word), runs of blanks made one.
std::string RunningText(const std::vector<std::string>& lines);
// A text with its runs of blanks made one.
std::string SingleSpaced(std::string_view text);
// Running text laid out again in lines of at most `width` characters
// (UTF-8 counted by character), each starting `indent` blanks in.
std::vector<std::string> Wrapped(std::string_view text, std::size_t indent, std::size_t width);

// The visible width of a stored line; a reference list may follow it.
constexpr std::size_t kVisibleWidth = 71;
// A line of TextLines as the viewer shows it, in UTF-8 without blanks at
// its end: the visible part only, a ► in column 1 as a blank and, when
// `crossReferenceMarks`, the two marks around a cross-reference's name
// (Σ and Φ) as blanks.
std::string ShownLine(std::string_view stored, bool crossReferenceMarks = true);

}  // namespace tw::exporting
