// The characters sent for code page 437 bytes.
#include "platform/terminal/Glyphs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace tw {
namespace {

TEST(Glyphs, UnicodeForTheCharactersTheProgramDraws) {
  const std::u32string_view low = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
  for (int code = 0; code < 32; ++code)
    EXPECT_EQ(GlyphFor(static_cast<std::uint8_t>(code), true), (Glyph{low[static_cast<std::size_t>(code)], false}))
        << code;
  struct Case {
    int code;
    char32_t ch;
  };
  const Case cases[] = {
      {'A', U'A'}, {127, U'⌂'}, {176, U'░'}, {177, U'▒'}, {178, U'▓'}, {179, U'│'}, {196, U'─'},
      {218, U'┌'}, {191, U'┐'}, {192, U'└'}, {217, U'┘'}, {186, U'║'}, {205, U'═'}, {201, U'╔'},
      {187, U'╗'}, {200, U'╚'}, {188, U'╝'}, {213, U'╒'}, {184, U'╕'}, {212, U'╘'}, {190, U'╛'},
      {219, U'█'}, {223, U'▀'}, {228, U'Σ'}, {232, U'Φ'}, {254, U'■'}, {130, U'é'}, {135, U'ç'},
      {164, U'ñ'}, {154, U'Ü'}, {225, U'ß'},
  };
  for (const Case& c : cases) EXPECT_EQ(GlyphFor(static_cast<std::uint8_t>(c.code), true).ch, c.ch) << c.code;
}

TEST(Glyphs, NoCodeReachesTheTerminalAsAControl) {
  const std::string_view lineLetters = "`afghjklmnopqrstuvwxyz{|}~+,-.0";
  for (int code = 0; code < 256; ++code) {
    Glyph u = GlyphFor(static_cast<std::uint8_t>(code), true);
    EXPECT_FALSE(u.lineDrawing) << code;
    EXPECT_FALSE(u.ch < 0x20 || (u.ch >= 0x7F && u.ch < 0xA0)) << code;
    Glyph a = GlyphFor(static_cast<std::uint8_t>(code), false);
    EXPECT_TRUE(a.ch >= 0x20 && a.ch < 0x7F) << code;
    if (a.lineDrawing) {
      EXPECT_NE(lineLetters.find(static_cast<char>(a.ch)), std::string_view::npos) << code;
    }
  }
}

TEST(Glyphs, StandInsWithoutUnicode) {
  struct Case {
    int code;
    Glyph glyph;
  };
  const Case cases[] = {
      {'A', {U'A', false}},  {0, {U' ', false}},   {218, {U'l', true}},  {201, {U'l', true}},
      {196, {U'q', true}},   {205, {U'q', true}},  {179, {U'x', true}},  {186, {U'x', true}},
      {217, {U'j', true}},   {188, {U'j', true}},  {219, {U'0', true}},  {16, {U'>', false}},
      {130, {U'e', false}},  {228, {U'S', false}}, {254, {U'#', false}}, {127, {U'^', false}},
      // The shades, light to dark, and the arrows: plain characters, since
      // many terminals' line-drawing sets have none of them.
      {176, {U':', false}},  {177, {U'%', false}}, {178, {U'#', false}},
      {24, {U'^', false}},   {25, {U'v', false}},  {26, {U'>', false}},  {27, {U'<', false}},
      {30, {U'^', false}},   {31, {U'v', false}},  {17, {U'<', false}},
  };
  for (const Case& c : cases) EXPECT_EQ(GlyphFor(static_cast<std::uint8_t>(c.code), false), c.glyph) << c.code;
}

TEST(Glyphs, ForAScreenReaderOnlyASCIIAndNoDecoration) {
  for (int code = 0; code < 256; ++code) {
    const char c = ScreenReaderGlyphFor(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << code;
    if (code >= 176 && code <= 223) {
      EXPECT_EQ(c, ' ') << "decoration drawn at " << code;
    }
  }
  struct Case {
    int code;
    char ascii;
  };
  const Case cases[] = {
      {'A', 'A'}, {0, ' '},   {16, '>'},  {17, '<'},  {24, '^'},  {25, 'v'},  {26, '>'},  {27, '<'},
      {30, '^'},  {31, 'v'},  {7, '*'},   {254, '*'}, {130, 'e'}, {144, 'E'}, {164, 'n'}, {228, 'S'},
      {176, ' '}, {178, ' '}, {196, ' '}, {201, ' '}, {219, ' '}, {223, ' '}, {22, ' '},  {241, '+'},
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenReaderGlyphFor(static_cast<std::uint8_t>(c.code)), c.ascii) << c.code;
}

// A row as a screen reader is given it: what is unseen or decoration is
// blank, the rest as written.
TEST(Glyphs, ARowForAScreenReaderLeavesOutWhatIsNotText) {
  struct Case {
    const char* what;
    std::string written;  // at column 3 of row 5, light grey on black
    int fg, bg;
    std::optional<Region> box;
    std::string heard;  // from column 3
  };
  const Case cases[] = {
      {"plain text", "TOPIC INDEX", 7, 0, {}, "TOPIC INDEX"},
      {"black on black is unseen", "HIDDEN", 0, 0, {}, "      "},
      {"black on grey is seen", "SHOWN", 0, 7, {}, "SHOWN"},
      {"a rule of one sign", "TITLE ==== END", 7, 0, {}, "TITLE      END"},
      {"an underline", "Name: ________", 7, 0, {}, "Name:         "},
      {"three of a sign are text", "Franchises---pros", 7, 0, {}, "Franchises---pros"},
      {"dots after a name are text", "is OHIO...", 7, 0, {}, "is OHIO..."},
      {"beside an open box", "MENU  [BOX]", 7, 0, Region{4, 9, 6, 13}, "      [BOX]"},
      {"a box on other rows", "MENU", 7, 0, Region{10, 9, 12, 13}, "MENU"},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.Locate(5, 3);
    screen.Color(c.fg, c.bg);
    screen.Print(c.written);
    if (c.box) screen.PushAlone(*c.box);
    EXPECT_EQ(ScreenReaderText(screen, 5).substr(2, c.heard.size()), c.heard) << c.what;
    if (c.box) {
      screen.PopAlone();
      EXPECT_EQ(ScreenReaderText(screen, 5).substr(2, c.written.size()), c.written) << c.what << ", closed";
    }
  }
}

// The background texture (176 with its shadows 178, or a blank with 177)
// must stay apart from the shadows and the blank.
TEST(Glyphs, ShadesStayApartWithoutUnicode) {
  const int codes[] = {32, 176, 177, 178};
  for (int a : codes) {
    for (int b : codes) {
      if (a == b) continue;
      EXPECT_NE(GlyphFor(static_cast<std::uint8_t>(a), false), GlyphFor(static_cast<std::uint8_t>(b), false))
          << a << " and " << b;
    }
  }
}

}  // namespace
}  // namespace tw
