// The screen-reader mode on the grid and Ctrl-G in both modes: what each
// kind of screen says of itself, moves that change nothing but the cursor,
// the reading line of the viewer, the extents on the last row, boxes given
// their rows alone, and the mode's golden screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "checklist/FirmProfileFile.h"
#include "support/Firms.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

const std::string kCtrlG = "\x07";

Scenario& AtMenu(Scenario& s, bool reader) {
  return s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").ScreenReader(reader);
}

// Runs the scenario; returns the last two rows as they stood at the last
// wait for a key, as one text.
std::string LastRowsAtLastWait(Scenario& s) {
  std::string rows;
  s.keyboard().OnFrame([&] { rows = s.Row(24) + s.Row(25); });
  s.Run();
  return rows;
}

// The text with each run of blanks made one blank, as it reads.
std::string Words(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  return out;
}

// Ctrl-G on each kind of screen: the words it shows, and that the key after
// it acts as it would have without it, leaving no trace.
struct WhereCase {
  const char* name;
  std::vector<std::string> keys;  // to reach the screen
  const char* says;               // in the last rows after Ctrl-G; "" for an entry field
  std::string next;               // the key after Ctrl-G
  bool firm = false;              // a complete firm profile is saved
};
void PrintTo(const WhereCase& c, std::ostream* o) { *o << c.name; }

void Prepare(Scenario& s, const WhereCase& c, bool reader) {
  AtMenu(s, reader);
  if (c.firm) s.HomeFile("FIRMINFO.QDX", FirmProfileBytes(test::Firm()));
  for (const std::string& k : c.keys) s.Key(k);
}

class WhereAmI : public testing::TestWithParam<WhereCase> {};

TEST_P(WhereAmI, SaysWhereAndTheKeysUntilTheNextKeyInBothModes) {
  const WhereCase& c = GetParam();
  for (bool reader : {false, true}) {
    SCOPED_TRACE(reader ? "screen-reader mode" : "normal mode");
    Scenario asked;
    Prepare(asked, c, reader);
    asked.Key(kCtrlG);
    const std::string shown = LastRowsAtLastWait(asked);
    Scenario plain;
    Prepare(plain, c, reader);
    const std::string before = LastRowsAtLastWait(plain);
    if (*c.says == '\0') {
      // An entry field takes Ctrl-G as it takes any control key: a blank.
      EXPECT_EQ(shown, before);
      continue;
    }
    EXPECT_NE(Words(shown).find(c.says), std::string::npos) << shown;
    Scenario after;
    Prepare(after, c, reader);
    after.Keys({kCtrlG, c.next});
    after.Run();
    Scenario without;
    Prepare(without, c, reader);
    without.Key(c.next);
    without.Run();
    EXPECT_EQ(test::RenderScreen(after.screen()), test::RenderScreen(without.screen()));
  }
}

const std::vector<std::string> kToWorksheet = {"Right", "p", "Enter", "S", "Enter"};

