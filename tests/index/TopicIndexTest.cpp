/*
 * Drives the topic index twice over: first as a plain list read item by item, then as the
 * scrolling quick scan a user sees. Each scan test queues keys or mouse events on a Scenario, runs
 * it to the end and inspects the final screen and the Program's fields. Two numberings meet here:
 * list item n stands on text line n + 1, and WindowBottom is the text line shown on screen row 18.
 * The scan starts with WindowBottom at 13, so the expected positions follow by adding the steps
 * taken.
 */
#include <gtest/gtest.h>

#include "index/Index.h"
#include "platform/Basic.h"
#include "support/Harness.h"
#include "ui/Ui.h"

namespace tw {
namespace {

using test::Scenario;

// As wide as the name field that Name() reads, so a filler row compares equal to it.
const std::string kBlocks = Repeat(219, 28);

// From the main menu into the quick scan ("i" selects INDX).
Scenario& AtIndex(Scenario& s) {
  // Only queues the input. The caller adds its own keys after these and then calls Run().
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"i", "Enter"});
  return s;
}

// Finds the menu bar by colour rather than by text: the first row from 9 to 19 with colour 0 on 7
// at column 7. The result is empty when no row is lit, which fails a comparison with a menu text.
std::string Highlighted(Scenario& s) {
  for (int row = 9; row <= 19; ++row)
    if (s.Bg(row, 7) == 7 && s.Fg(row, 7) == 0) return s.Row(row, 7, 31);
  return "";
}

// Starts at column 47 because column 46 is kept for the pointer, which PointerShown() checks by
// itself.
std::string Name(Scenario& s, int row) { return s.Row(row, 47, 28); }
bool PointerShown(Scenario& s) { return s.Shows(18, 46, Chr(16)); }

TEST(DataList, IndexItems) {
  Scenario s;
  Program& p = s.Build();
  // Nine lines of instructions, the title and its rule, then 162 entries. The entries are
  // therefore items 12 to 173, and item 174 is the first past the end.
  EXPECT_EQ(DataListSize(), 9 + 2 + 162);
  struct {
    int item;
    std::string text;
  } cases[] = {
      {9, Chr(192) + Repeat(196, 55) + Chr(217)},  // the disclaimer box still ends the first nine
      {10, "        TOPIC INDEX          "},
      {11, std::string(29, '=')},
      {12, "ACCRUAL BASIS ACCOUNTING    \\206"},
      {14, "ACCOUNTING                   "},  // a heading: the field and one blank
      {15, "...Internal controls        \\203"},
      {43, "...Employment (payroll) tax \\247\\230\\258\\260"},
      {62, "FINANCING  -- SOURCES       \\211"},
      {149, "WORKERS COMPENSATION        \\239"},
      {150, "1099 FORMS                  \\267"},
      {173, "WORKMEN'S COMPENSATION      \\239"},
      {174, ""},  // past the end
  };
  for (const auto& c : cases) {
    // Sets the position anew for each case, since the items tested are not consecutive.
    SetDataListPosition(p, c.item);
    EXPECT_EQ(ReadDataItem(p), c.text) << "item " << c.item;
  }
  // Every entry: a 28-character name field, then a reference list or one blank.
  SetDataListPosition(p, 12);
  int headings = 0;
  for (int item = 12; item <= DataListSize(); ++item) {
    std::string entry = ReadDataItem(p);
    // Must stop the test on a short entry, because entry[28] is read next.
    ASSERT_GE(entry.size(), 29u) << entry;
    // A heading has a blank at index 28 and ends there. Any other entry has its first backslash at
    // that index, which also shows that no name contains one.
    if (entry.size() == 29 && entry[28] == ' ') ++headings;
    else EXPECT_EQ(entry.find('\\'), 28u) << entry;
  }
  EXPECT_EQ(headings, 4);
}

