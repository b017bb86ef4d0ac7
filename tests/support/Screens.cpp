// Golden screens: the grid as a character plane and an attribute plane.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Cp437.h"
#include "platform/terminal/Glyphs.h"
#include "platform/terminal/Placement.h"
#include "support/Harness.h"

namespace tw::test {

namespace {
// Attributes as one hex digit a cell: a foreground plane, and a background
// plane whose blinking cells are letters.
char Hex(int v) { return "0123456789ABCDEF"[v & 15]; }
}  // namespace

std::string RenderScreen(const Screen& screen, int droppedRow) {
  std::string chars, fgs, bgs;
  for (int r = 1; r <= kRows; ++r) {
    if (r == droppedRow) continue;
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = screen.At(r, c);
      chars += Cp437ToUtf8(cell.ch);
      fgs += Hex(cell.fg);
      bgs += cell.blink ? static_cast<char>('a' + cell.bg) : Hex(cell.bg);
    }
    chars += "\n";
    fgs += "\n";
    bgs += "\n";
  }
  return "characters\n" + chars + "foreground\n" + fgs + "background (a-h: blinking)\n" + bgs;
}

namespace {

std::string CompareWithFile(const std::string& actual, const std::string& path) {
  if (std::getenv("TRADEWISE_UPDATE_SCREENS")) {
    std::ofstream(path, std::ios::binary) << actual;
    return "";
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return "no golden screen " + path + " (run with TRADEWISE_UPDATE_SCREENS=1)";
  std::ostringstream expected;
  expected << in.rdbuf();
  if (expected.str() == actual) return "";
  std::istringstream a(actual), e(expected.str());
  std::string la, le;
  std::string diff;
  for (int line = 1; std::getline(e, le); ++line) {
    if (!std::getline(a, la)) la = "<missing>";
    if (la != le) diff += "line " + std::to_string(line) + "\n  expected: " + le + "\n  actual:   " + la + "\n";
  }
  return diff.empty() ? "screens differ in length" : diff;
}

}  // namespace

std::string CompareWithGolden(const Screen& screen, const std::string& name) {
  return CompareWithFile(RenderScreen(screen), std::string(TRADEWISE_TEST_SCREENS) + "/" + name + ".txt");
}

std::string CompareWithGolden24(const Screen& screen, int droppedRow, const std::string& name) {
  GridPlacement placement = PlaceGrid(kMinLines, kCols, droppedRow);
  std::string header = "at 24 rows, without row " + std::to_string(placement.droppedRow) + "\n";
  return CompareWithFile(header + RenderScreen(screen, placement.droppedRow),
                         std::string(TRADEWISE_TEST_SCREENS24) + "/" + name + ".txt");
}

std::string ReaderRow(const Screen& screen, int row) { return ScreenReaderText(screen, row); }

std::string RenderForScreenReader(const Screen& screen, int droppedRow) {
  std::string text;
  for (int r = 1; r <= kRows; ++r) {
    if (r == droppedRow) continue;
    std::string line = ScreenReaderText(screen, r);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  // The cursor in terminal rows, counted with the dropped row left out.
  const int cursorRow = screen.Row() - (droppedRow > 0 && screen.Row() > droppedRow ? 1 : 0);
  return "as a screen reader gets it\n" + text + "cursor at row " + std::to_string(cursorRow) + ", column " +
         std::to_string(screen.Col()) + "\n";
}

std::string CompareWithReaderGolden(const Screen& screen, const std::string& name, bool rows24) {
  const std::string dir = TRADEWISE_TEST_SCREENS_READER;
  if (!rows24) return CompareWithFile(RenderForScreenReader(screen), dir + "/" + name + ".txt");
  RowDropper dropper;
  GridPlacement placement = PlaceGrid(kMinLines, kCols, dropper.For(screen));
  std::string header = "at 24 rows, without row " + std::to_string(placement.droppedRow) + "\n";
  return CompareWithFile(header + RenderForScreenReader(screen, placement.droppedRow), dir + "/" + name + "-24.txt");
}

}  // namespace tw::test
