#include "platform/terminal/Glyphs.h"

#include <cctype>

#include "platform/Cp437.h"

namespace tw {

namespace {

// ASCII stand-ins, one per code; a '\0' marks a code drawn from the
// line-drawing set (kLineDrawing below). The arrows and the three shades
// are plain characters: many terminals have no line-drawing form of them,
// and the library's fallbacks would draw the light and the dark shade (the
// background and the window shadows) alike.
constexpr char kAscii[] =
    " oo*\0**\0#o#*****><|!PS_|^v><L-^v"                            // 0..31
    " !\"#$%&'()*+,-./0123456789:;<=>?"                              // 32..63
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"                              // 64..95
    "`abcdefghijklmnopqrstuvwxyz{|}~^"                               // 96..127
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--?" "?!<>"            // 128..175
    ":%#\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"  // 176..207
    "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"                               // 208..223
    "aBG\0SsutFOOd8fen=\0\0\0()/~\0\0.vn2# ";                        // 224..255
static_assert(sizeof kAscii == 257, "one stand-in per code");

struct LineDrawing {
  std::uint8_t code;
  char letter;
};

// Double and mixed lines fall back to the single line of the same shape.
constexpr LineDrawing kLineDrawing[] = {
    {4, '`'},   {7, '~'},   {179, 'x'}, {180, 'u'}, {181, 'u'},
    {182, 'u'}, {183, 'k'}, {184, 'k'}, {185, 'u'}, {186, 'x'}, {187, 'k'},
    {188, 'j'}, {189, 'j'}, {190, 'j'}, {191, 'k'}, {192, 'm'}, {193, 'v'},
    {194, 'w'}, {195, 't'}, {196, 'q'}, {197, 'n'}, {198, 't'}, {199, 't'},
    {200, 'm'}, {201, 'l'}, {202, 'v'}, {203, 'w'}, {204, 't'}, {205, 'q'},
    {206, 'n'}, {207, 'v'}, {208, 'v'}, {209, 'w'}, {210, 'w'}, {211, 'm'},
    {212, 'm'}, {213, 'l'}, {214, 'l'}, {215, 'n'}, {216, 'n'}, {217, 'j'},
    {218, 'l'}, {219, '0'}, {220, 's'}, {221, '0'}, {222, '0'}, {223, 'o'},
    {227, '{'}, {241, 'g'}, {242, 'z'}, {243, 'y'}, {248, 'f'}, {249, '~'},
};

// Symbols whose stand-in for a screen reader differs from the plain one:
// those drawn from the line-drawing set, and the bar of 22 (decoration).
struct SpokenSymbol {
  std::uint8_t code;
  char ascii;
};
constexpr SpokenSymbol kSpokenSymbols[] = {
    {4, '*'},   {7, '*'},   {22, ' '},  {227, 'p'}, {241, '+'},
    {242, '>'}, {243, '<'}, {248, 'o'}, {249, '.'}, {254, '*'},
};

// The shades, the box-drawing lines and the blocks.
constexpr bool IsDecoration(std::uint8_t code) { return code >= 176 && code <= 223; }

// A run of one sign drawn as a rule or an underline ("====", "____") is
// decoration: a reader would say "28 equals".
constexpr std::size_t kRuleRun = 4;

void BlankRules(std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t end = at + 1;
    while (end < text.size() && text[end] == text[at]) ++end;
    if (std::ispunct(c) && end - at >= kRuleRun) text.replace(at, end - at, end - at, ' ');
    at = end;
  }
}

// Black on black is unseen, and so is what lies beside an open box.
bool Heard(const Screen& screen, int row, int col) {
  const Cell& cell = screen.At(row, col);
  return screen.ShownAlone(row, col) && !(cell.fg == 0 && cell.bg == 0);
}

}  // namespace

std::string ScreenReaderText(const Screen& screen, int row) {
  constexpr std::uint8_t kEnterSymbol[] = {17, 196, 217};
  std::string text;
  for (int col = 1; col <= kCols; ++col)
    text += Heard(screen, row, col) ? ScreenReaderGlyphFor(screen.At(row, col).ch) : ' ';
  for (int col = 1; col + 2 <= kCols; ++col) {
    if (screen.At(row, col).ch == kEnterSymbol[0] && screen.At(row, col + 1).ch == kEnterSymbol[1] &&
        screen.At(row, col + 2).ch == kEnterSymbol[2] && screen.ShownAlone(row, col))
      text.replace(static_cast<std::size_t>(col - 1), 3, "<-'");
  }
  BlankRules(text);
  return text;
}

char ScreenReaderGlyphFor(std::uint8_t code) {
  if (IsDecoration(code)) return ' ';
  for (const SpokenSymbol& s : kSpokenSymbols)
    if (s.code == code) return s.ascii;
  return kAscii[code] == '\0' ? ' ' : kAscii[code];
}

Glyph GlyphFor(std::uint8_t code, bool unicode) {
  if (unicode) return {Cp437ToUnicode(code), false};
  if (kAscii[code] != '\0') return {static_cast<char32_t>(kAscii[code]), false};
  for (const LineDrawing& d : kLineDrawing)
    if (d.code == code) return {static_cast<char32_t>(d.letter), true};
  return {U'?', false};
}

}  // namespace tw
