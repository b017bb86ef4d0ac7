#pragma once
// Keys as the console's key read returns them: one character, or two for
// an extended key (a zero character and the scan code).
#include <string>

namespace tw::key {

inline std::string Extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }
inline bool IsExtended(const std::string& k) { return k.size() == 2 && k[0] == '\0'; }
inline int Scan(const std::string& k) { return IsExtended(k) ? static_cast<unsigned char>(k[1]) : -1; }

constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65,
              kF8 = 66, kF9 = 67, kF10 = 68, kHome = 71, kUp = 72, kPgUp = 73,
              kLeft = 75, kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81,
              kIns = 82, kDel = 83;

// The one-character keys by their codes, for readers that take a character
// at a time, and as the keys the keyboard returns.
constexpr char kEnterCode = 13, kEscCode = 27, kTabCode = 9, kBackspaceCode = 8;
inline const std::string kEnter(1, kEnterCode);
inline const std::string kEsc(1, kEscCode);
inline const std::string kTab(1, kTabCode);
inline const std::string kBackspace(1, kBackspaceCode);
// A one-letter key in either case, as prompts take "Y" or "y".
inline bool IsLetter(const std::string& k, char capital) {
  return k.size() == 1 && (k[0] == capital || k[0] == capital - 'A' + 'a');
}

inline std::string F1() { return Extended(kF1); }
inline std::string F2() { return Extended(kF2); }
inline std::string Up() { return Extended(kUp); }
inline std::string Down() { return Extended(kDown); }
inline std::string Left() { return Extended(kLeft); }
inline std::string Right() { return Extended(kRight); }
inline std::string Home() { return Extended(kHome); }
inline std::string End() { return Extended(kEnd); }
inline std::string PgUp() { return Extended(kPgUp); }
inline std::string PgDn() { return Extended(kPgDn); }
inline std::string Ins() { return Extended(kIns); }
inline std::string Del() { return Extended(kDel); }

}  // namespace tw::key
