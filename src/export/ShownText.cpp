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

namespace {

std::size_t Characters(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::vector<std::string> Wrapped(std::string_view text, std::size_t indent, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    std::string_view word = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    if (word.empty()) continue;
    if (!line.empty() && indent + Characters(line) + 1 + Characters(word) > width) {
      lines.push_back(std::string(indent, ' ') + line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
  }
  if (!line.empty()) lines.push_back(std::string(indent, ' ') + line);
  return lines;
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
