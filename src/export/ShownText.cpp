#include "export/ShownText.h"

#include <cctype>

#include "platform/Cp437.h"

namespace tw::exporting {

std::string Utf8(std::string_view cp437) {
  std::string out;
  for (char c : cp437) out += Cp437ToUtf8(static_cast<unsigned char>(c));
  return out;
}

std::string Trim(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return TrimEnd(text.substr(first));
}

std::string TrimEnd(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string SingleSpaced(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

std::string RunningText(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    std::string part = Trim(line);
    if (part.empty()) continue;
    // "Vietnam-" at a line end and "era" on the next are one word again.
    bool brokenWord = out.size() >= 2 && out.back() == '-' && std::isalpha(static_cast<unsigned char>(out[out.size() - 2]));
    if (!out.empty() && !brokenWord) out += ' ';
    out += part;
  }
  return SingleSpaced(out);
}

std::string ShownLine(std::string_view stored, bool crossReferenceMarks) {
  std::string visible(stored.substr(0, kVisibleWidth));
  if (!visible.empty() && visible[0] == 16) visible[0] = ' ';
  std::size_t open = visible.find(static_cast<char>(228));
  std::size_t close = visible.find(static_cast<char>(232));
  if (crossReferenceMarks && open != std::string::npos && close != std::string::npos) {
    visible[open] = ' ';
    visible[close] = ' ';
  }
  return TrimEnd(Utf8(visible));
}

}  // namespace tw::exporting
