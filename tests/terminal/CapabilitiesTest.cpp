// What the terminal can show and how cells look on it.
#include "platform/terminal/Capabilities.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TerminalFacts Facts(bool hasColours, int colours, int pairs, const char* codeset = "UTF-8") {
  TerminalFacts f;
  f.hasColours = hasColours;
  f.colours = colours;
  f.pairs = pairs;
  f.codeset = codeset;
  return f;
}

TEST(Capabilities, Detection) {
  struct Case {
    const char* what;
    TerminalFacts facts;
    ColourMode colour;
    bool utf8;
  };
  TerminalFacts noColor = Facts(true, 256, 32767);
  noColor.noColor = "1";
  TerminalFacts emptyNoColor = Facts(true, 256, 32767);
  emptyNoColor.noColor = "";
  TerminalFacts mono = Facts(true, 256, 32767);
  mono.monoOption = true;
  const Case cases[] = {
      {"256 colours", Facts(true, 256, 32767), ColourMode::Sixteen, true},
      {"16 colours", Facts(true, 16, 256), ColourMode::Sixteen, true},
      {"8 colours, 64 pairs", Facts(true, 8, 64, "utf8"), ColourMode::Eight, true},
      {"too few pairs", Facts(true, 8, 8), ColourMode::Monochrome, true},
      {"no colours", Facts(false, 0, 0), ColourMode::Monochrome, true},
      {"NO_COLOR set", noColor, ColourMode::Monochrome, true},
      {"NO_COLOR empty", emptyNoColor, ColourMode::Sixteen, true},
      {"--mono", mono, ColourMode::Monochrome, true},
      {"C locale", Facts(true, 8, 64, "ANSI_X3.4-1968"), ColourMode::Eight, false},
      {"Latin-1 locale", Facts(true, 8, 64, "ISO-8859-1"), ColourMode::Eight, false},
      {"lower-case UTF-8", Facts(true, 8, 64, "utf-8"), ColourMode::Eight, true},
  };
  for (const Case& c : cases) {
    Capabilities caps = DetectCapabilities(c.facts);
    EXPECT_EQ(caps.colour, c.colour) << c.what;
    EXPECT_EQ(caps.utf8, c.utf8) << c.what;
    EXPECT_EQ(caps.Monochrome(), c.colour == ColourMode::Monochrome) << c.what;
  }
}

TEST(Capabilities, ConsoleColoursInTerminalOrder) {
  // black, blue, green, cyan, red, magenta, brown, light grey
  const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(ConsoleToAnsi(c), ansi[c]) << c;
}

TEST(Capabilities, LookOfCells) {
  struct Case {
    const char* what;
    Cell cell;
    ColourMode mode;
    CellLook look;  // fg, bg, bold, blink, reverse, hidden
  };
  const Case cases[] = {
      {"bright cyan on black, 16", {176, 11, 0, false}, ColourMode::Sixteen, {14, 0, false, false, false, false}},
      {"yellow on red, 16", {'H', 14, 4, false}, ColourMode::Sixteen, {11, 1, false, false, false, false}},
      {"light grey on blue, 16", {218, 7, 1, false}, ColourMode::Sixteen, {7, 4, false, false, false, false}},
      {"brown on black, 16", {'x', 6, 0, false}, ColourMode::Sixteen, {3, 0, false, false, false, false}},
      {"dark grey, 16", {'x', 8, 0, false}, ColourMode::Sixteen, {8, 0, false, false, false, false}},
      {"blinking white on blue, 16", {'x', 15, 1, true}, ColourMode::Sixteen, {15, 4, false, true, false, false}},
      {"bright cyan on black, 8", {176, 11, 0, false}, ColourMode::Eight, {6, 0, true, false, false, false}},
      {"light grey on blue, 8", {218, 7, 1, false}, ColourMode::Eight, {7, 4, false, false, false, false}},
      {"black on light grey, mono", {'x', 0, 7, false}, ColourMode::Monochrome, {-1, -1, false, false, true, false}},
      {"white on light grey, mono", {'x', 15, 7, false}, ColourMode::Monochrome, {-1, -1, true, false, true, false}},
      {"bright on black, mono", {176, 11, 0, false}, ColourMode::Monochrome, {-1, -1, true, false, false, false}},
      {"light grey on blue, mono", {218, 7, 1, false}, ColourMode::Monochrome, {-1, -1, false, false, false, false}},
      {"black on black, mono", {'x', 0, 0, false}, ColourMode::Monochrome, {-1, -1, false, false, false, true}},
      {"blinking, mono", {'x', 7, 0, true}, ColourMode::Monochrome, {-1, -1, false, true, false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(LookOf(c.cell, c.mode), c.look) << c.what;
}

}  // namespace
}  // namespace tw
