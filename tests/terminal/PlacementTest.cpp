// Where the grid stands in the window, which row a 24-row window leaves out,
// and the message for a window too small.
#include "platform/terminal/Placement.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tw {
namespace {

TEST(Placement, CentredInLargerWindowsAndTopAlignedAtTwentyFourRows) {
  struct Case {
    int lines, cols, dropped;
    GridPlacement expected;
  } cases[] = {
      {25, 80, 7, {0, 0, 0}},    // every row shows: nothing is left out
      {24, 80, 1, {0, 0, 1}},    {24, 80, 25, {0, 0, 25}}, {40, 120, 0, {7, 20, 0}},
      {41, 121, 0, {8, 20, 0}},  {24, 101, 9, {0, 10, 9}}, {26, 80, 3, {0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlaceGrid(c.lines, c.cols, c.dropped), c.expected) << c.lines << " x " << c.cols;
  EXPECT_TRUE(FitsGrid(24, 80));
  EXPECT_FALSE(FitsGrid(23, 80));
  EXPECT_FALSE(FitsGrid(24, 79));
}

TEST(Placement, GridCellsAndTerminalPositionsMapBothWays) {
  for (GridPlacement p : {GridPlacement{0, 0, 0}, GridPlacement{7, 20, 0}, GridPlacement{0, 0, 1},
                          GridPlacement{0, 0, 13}, GridPlacement{0, 10, 25}}) {
    SCOPED_TRACE(testing::Message() << "top " << p.top << " left " << p.left << " dropped " << p.droppedRow);
    std::set<int> used;
    for (int row = 1; row <= kRows; ++row) {
      auto y = p.TerminalRowOf(row);
      if (row == p.droppedRow) {
        EXPECT_FALSE(y.has_value());
        continue;
      }
      ASSERT_TRUE(y.has_value()) << row;
      EXPECT_TRUE(used.insert(*y).second) << "two grid rows on terminal row " << *y;
      for (int col : {1, 40, 80}) {
        auto cell = p.GridCellAt(*y, p.left + col - 1);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(*cell, std::make_pair(row, col));
      }
    }
    int shown = p.droppedRow == 0 ? kRows : kRows - 1;
    EXPECT_EQ(*used.begin(), p.top);
    EXPECT_EQ(*used.rbegin(), p.top + shown - 1) << "rows shown without a gap";
    EXPECT_FALSE(p.GridCellAt(p.top + shown, p.left).has_value());
    EXPECT_FALSE(p.GridCellAt(p.top, p.left + kCols).has_value());
    EXPECT_FALSE(p.GridCellAt(p.top - 1, p.left).has_value());
    EXPECT_FALSE(p.GridCellAt(p.top, p.left - 1).has_value());
  }
}

TEST(Placement, TheCursorOnTheDroppedRowStandsOnAShownRow) {
  EXPECT_EQ(GridPlacement({0, 0, 5}).CursorRowOf(5), 4);   // where row 6 shows
  EXPECT_EQ(GridPlacement({0, 0, 25}).CursorRowOf(25), 23);
  EXPECT_EQ(GridPlacement({7, 0, 0}).CursorRowOf(25), 31);
}

// A screen like the main screen: a blank margin on row 1, a frame and its
// shadow, text on rows 3 and 25, fill elsewhere.
Screen MainLike() {
  Screen s;
  s.Locate(2, 3);
  s.Print("\xDA" + std::string(70, '\xC4') + "\xBF");
  s.Locate(3, 3);
  s.Print("\xB3 TITLE \xB3");
  s.Locate(4, 2);
  s.Print(std::string(70, '\xB2'));
  for (int row = 5; row <= 24; ++row) {
    s.Locate(row, 1);
    s.Print(std::string(79, '\xB0'));
  }
  s.Locate(25, 3);
  s.Print("F1-HELP");
  s.Locate(10, 10);
  return s;
}

TEST(Placement, RowsHoldTextOrFrameLinesOrNothing) {
  struct Case {
    std::string row;
    Spare expected;
  } cases[] = {
      {"", Spare::Blank},
      {std::string(79, '\xB0'), Spare::Blank},                            // texture
      {"  \xB2\xB2\xB2\xB1\xB1\xB1", Spare::Blank},                        // shadow
      {"\xBA" + std::string(70, ' ') + "\xBA", Spare::Blank},              // an empty frame row
      {"\xB3  \xB3  \xB3", Spare::Blank},
      {"\xC9\xCD\xCD\xBB \xDA\xC4\xBF \xD4\xCD\xBE", Spare::Lines},         // frame tops and bottoms
      {"\xBA x \xBA", Spare::Text},
      {"\xB0\xB0\xDB\xDB\xB0", Spare::Text},                              // a block picture
      {"   \x10   ", Spare::Text},                                        // a pointer
      {"\xC4\xC4 \xFE", Spare::Text},
  };
  for (const Case& c : cases) {
    Screen s;
    s.Locate(12, 1);
    s.Print(c.row);
    EXPECT_EQ(SpareOf(s, 12), c.expected) << testing::PrintToString(c.row);
  }
}

TEST(Placement, DropsTheTopMarginThenTheBottomLineThenFillFromTheBottomUp) {
  Screen s = MainLike();
  EXPECT_EQ(RowDropper().For(s), 1);
  s.Locate(1, 50);
  s.Print("Ins Key");
  EXPECT_EQ(RowDropper().For(s), 24);
  s.Locate(25, 1);
  s.Print(std::string(80, ' '));
  s.Locate(10, 10);
  EXPECT_EQ(RowDropper().For(s), 25);
  s.Locate(25, 1);  // never the cursor's row
  EXPECT_EQ(RowDropper().For(s), 24);
}

TEST(Placement, FrameLinesGoOnlyWhenNoRowIsBlankAndTextOnlyWhenNothingElse) {
  Screen s;
  for (int row = 1; row <= kRows; ++row) {
    s.Locate(row, 1);
    s.Print(row == 9 ? "\xC9\xCD\xCD\xBB" : row == 17 ? "x" : "text and more");
  }
  s.Locate(3, 1);
  EXPECT_EQ(RowDropper().For(s), 9);
  s.Locate(9, 1);
  s.Print("text");
  s.Locate(3, 1);
  EXPECT_EQ(RowDropper().For(s), 17) << "the row with the least text";
}

TEST(Placement, TheDroppedRowStaysWhileTheScreenStays) {
  Screen s = MainLike();
  s.Locate(1, 50);
  s.Print("Ins Key");
  s.Locate(10, 10);
  RowDropper dropper;
  EXPECT_EQ(dropper.For(s), 24);
  // The top margin empties again: a small change keeps the row left out.
  s.Locate(1, 50);
  s.Print("       ");
  s.Locate(10, 10);
  EXPECT_EQ(dropper.For(s), 24);
  // Text arrives in it: it goes back and another row is left out.
  s.Locate(24, 5);
  s.Print("Press any key");
  s.Locate(10, 10);
  EXPECT_EQ(dropper.For(s), 1);
  // The cursor moves onto it.
  s.Locate(1, 1);
  EXPECT_EQ(dropper.For(s), 23);
}

TEST(Placement, AScreenDrawnAnewGetsTheRowItWouldGetFromScratch) {
  Screen s = MainLike();
  s.Locate(1, 50);
  s.Print("Ins Key");
  s.Locate(10, 10);
  RowDropper dropper;
  ASSERT_EQ(dropper.For(s), 24);
  Screen fresh = MainLike();
  for (int row = 5; row <= 24; ++row) {
    fresh.Locate(row, 1);
    fresh.Print(std::string(79, '\xB1'));  // another texture: most rows change
  }
  fresh.Locate(10, 10);
  EXPECT_EQ(dropper.For(fresh), 1);
  dropper.Reset();
  s.Locate(1, 50);
  s.Print("       ");
  s.Locate(10, 10);
  EXPECT_EQ(dropper.For(s), 1) << "after a reset nothing is kept";
}

TEST(Placement, TooSmallMessageNamesBothSizesAndHowToQuitWithinTheWidth) {
  for (auto [lines, cols] : {std::pair{20, 60}, std::pair{24, 79}, std::pair{10, 20}, std::pair{3, 200}}) {
    auto message = TooSmallMessage(lines, cols);
    std::string all;
    for (const std::string& l : message) {
      EXPECT_LE(static_cast<int>(l.size()), cols) << l;
      EXPECT_FALSE(l.empty());
      all += l + " ";
    }
    EXPECT_NE(all.find("The terminal is " + std::to_string(cols) + " x " + std::to_string(lines)), std::string::npos)
        << all;
    EXPECT_NE(all.find("at least 80 x 24"), std::string::npos) << all;
    EXPECT_NE(all.find("press q, Esc or Ctrl-C to quit"), std::string::npos) << all;
  }
  EXPECT_EQ(TooSmallMessage(3, 200).size(), 1U);
  // While work not yet saved is open the keys do not quit, and the message
  // does not offer them.
  std::string waiting;
  for (const std::string& l : TooSmallMessage(20, 60, false)) waiting += l + " ";
  EXPECT_NE(waiting.find("at least 80 x 24. Make the window larger to go on;"), std::string::npos) << waiting;
  EXPECT_EQ(waiting.find("quit"), std::string::npos) << waiting;
}

}  // namespace
}  // namespace tw