TEST(QuickScan, FirstScreen) {
  Scenario s;
  AtIndex(s).Run();
  Program& p = s.program();
  EXPECT_EQ(p.ScrollEnd, 150);
  EXPECT_EQ(s.Row(9, 46, 29), Repeat(219, 29));
  EXPECT_EQ(s.Row(10, 46, 29), " Press Up/Down cursor keys to");
  EXPECT_EQ(s.Row(11, 46, 29), " scan index, or <Esc> to exit");
  EXPECT_EQ(Name(s, 12), kBlocks);
  EXPECT_EQ(s.Row(14, 46, 29), " Use PG-UP / PG-DN for paging");
  EXPECT_EQ(Name(s, 16), "        TOPIC INDEX         ");
  EXPECT_EQ(s.Row(17, 46, 29), " " + std::string(28, '='));
  EXPECT_EQ(s.Row(18, 46, 29), Chr(16) + "ACCRUAL BASIS ACCOUNTING    ");
  EXPECT_EQ(s.Fg(18, 47), 0);
  EXPECT_EQ(s.Bg(18, 47), 7);
  EXPECT_TRUE(s.Shows(22, 46, "Press <ENTER> to select " + Chr(16) + "Item"));
  EXPECT_EQ(s.Fg(22, 46), 14);
  EXPECT_EQ(s.Bg(22, 46), 0);
  // These lines would belong to items 150 to 173, from 1099 FORMS on. The scan shows filler in
  // their place.
  for (int k = 151; k <= 174; ++k) EXPECT_EQ(p.TextLines[k], Repeat(219, 29)) << "line " << k;
}

// One run of the scan: the keys pressed after it opens and what the screen must show when they are
// used up. Names may be given without trailing blanks, as the test pads them to 28.
struct ScanCase {
  const char* name;
  std::vector<std::string> keys;
  std::string top;     // the name on row 9
  std::string bottom;  // the name on row 18, under the pointer
  bool pointer;
  int toneHz;          // 0: no tone beyond the dispatcher's
};

// Lets GoogleTest print the case's name in its messages instead of the raw bytes of the struct.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ScanMoves : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanMoves, Show) {
  const ScanCase& c = GetParam();
  Scenario s;
  AtIndex(s);
  for (const std::string& k : c.keys) s.Key(k);
  s.Run();
  EXPECT_EQ(Name(s, 9), Fit(c.top, 28));
  EXPECT_EQ(Name(s, 18), Fit(c.bottom, 28));
  EXPECT_EQ(PointerShown(s), c.pointer);
  // Both tones are checked in each case, so a case that expects one also proves the other silent,
  // and 0 proves both silent.
  EXPECT_EQ(s.Sounded(450, 2), c.toneHz == 450);
  EXPECT_EQ(s.Sounded(550, 3), c.toneHz == 550);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ScanMoves,
    testing::Values(
        ScanCase{"down", {"Down"}, "Press Up/Down cursor keys to", "ACCUMULATED EARNINGS TAX", true, 0},
        ScanCase{"blank_plus_and_2_step_down", {" ", "+", "2"}, kBlocks, "...Internal controls", true, 0},
        ScanCase{"minus_reaches_the_rule", {"-"}, kBlocks, std::string(28, '='), false, 0},
        ScanCase{"up_three_times_reaches_line_1", {"Up", "Up", "Up"}, kBlocks, kBlocks, false, 0},
        ScanCase{"up_past_line_1_stops_with_tone", {"Up", "Up", "Up", "8"}, kBlocks, kBlocks, false, 450},
        ScanCase{"page_down_is_nine", {"PgDn"}, "ACCRUAL BASIS ACCOUNTING", "BUSINESS BUYER'S CHECKLIST", true, 0},
        ScanCase{"keypad_3_then_page_up", {"3", "PgUp"}, kBlocks, "ACCRUAL BASIS ACCOUNTING", true, 0},
        ScanCase{"heading_gets_no_pointer", {"Down", "Down"}, "scan index, or <Esc> to exit", "ACCOUNTING",
                 false, 0},
        ScanCase{"home_puts_title_on_top", {"PgDn", "Home"}, "        TOPIC INDEX", "ASSUMED NAME", true, 0},
        ScanCase{"end_shows_last_entry", {"End"}, "TRADE NAMES", "WORKERS COMPENSATION", true, 0},
        ScanCase{"paging_stops_with_last_entry_on_top", std::vector<std::string>(20, "PgDn"),
                 "WORKERS COMPENSATION", kBlocks, false, 550},
        ScanCase{"other_keys_ignored", {"x", "Left", "F2", "5"}, kBlocks, "ACCRUAL BASIS ACCOUNTING", true, 0}),
    [](const testing::TestParamInfo<ScanCase>& tested) { return tested.param.name; });

