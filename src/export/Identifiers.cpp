#include "export/Identifiers.h"

#include <cstdint>

namespace tw::exporting {

namespace {

// The code points of a UTF-8 text (a stray byte stands for itself).
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t point = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(point);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The letters the texts can hold: ASCII, and the Latin, Greek and Cyrillic
// letters of code page 437 and beyond (the signs, lines and arrows are not).
bool IsLetter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  if (c == 0xD7 || c == 0xF7) return false;  // × ÷
  return (c >= 0xC0 && c <= 0x24F) || (c >= 0x370 && c <= 0x3FF && c != 0x37E && c != 0x387) ||
         (c >= 0x400 && c <= 0x4FF);
}
bool IsAlphaNumeric(char32_t c) { return IsLetter(c) || (c >= '0' && c <= '9'); }
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == 0xA0; }

char32_t Lower(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c >= 0x391 && c <= 0x3AB) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  return c;
}

// What pandoc's reader makes of dashes and dots before it derives the
// identifier (its smart punctuation): "--" and "---" are dashes, "..." an
// ellipsis, none of which an identifier keeps.
std::vector<char32_t> Smart(const std::vector<char32_t>& in) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '-' && i + 1 < in.size() && in[i + 1] == '-') {
      while (i + 1 < in.size() && in[i + 1] == '-') ++i;
      out.push_back(0x2013);
    } else if (in[i] == '.' && i + 2 < in.size() && in[i + 1] == '.' && in[i + 2] == '.') {
      i += 2;
      out.push_back(0x2026);
    } else {
      out.push_back(in[i]);
    }
  }
  return out;
}

}  // namespace

std::string PandocIdentifier(const std::string& heading) {
  // Letters, digits, "_", "-" and "." kept; words joined by one hyphen;
  // nothing before the first letter.
  std::string id;
  bool inWord = false;
  bool started = false;
  for (char32_t c : Smart(CodePoints(heading))) {
    if (IsSpace(c)) {
      inWord = false;
      continue;
    }
    if (!IsAlphaNumeric(c) && c != '_' && c != '-' && c != '.') continue;
    if (!started && !IsLetter(c)) continue;
    if (started && !inWord) id += '-';
    started = inWord = true;
    AppendUtf8(id, Lower(c));
  }
  return id;
}

std::string GfmIdentifier(const std::string& heading) {
  // Letters, digits, "_" and "-" kept; every blank a hyphen.
  std::string id;
  for (char32_t c : CodePoints(heading)) {
    if (IsSpace(c)) id += '-';
    else if (IsAlphaNumeric(c) || c == '_' || c == '-') AppendUtf8(id, Lower(c));
  }
  return id;
}

bool AgreedIdentifier(const std::string& heading) { return PandocIdentifier(heading) == GfmIdentifier(heading); }

namespace {

// A reader's numbering of identifiers met twice: "x", "x-1", "x-2".
class Numbering {
 public:
  std::string Unique(const std::string& derived) {
    std::string base = derived.empty() ? "section" : derived;
    std::string id = base;
    for (int n = 1; used_.contains(id); ++n) id = base + "-" + std::to_string(n);
    used_.insert(id);
    return id;
  }

 private:
  std::set<std::string> used_;
};

}  // namespace

HeadingIds::HeadingIds(const Document& document, For form) : ids_(document.blocks.size()) {
  Numbering pandoc;
  Numbering gfm;
  std::map<std::string, std::string> fallback;
  for (std::size_t i = 0; i < document.blocks.size(); ++i) {
    const auto* heading = std::get_if<Heading>(&document.blocks[i].content);
    if (heading == nullptr) continue;
    std::string derived = PandocIdentifier(heading->text);
    if (form == For::Html) std::erase(derived, '.');
    ids_[i] = pandoc.Unique(derived);
    bool agreed = form == For::Html || ids_[i] == gfm.Unique(GfmIdentifier(heading->text));
    for (const std::string& key : heading->keys) {
      fallback.emplace(key, ids_[i]);
      if (agreed) targets_.emplace(key, ids_[i]);
    }
  }
  targets_.merge(fallback);  // keeps a target already found
}

const std::string& HeadingIds::Of(std::size_t index) const { return ids_[index]; }

std::string HeadingIds::Target(const std::string& key) const {
  auto found = targets_.find(key);
  return found == targets_.end() ? std::string() : found->second;
}

}  // namespace tw::exporting
