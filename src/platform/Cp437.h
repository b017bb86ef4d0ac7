#pragma once
// Code page 437 in Unicode, for every one of the 256 codes.
#include <string>

namespace tw {

char32_t Cp437ToUnicode(unsigned char code);
std::string Cp437ToUtf8(unsigned char code);
// The code of a character, or -1 when code page 437 has none.
int UnicodeToCp437(char32_t c);

}  // namespace tw
