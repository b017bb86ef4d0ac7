// The screen-reader mode's frames: only the rows whose text changed, each
// whole; a block moved by one line scrolled, so that only the line that
// came into view is sent; the cursor where the user is; all in one piece.
#include "platform/terminal/ReaderFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// Readable stand-ins for the control strings.
ReaderControls Controls(bool canScroll = true) {
  ReaderControls c;
  c.moveTo = [](int y, int x) { return "<" + std::to_string(y) + "," + std::to_string(x) + ">"; };
  if (canScroll)
    c.scrollRegion = [](int top, int bottom) { return "<region " + std::to_string(top) + "-" + std::to_string(bottom) + ">"; };
  c.clearScreen = "<clear>";
  c.clearToEnd = "<eol>";
  c.scrollUp = "<up>";
  c.scrollDown = "<down>";
  return c;
}

ReaderRows Blank() {
  ReaderRows rows;
  rows.fill(std::string(kCols, ' '));
  return rows;
}

std::string Text(const std::string& words, int col = 1) {
  std::string row(kCols, ' ');
  row.replace(static_cast<std::size_t>(col - 1), words.size(), words);
  return row;
}

// The viewer's window: rows 9 to 21, line k of a text on row 9 + k - top.
ReaderRows Window(int top) {
  ReaderRows rows = Blank();
  for (int r = 9; r <= 21; ++r) rows[static_cast<std::size_t>(r - 1)] = Text("line " + std::to_string(top + r - 9), 5);
  rows[24] = Text("122 lines", 71);
  return rows;
}

std::string Frame(const ReaderRows& shown, const ReaderRows& next, int cursorRow, int repeatRow = 0,
                  const ReaderControls& controls = Controls(), GridPlacement placement = {}) {
  ReaderFrameRequest request;
  request.shown = &shown;
  request.next = next;
  request.repeatRow = repeatRow;
  request.placement = placement;
  request.cursorRow = cursorRow;
  request.cursorCol = 5;
  return ReaderFrame(request, controls);
}

// A frame where the cursor was at (row, fromCol) and ends at (row, toCol).
std::string Typing(const ReaderRows& shown, const ReaderRows& next, int row, int fromCol, int toCol) {
  ReaderFrameRequest request;
  request.shown = &shown;
  request.next = next;
  request.shownCursorRow = request.cursorRow = row;
  request.shownCursorCol = fromCol;
  request.cursorCol = toCol;
  return ReaderFrame(request, Controls());
}

TEST(ReaderFrame, SendsTheChangedRowsWholeAndEndsOnTheCursor) {
  ReaderRows shown = Blank(), next = Blank();
  shown[9] = Text("DATA  Enter data about company", 7);
  next[9] = Text("DATA  Enter data about a firm", 7);
  next[11] = Text("new", 40);
  EXPECT_EQ(Frame(shown, next, 12), "<9,0><eol><9,6>DATA  Enter data about a firm<11,0><eol><11,39>new<11,4>");
  // Nothing changed: only the cursor goes; a row asked for again is sent.
  EXPECT_EQ(Frame(next, next, 10), "<9,4>");
  EXPECT_EQ(Frame(next, next, 10, 10), "<9,0><eol><9,6>DATA  Enter data about a firm<9,4>");
  // A row that became blank is cleared and nothing more.
  EXPECT_EQ(Frame(next, Blank(), 1), "<9,0><eol><11,0><eol><0,4>");
}

TEST(ReaderFrame, ACharacterTypedAtTheCursorGoesOutAlone) {
  ReaderRows before = Blank(), typed = Blank(), rubbed = Blank(), refused = Blank();
  before[16] = Text("ACM", 59);
  typed[16] = Text("ACME", 59);
  rubbed[16] = Text("AC", 59);
  refused[16] = Text("Answer Y or N", 59);
  EXPECT_EQ(Typing(before, typed, 17, 62, 63), "<16,61>E<16,62>");
  EXPECT_EQ(Typing(before, rubbed, 17, 62, 61), "<16,60> <16,60>");
  // A change that is no echo of a key goes out as the whole row.
  EXPECT_EQ(Typing(before, refused, 17, 62, 59), "<16,0><eol><16,58>Answer Y or N<16,58>");
}

TEST(ReaderFrame, AFirstFrameClearsTheTerminal) {
  ReaderRows next = Blank();
  next[0] = Text("TITLE", 3);
  ReaderFrameRequest request;
  request.next = next;
  request.cursorRow = 1;
  EXPECT_EQ(ReaderFrame(request, Controls()), "<clear><0,2>TITLE<0,0>");
}

TEST(ReaderFrame, AWindowMovedByALineIsScrolledAndOnlyTheNewLineSent) {
  // Down at the window's bottom: the text moves up, line 18 comes in.
  EXPECT_EQ(Frame(Window(5), Window(6), 21), "<region 8-20><20,0><up><region 0-24><20,0><eol><20,4>line 18<20,4>");
  // Up at its top: line 4 comes in at the top.
  EXPECT_EQ(Frame(Window(5), Window(4), 9), "<region 8-20><8,0><down><region 0-24><8,0><eol><8,4>line 4<8,4>");
  // The reading line asked for again inside the block is sent as well.
  EXPECT_EQ(Frame(Window(5), Window(6), 21, 15),
            "<region 8-20><20,0><up><region 0-24><20,0><eol><20,4>line 18<14,0><eol><14,4>line 12<20,4>");
}

TEST(ReaderFrame, WithoutAScrollRegionOrAcrossALeftOutRowEveryRowGoesOut) {
  const std::string all = Frame(Window(5), Window(6), 21, 0, Controls(false));
  EXPECT_EQ(all.find("<up>"), std::string::npos);
  for (int line = 6; line <= 18; ++line) EXPECT_NE(all.find("line " + std::to_string(line)), std::string::npos) << line;
  // At 24 rows without row 15 no scroll spans the row left out: the rows
  // above it go out, the block below it is scrolled.
  GridPlacement without15{0, 0, 15};
  const std::string split = Frame(Window(5), Window(6), 21, 0, Controls(), without15);
  EXPECT_EQ(split.rfind("<8,0><eol><8,4>line 6", 0), 0u) << split;
  EXPECT_NE(split.find("<region 14-19>"), std::string::npos) << split;
  EXPECT_EQ(split.find("line 12"), std::string::npos) << "the left-out row is not sent";
}

TEST(ReaderFrame, APageIsSentWhole) {
  const std::string page = Frame(Window(5), Window(17), 9);
  EXPECT_EQ(page.find("<up>"), std::string::npos);
  EXPECT_EQ(page.rfind("<8,0><eol><8,4>line 17", 0), 0u) << page;
}

}  // namespace
}  // namespace tw
