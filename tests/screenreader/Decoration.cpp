#include "screenreader/Decoration.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>

namespace tw::test::sr {

namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
bool LowercaseLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }
bool OnlyOf(std::string_view word, std::string_view set) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [&](char c) { return IsOneOf(c, set); });
}

constexpr std::string_view kLineLetters = "jklmnqtuvwx";
constexpr std::string_view kShades = ":%#";  // light, medium, dark shade
constexpr std::string_view kBlocks = "0os";  // full, upper half, lower half

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

bool FrameWord(const std::string& w) {
  if (OnlyOf(w, kLineLetters) && w.find_first_of("qx") != std::string::npos) return true;
  bool lineFirst = w.size() > 1 && w.front() == 'x' && !LowercaseLetter(w[1]);
  bool lineLast = w.size() > 1 && w.back() == 'x' && !LowercaseLetter(w[w.size() - 2]);
  return lineFirst || lineLast;
}

bool TextureWord(const std::string& w) {
  bool shades = w.size() >= 2 && OnlyOf(w, kShades);
  bool blockRun = w.size() >= 3 && OnlyOf(w, kBlocks) && w.find_first_not_of(w.front()) == std::string::npos;
  return shades || blockRun;
}

bool IsRepeatCount(const Utterance& u) {
  static const std::regex repeats(R"(\s*repeats [0-9]+ times\s*)");
  return u.kind == UtteranceKind::Text && std::regex_match(u.text, repeats);
}

}  // namespace

TerminalText TextFor(const std::string& locale) {
  std::string lower = locale;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  bool utf8 = lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
  return utf8 ? TerminalText::Utf8 : TerminalText::Ascii;
}

bool HasBoxOrBlockCharacter(std::string_view bytes) {
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    auto b0 = static_cast<unsigned char>(bytes[i]), b1 = static_cast<unsigned char>(bytes[i + 1]);
    if (b0 != 0xE2) continue;
    bool complete = i + 2 < bytes.size() && Continuation(static_cast<unsigned char>(bytes[i + 2]));
    // E2 94 80 .. E2 95 BF is U+2500..U+257F, E2 96 80 .. E2 96 9F U+2580..U+259F.
    if (b1 == 0x94 || b1 == 0x95) return true;
    if (b1 == 0x96 && complete && static_cast<unsigned char>(bytes[i + 2]) <= 0x9F) return true;
  }
  return false;
}

bool HasLineDrawingResidue(const Utterance& u) {
  if (u.kind == UtteranceKind::Key) return false;
  if (u.kind == UtteranceKind::Char) return u.text.size() == 1 && IsOneOf(u.text[0], "xq0:%#");
  std::string trimmed = Trimmed(u.text);
  if (trimmed.size() == 1 && IsOneOf(trimmed[0], kShades)) return true;
  std::string letters;
  for (char c : trimmed)
    if (!std::isspace(static_cast<unsigned char>(c))) letters += c;
  if (OnlyOf(letters, "0")) return true;
  std::vector<std::string> words = Words(u.text);
  return std::any_of(words.begin(), words.end(), [](const std::string& w) { return FrameWord(w) || TextureWord(w); });
}

std::vector<bool> DecorationFlags(const Utterances& spoken, TerminalText text) {
  std::vector<bool> flags;
  for (const Utterance& u : spoken) {
    bool own = HasBoxOrBlockCharacter(u.text) || (text == TerminalText::Ascii && HasLineDrawingResidue(u));
    bool repeatOfDecoration = IsRepeatCount(u) && !flags.empty() && flags.back();
    flags.push_back(own || repeatOfDecoration);
  }
  return flags;
}

Utterances Decorated(const Utterances& spoken, TerminalText text) {
  std::vector<bool> flags = DecorationFlags(spoken, text);
  Utterances out;
  for (std::size_t i = 0; i < spoken.size(); ++i)
    if (flags[i]) out.push_back(spoken[i]);
  return out;
}

std::size_t CountDecorated(const Utterances& spoken, TerminalText text) {
  std::vector<bool> flags = DecorationFlags(spoken, text);
  return static_cast<std::size_t>(std::count(flags.begin(), flags.end(), true));
}

bool AnyDecoration(const Utterances& spoken, TerminalText text) { return CountDecorated(spoken, text) > 0; }

bool IsBlank(const Utterance& u) {
  return u.kind != UtteranceKind::Key && Trimmed(u.text).empty();
}

bool HasBrokenUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    auto c = static_cast<unsigned char>(bytes[i]);
    std::size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
    if (extra == 9 || i + extra >= bytes.size()) return true;
    for (std::size_t k = 1; k <= extra; ++k)
      if (!Continuation(static_cast<unsigned char>(bytes[i + k]))) return true;
    i += extra + 1;
  }
  return false;
}

std::vector<std::string> LineDrawingSwitches(std::string_view output) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < output.size(); ++i) {
    if (output[i] == '\x0e') found.emplace_back("SO at byte " + std::to_string(i));
    if (output.substr(i, 3) == "\x1b(0") found.emplace_back("ESC ( 0 at byte " + std::to_string(i));
  }
  return found;
}

bool OutputHasLineDrawingSwitch(std::string_view output) { return !LineDrawingSwitches(output).empty(); }

}  // namespace tw::test::sr
