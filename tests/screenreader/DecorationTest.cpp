// What counts as decoration: the utterances are those yasr sent for the
// program's screens, with and without UTF-8, and text that must not count.
#include <gtest/gtest.h>

#include "screenreader/Decoration.h"

namespace tw::test::sr {
namespace {

Utterance Said(const char* text) { return {UtteranceKind::Text, text}; }
Utterance Char(const char* c) { return {UtteranceKind::Char, c}; }

TEST(Decoration, TellsFramesShadesAndTextureFromText) {
  struct Case {
    Utterance said;
    TerminalText text;
    bool decorated;
  };
  const Case cases[] = {
      // UTF-8: the box-drawing and block ranges, whole or cut apart.
      {Said("╔═══════════ MAIN MENU"), TerminalText::Utf8, true},
      {Said("░░░░░░░░"), TerminalText::Utf8, true},
      {Said("▓"), TerminalText::Utf8, true},
      {Said("█"), TerminalText::Utf8, true},
      {Said("▀▀▀▀"), TerminalText::Utf8, true},
      {Said("\xE2\x95"), TerminalText::Utf8, true},  // the start of a ║
      {Said("░\xE2\x94 INDX  Quick scan"), TerminalText::Utf8, true},
      {Said("\xE2\x96"), TerminalText::Utf8, false},  // ► or █? not told apart
      {Said("► SAVING TO FILE C:CFIG.QDX"), TerminalText::Utf8, false},
      {Said("■ Choosing the legal form"), TerminalText::Utf8, false},
      {Said(" STATE Select state law to apply"), TerminalText::Utf8, false},
      {Said("xALL PROGRAM FILES"), TerminalText::Utf8, false},  // no line letters in UTF-8
      {Said("::"), TerminalText::Utf8, false},
      // Without UTF-8: the line letters and the shade stand-ins.
      {Said("lqqq"), TerminalText::Ascii, true},
      {Said("qqqqqqqqqqk"), TerminalText::Ascii, true},
      {Said("x"), TerminalText::Ascii, true},
      {Said("mqqqqqqqqqqqqqqqqqqqqqqqqqqqqqj"), TerminalText::Ascii, true},
      {Said("xALL PROGRAM FILES ON DRIVE C:x"), TerminalText::Ascii, true},
      {Said("x   `TRADEWISE'               x"), TerminalText::Ascii, true},
      {Said(":: "), TerminalText::Ascii, true},
      {Said("#"), TerminalText::Ascii, true},
      {Said(" oooooooooooooooo"), TerminalText::Ascii, true},
      {Said("000 00   0  00  000"), TerminalText::Ascii, true},
      {Said("0"), TerminalText::Ascii, true},
      {Char(":"), TerminalText::Ascii, true},
      {Char("x"), TerminalText::Ascii, true},
      {Said(" MAIN "), TerminalText::Ascii, false},
      {Said("(The MAXIMUM # of employees)"), TerminalText::Ascii, false},
      {Said("THE TRADEWISE -- January 1990 edition. (c) Quillmere Press"), TerminalText::Ascii, false},
      {Said("Two trucks"), TerminalText::Ascii, false},
      {Said("tax"), TerminalText::Ascii, false},
      {Said("TAX"), TerminalText::Ascii, false},
      {Said("$10,000 or 0"), TerminalText::Ascii, false},
      {Said("repeats 41 times"), TerminalText::Ascii, false},  // alone: after nothing
      {Char("t"), TerminalText::Ascii, false},
      {Char("n"), TerminalText::Ascii, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.said << (c.text == TerminalText::Utf8 ? " in UTF-8" : " in ASCII"));
    EXPECT_EQ(AnyDecoration({c.said}, c.text), c.decorated);
  }
}

TEST(Decoration, ARepeatCountBelongsToWhatIsRepeated) {
  Utterances spoken = {Char(":"), Said("repeats 41 times"), Char("."), Said("repeats 4 times"), Said(" DATA ")};
  EXPECT_EQ(DecorationFlags(spoken, TerminalText::Ascii), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(CountDecorated(spoken, TerminalText::Ascii), 2u);
  EXPECT_EQ(Decorated(spoken, TerminalText::Ascii).size(), 2u);
}

TEST(Decoration, KnowsTheLocale) {
  EXPECT_EQ(TextFor("C.UTF-8"), TerminalText::Utf8);
  EXPECT_EQ(TextFor("en_US.utf8"), TerminalText::Utf8);
  EXPECT_EQ(TextFor("C"), TerminalText::Ascii);
  EXPECT_EQ(TextFor("POSIX"), TerminalText::Ascii);
}

TEST(Decoration, BlankAndBrokenUtterances) {
  EXPECT_TRUE(IsBlank(Said("      ")));
  EXPECT_TRUE(IsBlank(Char(" ")));
  EXPECT_FALSE(IsBlank(Said(" B ")));
  EXPECT_TRUE(HasBrokenUtf8("\xE2\x96"));
  EXPECT_TRUE(HasBrokenUtf8("░\xE2 INDX"));
  EXPECT_TRUE(HasBrokenUtf8("\x88"));
  EXPECT_FALSE(HasBrokenUtf8("╔═══ MAIN ► ok"));
  EXPECT_FALSE(HasBrokenUtf8(""));
}

TEST(Decoration, FindsSwitchesToTheLineDrawingSet) {
  // SI and ESC ( B come back to ASCII with every attribute reset, and
  // ESC ) 0 only designates the set: none of them switches.
  EXPECT_FALSE(OutputHasLineDrawingSwitch("\x1b(B\x1b)0\x1b[m\x0f plain \x1b[1mtext"));
  EXPECT_EQ(LineDrawingSwitches("ab\x0elqqk\x0f"), (std::vector<std::string>{"SO at byte 2"}));
  EXPECT_EQ(LineDrawingSwitches("\x1b(0x\x1b(B"), (std::vector<std::string>{"ESC ( 0 at byte 0"}));
  EXPECT_TRUE(HasBoxOrBlockCharacter("menu ═"));
  EXPECT_FALSE(HasBoxOrBlockCharacter("menu ► ■ ◄"));
}

}  // namespace
}  // namespace tw::test::sr