TEST(QuickScan, TheWheelStepsLikeTheArrows) {
  using Action = MouseEvent::Action;
  Scenario wheel, arrows;
  // The last turn is made at a far corner, outside the list, and still counts: the wheel acts
  // wherever the mouse points.
  AtIndex(wheel).Mouse(Action::WheelDown, 12, 50).Mouse(Action::WheelDown, 12, 50).Mouse(Action::WheelUp, 1, 1);
  AtIndex(arrows).Keys({"Down", "Down", "Up"});
  wheel.Run();
  arrows.Run();
  // Two steps down and one up from 13.
  EXPECT_EQ(wheel.program().WindowBottom, 14);
  EXPECT_EQ(test::RenderScreen(wheel.screen()), test::RenderScreen(arrows.screen()));
}

TEST(QuickScan, EnterOpensNothingOnHeadingOrPastTheEnd) {
  const std::vector<std::string> heading = {"Down", "Down"};
  const std::vector<std::string> pastEnd(20, "PgDn");
  // The loop goes over pointers so that the position check below can tell the two cases apart by
  // address.
  for (const auto* keys : {&heading, &pastEnd}) {
    Scenario s;
    AtIndex(s);
    for (const std::string& k : *keys) s.Key(k);
    s.Keys({"Enter", "Down"});  // still in the scan: the Down moves the list
    s.Run();
    EXPECT_EQ(s.Find("TEXT VIEWING WINDOW").first, 0);
    // The heading case moves three steps in all, 13 to 16. The other is already at its limit, 150
    // + 9, and the last Down leaves it there.
    EXPECT_EQ(s.program().WindowBottom, keys == &heading ? 16 : 159);
    for (int row = 9; row <= 18; ++row) EXPECT_EQ(s.Row(row).find("1099"), std::string::npos);
  }
}

TEST(QuickScan, EnterLoadsTheEntrysFilesInOrder) {
  Scenario s;
  // The files are named in the order of the entry's references, which is not numerical, so loading
  // them sorted would fail the test.
  s.HomeFile("F247.QDX", test::Lines({"@002 CH10", "WITHHOLDING PART"}))
      .HomeFile("F230.QDX", test::Lines({"@002 CH11", "DISABILITY PART"}))
      .HomeFile("F258.QDX", test::Lines({"@002 CH12", "FICA PART"}))
      .HomeFile("F260.QDX", test::Lines({"@002 CH13", "FUTA PART"}));
  // 13 + 42 = 55.
  AtIndex(s).Key("Down", 42);  // line 55 under the pointer
  s.Keys({"Enter"});
  s.Run();
  const Program& p = s.program();
  // Cuts the padding off a text line. On an all-blank line find_last_not_of gives npos, and npos +
  // 1 wraps to 0, so the result is empty.
  auto text = [&](int k) { return p.TextLines[k].substr(0, p.TextLines[k].find_last_not_of(' ') + 1); };
  // The four texts follow one another without a gap, so the "@002" line that opens each file takes
  // up no text line.
  EXPECT_EQ(text(14), "WITHHOLDING PART");
  EXPECT_EQ(text(15), "DISABILITY PART");
  EXPECT_EQ(text(16), "FICA PART");
  EXPECT_EQ(text(17), "FUTA PART");
  EXPECT_NE(s.Find("TEXT VIEWING WINDOW").first, 0);
}

TEST(QuickScan, EscBackToMainWithIndxHighlighted) {
  Scenario s;
  // Pages down first, so that leaving is tested from a scrolled list.
  AtIndex(s).Keys({"PgDn", "Esc"});
  s.Run();
  EXPECT_EQ(Highlighted(s), "INDX  Quick scan of topic index");
  // Find() gives row 0 for a text that is not on the screen.
  EXPECT_EQ(s.Find("DIALOG WINDOW").first, 0);
  EXPECT_EQ(s.Find("Press <ENTER> to select").first, 0);
}

}  // namespace
}  // namespace tw
