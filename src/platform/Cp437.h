#pragma once
// Code page 437 in Unicode, for every one of the 256 codes.
#include <string>

namespace tw {

char32_t Cp437ToUnicode(unsigned char code);
std::string Cp437ToUtf8(unsigned char code);
// The code of a character, or -1 when code page 437 has none.
int UnicodeToCp437(char32_t c);

// The letters of code page 437 beyond ASCII that names are written with:
// the accented Latin letters (128 to 154, 160 to 165) and the sharp s (225).
bool IsCp437Letter(unsigned char code);
// A letter's capital where code page 437 has one (é to É, ñ to Ñ, ü to Ü,
// ç to Ç, and ä å æ ö); any other code as it is.
unsigned char Cp437Upper(unsigned char code);

}  // namespace tw
