#pragma once
// What a screen reader asked the speech server to say, one request each.
#include <ostream>
#include <string>
#include <vector>

namespace tw::test::sr {

enum class UtteranceKind {
  Text,  // SPEAK: a message, its lines joined by '\n'
  Char,  // CHAR: one character ("space" arrives as " ")
  Key,   // KEY: a key name
};

struct Utterance {
  UtteranceKind kind = UtteranceKind::Text;
  std::string text;  // the bytes as sent, UTF-8 or not
  bool operator==(const Utterance&) const = default;
};

using Utterances = std::vector<Utterance>;

inline std::ostream& operator<<(std::ostream& o, const Utterance& u) {
  const char* kind = u.kind == UtteranceKind::Text ? "" : u.kind == UtteranceKind::Char ? "CHAR " : "KEY ";
  return o << kind << '"' << u.text << '"';
}

// "a" | "b" | "c": utterances as a reader would list them in a report.
inline std::string Joined(const Utterances& spoken, std::size_t first = 0) {
  std::string out;
  for (std::size_t i = first; i < spoken.size(); ++i) {
    if (i > first) out += " | ";
    out += spoken[i].kind == UtteranceKind::Char ? "CHAR " + spoken[i].text : spoken[i].text;
  }
  return out;
}

}  // namespace tw::test::sr