INSTANTIATE_TEST_SUITE_P(
    Screens, WhereAmI,
    testing::Values(
        WhereCase{"menu", {"Down"}, "MAIN menu, item 2 of 9: STATE Select state law to apply. Up Down", "Down"},
        WhereCase{"help", {"F1"}, "Help window for DATA. any key continues.", "Esc"},
        WhereCase{"viewer",
                  {"Right", "Enter", "Down"},
                  "Text viewer: MONEY SOURCES FOR A START-UP, line ",
                  "Down"},
        WhereCase{"checklist", {"Left", "s", "Enter"}, "Checklist: BUSINESS STARTUP CHECKLIST, line 1 of", "PgDn", true},
        WhereCase{"index scan", {"i", "Enter", "Down"}, "Topic index, entry ", "Down"},
        WhereCase{"keyword search field", {"k", "Enter"}, "", ""},
        WhereCase{"keyword search match",
                  {"k", "Enter", "PROPRIETOR", "Enter"},
                  "Keyword search, possible match: ",
                  "N"},
        WhereCase{"questionnaire field", {"Enter"}, "", ""},
        WhereCase{"editor", kToWorksheet, "Worksheet editor: business plan, line 1 of ", "Down"},
        WhereCase{"self-test", {"t", "t", "Enter", "Enter"}, "Self-test, question 1 of 10. A, B or C answers", "A"},
        WhereCase{"viewer's choice box", {"Right", "Enter", "Esc"}, "Choice. Enter continues, Esc menu, P prints.", "Enter"},
        WhereCase{"print prompt", {"Right", "Enter", "Esc", "P"}, "Print. Enter begins printing, Esc cancels.", "Esc"},
        WhereCase{"worksheet's choice box",
                  {"Right", "p", "Enter", "S", "Enter", "Esc"},
                  "Choice. Enter continues editing, Esc menu, P prints, S saves.",
                  "Enter"}),
    [](const testing::TestParamInfo<WhereCase>& tested) {
      std::string name;
      for (char ch : std::string(tested.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(WhereAmI, RepeatsTheLastMessage) {
  Scenario s;
  // MONY prints on two pages; past the page prompt the printing is done.
  AtMenu(s, false).Keys({"Right", "Enter", "Esc", "P", "Enter", " "}).Key(kCtrlG);
  const std::string shown = Words(LastRowsAtLastWait(s));
  EXPECT_NE(shown.find("Last message: ...PRINTING COMPLETED..."), std::string::npos) << shown;
}

// What a screen reader is given at each wait for a key: the rows as it
// reads them and the cursor's row.
struct ReaderFrameSeen {
  std::vector<std::string> rows;
  int cursorRow = 0;
};
std::vector<ReaderFrameSeen> FramesAtWaits(Scenario& s) {
  std::vector<ReaderFrameSeen> frames;
  s.keyboard().OnFrame([&] {
    ReaderFrameSeen f;
    for (int r = 1; r <= kRows; ++r) f.rows.push_back(test::ReaderRow(s.screen(), r));
    f.cursorRow = s.screen().Row();
    frames.push_back(f);
  });
  s.Run();
  return frames;
}

// A move within what is shown changes no row a reader is given (a marker
// leaving a row, a position on the last row, a pointer, a hint would each
// be spoken in place of the line): only the cursor goes to the line, which
// is then what both kinds of reader say.
TEST(ScreenReaderMode, AMoveChangesNothingButWhereTheCursorIs) {
  // The summary comparison of legal forms: four pages on, its first named
  // topic is seven lines below the top of the window.
  std::vector<std::string> toNamedTopic = {"Right", "Down", "Enter", "PgDn", "PgDn", "PgDn", "PgDn"};
  toNamedTopic.insert(toNamedTopic.end(), 6, "Down");
  struct Case {
    const char* name;
    std::vector<std::string> reach;
    std::string move;
    int rows;  // how far the cursor goes
    bool firm = false;
    bool onNamedTopic = false;  // the line moved to names a topic Enter opens
  };
  const Case cases[] = {
      {"menu down", {}, "Down", 1},
      {"menu up past the top", {}, "Up", 8},
      {"menu by letter", {}, "s", 1},
      {"index down", {"i", "Enter", "Up", "Up"}, "Down", 1},
      {"viewer down", {"Right", "Enter"}, "Down", 1},
      {"viewer onto a named topic", toNamedTopic, "Down", 1, false, true},
      {"checklist down", {"Left", "s", "Enter"}, "Down", 1, true},
  };
  for (const Case& c : cases) {
    Scenario s;
    AtMenu(s, true);
    if (c.firm) s.HomeFile("FIRMINFO.QDX", FirmProfileBytes(test::Firm()));
    for (const std::string& k : c.reach) s.Key(k);
    s.Key(c.move);
    const std::vector<ReaderFrameSeen> frames = FramesAtWaits(s);
    ASSERT_GE(frames.size(), 2u) << c.name;
    const ReaderFrameSeen& before = frames[frames.size() - 2];
    const ReaderFrameSeen& after = frames.back();
    for (int r = 0; r < kRows; ++r) EXPECT_EQ(after.rows[r], before.rows[r]) << c.name << ", row " << r + 1;
    EXPECT_EQ(after.cursorRow, before.cursorRow + c.rows) << c.name;
    if (c.onNamedTopic) {
      EXPECT_GT(s.program().XrefLine, 0) << c.name;
    }
  }
}

TEST(ScreenReaderMode, TheSelectionHasNoMarkerAndTheCursorOnIt) {
  Scenario s;
  AtMenu(s, true).Keys({"Down", "Down"});
  s.Run();
  EXPECT_EQ(test::ReaderRow(s.screen(), 11).substr(5, 6), " INDX ");
  EXPECT_EQ(test::ReaderRow(s.screen(), 4).substr(3, 6), " MAIN ");
  EXPECT_EQ(std::make_pair(s.screen().Row(), s.screen().Col()), std::make_pair(11, 7));
  // A new menu is news: its title and items are read; the bar of titles
  // does not change.
  Scenario next;
  AtMenu(next, true).Keys({"Right"});
  const std::vector<ReaderFrameSeen> frames = FramesAtWaits(next);
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames.back().rows[3], frames.front().rows[3]);
  EXPECT_NE(frames.back().rows[7].find("Business Start Up MENU"), std::string::npos) << frames.back().rows[7];
  EXPECT_EQ(frames.back().cursorRow, 9);
}

// The viewer in the mode after some Downs: the window's top, the reading
// line and the last row.
struct Reading {
  int top, line, row;
  std::string lastRow;
};
Reading ReadAfterDowns(int downs) {
  Scenario s;
  AtMenu(s, true).Keys({"Right", "Enter"}).Key("Down", downs);
  Program& p = s.Build();
  Reading r{};
  s.keyboard().OnFrame([&] { r.lastRow = s.Row(25); });
  s.Run();
  r.top = p.WindowTop;
  r.line = p.WindowTop + p.ReadingRow;
  r.row = s.screen().Row();
  EXPECT_EQ(r.row, p.ReadingRow + 9) << "the cursor is on the reading line";
  return r;
}

TEST(ScreenReaderMode, TheReadingLineMovesBeforeTheWindowScrolls) {
  const Reading start = ReadAfterDowns(0);
  const Reading moved = ReadAfterDowns(3);
  EXPECT_EQ(moved.top, start.top) << "the text did not move";
  EXPECT_EQ(moved.line, start.line + 3);
  const Reading scrolled = ReadAfterDowns(23);
  EXPECT_EQ(scrolled.line, start.line + 23);
  EXPECT_EQ(scrolled.row, 21) << "on the bottom row once the window scrolls";
  EXPECT_NE(start.lastRow.find(" lines"), std::string::npos) << start.lastRow;
  EXPECT_EQ(scrolled.lastRow, start.lastRow) << "the last row does not follow the line";
}

TEST(ScreenReaderMode, EnterOpensTheDetailOfTheLineBeingRead) {
  auto checklist = [](int downs, bool enter) {
    auto s = std::make_unique<Scenario>();
    AtMenu(*s, true).HomeFile("FIRMINFO.QDX", FirmProfileBytes(test::Firm())).Keys({"Left", "s", "Enter"});
    s->Key("Down", downs);
    if (enter) s->Key("Enter");
    s->Run();
    return s;
  };
  std::unique_ptr<Scenario> first = checklist(0, false);
  const Program& p = first->program();
  int downs = 0;
  for (int line = p.WindowTop + p.ReadingRow; p.TextLines[line].find('\\') != 71; ++line) ++downs;
  std::unique_ptr<Scenario> onIt = checklist(downs, false);
  const Program& q = onIt->program();
  EXPECT_EQ(onIt->Row(q.ReadingRow + 9, 5, 10), "  MORE?   ") << "said on the line being read";
  std::unique_ptr<Scenario> opened = checklist(downs, true);
  EXPECT_EQ(opened->program().ViewMode, "ON") << "its detail opened";
  EXPECT_EQ(opened->program().ReturnLine, q.WindowTop + q.ReadingRow) << "and will come back to it";
}

// The last row's end says how much a screen holds, which no move changes;
// where it is, Ctrl-G says.
TEST(ScreenReaderMode, ExtentsInWordsAtTheEndOfTheLastRow) {
  struct Case {
    std::vector<std::string> keys;
    const char* extent;  // "" for none
  };
  const Case cases[] = {
      {{"Enter"}, ""},
      {{"Enter", "ACME", "Enter"}, ""},
      {{"i", "Enter"}, "138 entries"},
      {{"i", "Enter", "PgDn", "Down"}, "138 entries"},
      {{"Right", "Enter", "PgDn"}, " lines"},
      {kToWorksheet, " lines"},
  };
  for (const Case& c : cases) {
    Scenario s;
    AtMenu(s, true);
    for (const std::string& k : c.keys) s.Key(k);
    const std::string end = LastRowsAtLastWait(s).substr(80 + 61);
    if (*c.extent == '\0') {
      EXPECT_EQ(end.find_first_not_of(' '), std::string::npos) << c.keys.front() << ": " << end;
    } else {
      EXPECT_NE(end.find(c.extent), std::string::npos) << c.keys.front() << ": " << end;
    }
    EXPECT_EQ(end.find("ine "), std::string::npos) << "no position: " << end;
  }
}

TEST(ScreenReaderMode, TheEditorDrawsNoBlockUnderTheCursor) {
  Scenario s;
  AtMenu(s, true);
  for (const std::string& k : kToWorksheet) s.Key(k);
  s.Keys({"End", "Enter", "Two"});
  s.Run();
  EXPECT_EQ(s.Row(16).find('\xDB'), std::string::npos) << s.Row(16);
  EXPECT_TRUE(s.Shows(16, 24, "Two ")) << s.Row(16);
}

TEST(ScreenReaderMode, ARefusedAnswerLeavesItsReasonWhereTheCursorIsUntilTheNextKey) {
  for (bool reader : {false, true}) {
    Scenario s;
    AtMenu(s, reader).Keys({"Enter", "ACME", "Enter", "X", "Enter"});
    std::string field;
    std::pair<int, int> cursor;
    s.keyboard().OnFrame([&] {
      field = s.Row(17, 59, 13);
      cursor = {s.screen().Row(), s.screen().Col()};
    });
    s.Run();
    EXPECT_EQ(field, reader ? "Answer Y or N" : std::string(13, ' ')) << (reader ? "mode" : "normal");
    EXPECT_EQ(cursor, std::make_pair(17, 59));
    EXPECT_TRUE(s.Sounded(450, 2));
    Scenario typed;
    AtMenu(typed, reader).Keys({"Enter", "ACME", "Enter", "X", "Enter", "y"});
    typed.keyboard().OnFrame([&] { field = typed.Row(17, 59, 13); });
    typed.Run();
    EXPECT_EQ(field, "Y" + std::string(12, ' ')) << "the reason goes with the first key";
  }
}

TEST(ScreenReaderMode, ABoxSaysItsKeysOnTheLastRowAndPutsTheRowBackWhenItCloses) {
  Scenario open;
  AtMenu(open, true).Keys({"Right", "Enter", "Esc"});
  const std::string shown = LastRowsAtLastWait(open).substr(80);
  EXPECT_EQ(shown.rfind("Choice: Enter continues, Esc menu, P prints", 0), 0u) << shown;
  Scenario closed;
  AtMenu(closed, true).Keys({"Right", "Enter", "Esc", "Enter"});
  Scenario never;
  AtMenu(never, true).Keys({"Right", "Enter"});
  EXPECT_EQ(LastRowsAtLastWait(closed), LastRowsAtLastWait(never));
}

// The mode's own golden screens, at 25 rows and as 24 rows show them.
TEST(ScreenReaderMode, GoldenScreens) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"menu", {"Down"}},
      {"help", {"F1"}},
      {"viewer", {"Right", "Down", "Enter", "Down", "Down"}},
      {"viewer-box", {"Right", "Down", "Enter", "Down", "Down", "Esc"}},
      {"index", {"i", "Enter", "Down", "Down"}},
      {"question", {"Enter", "ACME TOOLS", "Enter"}},
      {"editor", {"Right", "p", "Enter", "S", "Enter", "End", "Enter", "Two trucks"}},
  };
  for (const Case& c : cases) {
    for (bool rows24 : {false, true}) {
      Scenario s;
      AtMenu(s, true);
      for (const std::string& k : c.keys) s.Key(k);
      Screen atWait;  // as the terminal showed it while the program waited
      s.keyboard().OnFrame([&] { atWait = s.screen(); });
      s.Run();
      EXPECT_EQ(test::CompareWithReaderGolden(atWait, c.name, rows24), "") << c.name << (rows24 ? " at 24" : "");
    }
  }
}

}  // namespace
}  // namespace tw
