#include <gtest/gtest.h>

#include "platform/Basic.h"
#include "platform/headless/Headless.h"
#include "support/Harness.h"
#include "worksheets/LineEditor.h"
#include "worksheets/WorksheetFixture.h"

namespace tw {
namespace {

using test::Answer;
using test::kFirstLine;
using test::kLastLine;
using test::NewMark;
using test::Scenario;

TEST(LineEditor, NavigationKeys) {
  const int closing = kLastLine + 1;
  struct {
    std::vector<std::string> keys;
    int top;
  } cases[] = {
      {{"Down"}, 2},           {{" "}, 2},           {{"2"}, 2},           {{"Down", "Up"}, 1},
      {{"Down", "8"}, 1},      {{"PgDn"}, 13},       {{"3"}, 13},          {{"PgDn", "PgUp"}, 1},
      {{"PgDn", "9"}, 1},      {{"Home"}, kFirstLine}, {{"7"}, kFirstLine}, {{"End"}, closing - 12},
      {{"1"}, closing - 12},   {{"End", "PgDn"}, closing}, {{"x", "Tab", "F1"}, 1},
  };
  for (const auto& c : cases) {
    Scenario s;
    NewMark(s, test::kStartLine);
    for (const auto& k : c.keys) s.Key(k);
    s.Run();
    EXPECT_EQ(s.program().WindowTop, c.top) << c.keys[0] << " " << c.keys.size();
    EXPECT_EQ(s.program().WindowBottom, c.top + 12);
  }
}

TEST(LineEditor, HomeAndEndShowTheWorksheetNotTheHeader) {
  Scenario home;
  NewMark(home, 15).Key("Home");
  home.Run();
  EXPECT_TRUE(home.Shows(9, 5, "TITLE RULE")) << "the first worksheet line on top";

  Scenario end;
  NewMark(end, 15).Key("End");
  end.Run();
  EXPECT_EQ(end.Row(21, 5, 71), Repeat(' ', 71)) << "the closing line at the bottom";
  EXPECT_TRUE(end.Shows(20, 5, "     --END OF WORKSHEET--"));
}

TEST(LineEditor, WindowLimitsSound) {
  Scenario top;
  NewMark(top, test::kStartLine).Key("Up");
  top.Run();
  EXPECT_EQ(top.program().WindowTop, 1);
  EXPECT_TRUE(top.Sounded(450, 2));

  Scenario bottom;
  NewMark(bottom, test::kStartLine).Keys({"End", "PgDn", "Down"});
  bottom.Run();
  EXPECT_EQ(bottom.program().WindowTop, kLastLine + 1);
  EXPECT_TRUE(bottom.Sounded(550, 3));
}

TEST(LineEditor, EditPromptOnlyOnAnswerLines) {
  Scenario answer;
  NewMark(answer, 11);
  answer.Run();
  EXPECT_TRUE(answer.Shows(15, 5, "EDIT THIS?  " + Chr(16)));
  EXPECT_EQ(answer.Fg(15, 5), 15);
  EXPECT_EQ(answer.Bg(15, 5), 1);
  EXPECT_TRUE(answer.Shows(16, 5, "Press <Enter>"));
  EXPECT_EQ(answer.Bg(16, 5), 4);

  Scenario question;
  NewMark(question, 10).Keys({"Enter", "-"});
  question.Run();
  EXPECT_TRUE(question.Shows(15, 5, "   Question one, with comma"));
  EXPECT_EQ(question.program().WindowTop, 4) << "Enter and - do nothing there";
  EXPECT_EQ(question.program().PrintEnd, kLastLine);
  EXPECT_FALSE(question.Shows(19, 26, "Press <Enter> to enter changes"));
}

TEST(LineEditor, TypingModeDisplay) {
  Scenario s;
  NewMark(s, 11);
  s.Run();
  EXPECT_TRUE(s.Shows(1, 50, " Ins Key " + Chr(16)));
  EXPECT_EQ(s.Bg(1, 50), 7);
  EXPECT_TRUE(s.Shows(1, 60, " OVERWRITE MODE "));
  EXPECT_EQ(s.Bg(1, 60), 5);

  Scenario ins;
  NewMark(ins, 11).Key("Ins");
  ins.Run();
  EXPECT_TRUE(ins.Shows(1, 60, "   INSERT  MODE "));
  EXPECT_EQ(ins.program().TypingMode, ProgramState::Typing::Insert);
}

// Enter on line 11 opens the field with the cursor on position 20; the
// keys are typed, then Enter stores the line.
TEST(LineEditor, EditingField) {
  struct {
    const char* what;
    std::vector<std::string> keys;
    std::string line;
  } cases[] = {
      {"overwrite from position 20", {"abc"}, Answer({{20, 'a'}, {21, 'b'}, {22, 'c'}})},
      {"column 75 keeps replacing 71", {"End", "xyz"}, Answer({{71, 'z'}})},
      {"Right stops at column 75", {"End", "Right", "Right", "w"}, Answer({{71, 'w'}})},
      {"never left of column 15", {"Home", "Left", "Left", "q"}, Answer({{11, 'q'}})},
      {"Tab moves eight", {"Tab", "t"}, Answer({{28, 't'}})},
      {"Tab up to column 67", {"Tab", "Tab", "Tab", "Tab", "Tab", "Right", "Right", "Right", "Tab", "t"},
       Answer({{71, 't'}})},
      {"no Tab from column 68", {"Tab", "Tab", "Tab", "Tab", "Tab", "Right", "Right", "Right", "Right", "Tab", "t"},
       Answer({{64, 't'}})},
      {"Backspace blanks, nothing moves", {"abc", "Left", "Backspace"}, Answer({{20, 'a'}, {22, 'c'}})},
      {"Backspace in insert mode too", {"Ins", "abc", "Left", "Backspace"}, Answer({{20, 'a'}, {22, 'c'}})},
      {"Backspace at column 15", {"Home", "Backspace", "k"}, Answer({{11, 'k'}})},
      {"insert moves the rest right", {"mn", "Home", "Ins", "a"}, Answer({{11, 'a'}, {21, 'm'}, {22, 'n'}})},
      {"insert pushes the last one out", {"End", "Z", "Home", "Ins", "a"}, Answer({{11, 'a'}})},
      {"Del pulls a blank in at 71", {"End", "Z", "Home", "Del"}, Answer({{70, 'Z'}})},
      {"Del closes the gap", {"abc", "Left", "Left", "Left", "Del"}, Answer({{20, 'b'}, {21, 'c'}})},
      {"double quote refused", {"a\"b"}, Answer({{20, 'a'}, {21, 'b'}})},
      {"other keys refused", {"F1", "PgDn", "F10", "\x01", "a"}, Answer({{20, 'a'}})},
  };
  for (const auto& c : cases) {
    Scenario s;
    NewMark(s, 11).Key("Enter");
    for (const auto& k : c.keys) s.Key(k);
    s.Key("Enter");
    s.Run();
    EXPECT_EQ(s.program().TextLines[11], c.line) << c.what;
    EXPECT_EQ(s.program().TextLines[11].size(), 71u) << c.what;
  }
}

TEST(LineEditor, EditingFieldScreen) {
  Scenario s;
  NewMark(s, 11).Keys({"Enter", "a"});
  s.Run();
  EXPECT_TRUE(s.Shows(18, 24, Chr(201) + Repeat(205, 31) + Chr(187)));
  EXPECT_TRUE(s.Shows(19, 26, "Press <Enter> to enter changes"));
  EXPECT_TRUE(s.Shows(20, 26, "or else press <Esc> to cancel"));
  EXPECT_EQ(s.Bg(19, 26), 1);
  EXPECT_TRUE(s.Shows(16, 5, Chr(16))) << "the marker shows in the field";
  EXPECT_EQ(s.Fg(16, 24), 1);
  EXPECT_TRUE(s.Shows(16, 24, "a"));
  EXPECT_TRUE(s.Shows(15, 5, "EDIT THIS?")) << "the line itself stays as it was";

  struct {
    std::vector<std::string> keys;
    char shown;
    int fg, bg;
    bool blink;
  } cursors[] = {
      {{}, char(219), 4, 0, false},          // overwrite, on a blank
      {{"Ins"}, char(219), 4, 7, true},      // insert, on a blank
      {{"a", "Left"}, 'a', 15, 4, false},    // overwrite, on a character
      {{"Ins", "a", "Left"}, 'a', 15, 4, true},
  };
  for (const auto& c : cursors) {
    Scenario t;
    NewMark(t, 11).Key("Enter");
    for (const auto& k : c.keys) t.Key(k);
    t.Run();
    int column = 24;
    EXPECT_EQ(t.Row(16, column, 1), std::string(1, c.shown)) << c.keys.size();
    EXPECT_EQ(t.Fg(16, column), c.fg) << c.keys.size();
    EXPECT_EQ(t.Bg(16, column), c.bg) << c.keys.size();
    EXPECT_EQ(t.Blink(16, column), c.blink) << c.keys.size();
  }
}

TEST(LineEditor, EnterStoresAndMovesOnEscCancels) {
  Scenario enter;
  NewMark(enter, 11).Keys({"Enter", "abc", "Enter"});
  enter.Run();
  EXPECT_EQ(enter.program().WindowTop, 6) << "the next line becomes current";
  EXPECT_EQ(enter.program().UndoKind, "edited");
  EXPECT_EQ(enter.program().UndoLine, 11);
  EXPECT_TRUE(enter.Shows(25, 1, "  F2-UNDO?"));
  EXPECT_EQ(enter.Fg(25, 3), 11);
  EXPECT_EQ(enter.Fg(25, 5), 14);
  EXPECT_EQ(enter.Bg(25, 5), 4);

  Scenario esc;
  NewMark(esc, 11).Keys({"Enter", "abc", "Esc"});
  esc.Run();
  EXPECT_EQ(esc.program().WindowTop, 5);
  EXPECT_EQ(esc.program().TextLines[11], Chr(16));
  EXPECT_EQ(esc.program().UndoKind, "");
}

TEST(LineEditor, InsertOnlyWellInsideTheWorksheet) {
  struct {
    int line;
    bool inserts;
  } cases[] = {
      {7, false},               // the header
      {kFirstLine, false},      // the first worksheet line
      {kFirstLine + 1, true},   // a question line will do
      {kLastLine - 3, true},
      {kLastLine - 2, false},
      {kLastLine, false},
  };
  for (const auto& c : cases) {
    Scenario s;
    NewMark(s, c.line).Key("+");
    s.Run();
    const Program& p = s.program();
    EXPECT_EQ(p.PrintEnd, kLastLine + (c.inserts ? 1 : 0)) << c.line;
    EXPECT_EQ(p.ScrollEnd, p.PrintEnd + 1) << c.line;
    EXPECT_EQ(p.WindowBottom - 6, c.line + (c.inserts ? 1 : 0)) << c.line;
    EXPECT_FALSE(s.Sounded(500, 5)) << c.line;
    if (!c.inserts) continue;
    EXPECT_EQ(p.TextLines[c.line + 1], Chr(16) + Repeat(' ', 18) + Repeat('_', 52)) << c.line;
    EXPECT_EQ(p.TextLines[p.ScrollEnd], Repeat(' ', 71)) << c.line;
    EXPECT_TRUE(s.Shows(25, 12, "WORKSHEET MEMORY SPACE: ")) << c.line;
    EXPECT_TRUE(s.Shows(15, 5, "EDIT THIS?")) << "the new line is current";
  }
}

TEST(LineEditor, DeleteAndUndo) {
  // Line 11 holds "abc"; it is deleted and put back.
  auto deleted = [](Scenario& s, int line) -> Scenario& {
    NewMark(s, line).Keys({"Enter", "abc", "Enter", "Up", "-"});
    return s;
  };
  for (int line : {11, 19}) {
    Scenario s;
    deleted(s, line);
    s.Run();
    const Program& p = s.program();
    EXPECT_EQ(p.PrintEnd, kLastLine - 1) << line;
    EXPECT_EQ(p.ScrollEnd, kLastLine) << line;
    EXPECT_EQ(p.TextLines[kLastLine], Repeat(' ', 71)) << "the closing line moved up";
    EXPECT_EQ(p.TextLines[kLastLine + 1], Repeat(219, 71));
    EXPECT_EQ(p.WindowBottom - 6, line) << "the window stays";
    EXPECT_EQ(p.UndoKind, "deleted");

    Scenario ask;
    deleted(ask, line).Key("Home").Key("F2");
    ask.Run();
    EXPECT_EQ(ask.program().WindowBottom - 6, line) << "the deleted line's place is current";
    EXPECT_TRUE(ask.Shows(10, 18, "Do you want to undo last line you deleted? [Y/N]"));
    EXPECT_TRUE(ask.Shows(9, 15, Chr(213) + Repeat(205, 50) + Chr(184)));
    EXPECT_TRUE(ask.Shows(15, 5, Chr(16) + Repeat(' ', 18) + "abc"));
    EXPECT_EQ(ask.Bg(15, 5), 1);

    Scenario yes;
    deleted(yes, line).Keys({"Home", "F2", "y"});
    yes.Run();
    const Program& q = yes.program();
    EXPECT_EQ(q.PrintEnd, kLastLine) << line;
    EXPECT_EQ(q.TextLines[line], Answer({{20, 'a'}, {21, 'b'}, {22, 'c'}})) << line;
    EXPECT_EQ(q.TextLines[kLastLine].substr(0, 25), "     --END OF WORKSHEET--");
    EXPECT_EQ(q.TextLines[kLastLine + 1], Repeat(' ', 71));
    EXPECT_EQ(q.UndoKind, "");
    EXPECT_EQ(yes.Row(25, 1, 11), Repeat(' ', 11)) << "the hint is gone";
  }
}

TEST(LineEditor, DecliningTheUndoKeepsIt) {
  for (const char* no : {"n", "N", "Esc"}) {
    Scenario s;
    NewMark(s, 11).Keys({"-", "F2", "x", no});
    s.Run();
    EXPECT_EQ(s.program().PrintEnd, kLastLine - 1) << no;
    EXPECT_EQ(s.program().UndoKind, "deleted") << no;
    EXPECT_TRUE(s.Shows(25, 1, "  F2-UNDO?")) << no;
    EXPECT_FALSE(s.Shows(10, 18, "Do you want")) << "the window is repainted";
  }
  Scenario again;
  NewMark(again, 11).Keys({"-", "F2", "n", "F2", "Y"});
  again.Run();
  EXPECT_EQ(again.program().PrintEnd, kLastLine);
}

TEST(LineEditor, UndoOfAnEdit) {
  Scenario s;
  NewMark(s, 11).Keys({"Enter", "abc", "Enter", "Down", "Down", "F2"});
  s.Run();
  EXPECT_TRUE(s.Shows(10, 18, "Do you want to undo last line you edited? [Y/N]"));
  EXPECT_TRUE(s.Shows(16, 5, Chr(16))) << "the old text below the line";
  EXPECT_EQ(s.Bg(16, 5), 1);
  EXPECT_EQ(s.program().WindowBottom - 6, 11);

  Scenario yes;
  NewMark(yes, 11).Keys({"Enter", "abc", "Enter", "F2", "Y"});
  yes.Run();
  EXPECT_EQ(yes.program().TextLines[11], Chr(16));
  EXPECT_EQ(yes.program().PrintEnd, kLastLine);
}

TEST(LineEditor, AnInsertionClearsTheUndo) {
  Scenario s;
  // After "+" the F2 asks nothing, so "-" deletes the new line.
  NewMark(s, 11).Keys({"-", "+", "F2", "-"});
  s.Run();
  EXPECT_EQ(s.program().UndoKind, "deleted");
  EXPECT_EQ(s.program().UndoText, Chr(16) + Repeat(' ', 18) + Repeat('_', 52));
  EXPECT_EQ(s.program().PrintEnd, kLastLine - 1);
}

// A worksheet built straight into TextLines, for lengths a template seldom has:
// header lines 1 to 8, the worksheet from 9 to `printEnd`, all answers.
struct Direct {
  Scenario s;
  Program& p;
  explicit Direct(int printEnd) : p(s.Build()) {
    p.TopicCode = "MARK";
    p.EditMode = "EDIT";
    for (int i = 1; i <= 8; ++i) p.TextLines[i] = "header";
    p.PrintFrom = 9;
    p.PrintEnd = printEnd;
    p.ScrollEnd = printEnd + 1;
    for (int i = 9; i <= printEnd; ++i) p.TextLines[i] = Chr(16) + " line " + std::to_string(i);
    if (p.ScrollEnd <= kTextLines) p.TextLines[p.ScrollEnd] = Repeat(' ', 71);
  }
  void Edit(int current, std::initializer_list<std::string> keys) {
    p.WindowBottom = current + 6;
    p.WindowTop = p.WindowBottom - 12;
    s.Keys(keys);
    try {
      EditWorksheet(p, "worksheet");
    } catch (const ScriptExhausted&) {
    }
  }
};

TEST(LineEditor, NoInsertionAtTheLastLine) {
  Direct full(540);
  full.Edit(300, {"+"});
  EXPECT_EQ(full.p.PrintEnd, 540);
  EXPECT_EQ(full.p.TextLines[301], Chr(16) + " line 301");
  EXPECT_TRUE(full.s.Sounded(500, 5));
  EXPECT_EQ(full.p.WindowBottom - 6, 301) << "the window still moves on";
}

// A worksheet that grows to its last line and is saved loads back whole.
TEST(LineEditor, AFullWorksheetComesBackWhole) {
  std::vector<std::string> lines = {"\"TITLE\""};
  for (int i = 1; i < 530; ++i) lines.push_back(">");
  lines.push_back("\"--END OF WORKSHEET--\"");
  std::string blank;
  for (const std::string& l : lines) blank += l + "\r\n";
  Scenario s;
  test::Mark(s).HomeFile("F214.QDX", blank).Keys({"S", "Enter"});
  s.Key("PgDn", 40).Keys({"+", "+", "Esc", "S"});
  s.Run();
  ASSERT_EQ(s.program().PrintEnd, 540) << "one line added, the second refused";
  EXPECT_TRUE(s.Sounded(500, 5));

  Scenario again;
  test::Mark(again).HomeFile("MARK.QDX", s.HomeFileBytes("MARK.QDX")).Keys({"C", "Enter"});
  again.Run();
  EXPECT_EQ(again.program().PrintEnd, 540);
  EXPECT_EQ(again.program().TextLines[540].substr(0, 20), "--END OF WORKSHEET--");
}

TEST(LineEditor, MemoryGauge) {
  struct {
    long capacity;
    int printEnd;
    std::string figure;
    int fg, bg;
    bool warns;
  } cases[] = {
      {40010, 530, " 40010 ", 11, 1, false},
      {40010, 531, " 2401 ", 11, 1, false},  // 6 %, to the nearest
      {8000, 531, " 480 ", 11, 1, true},
      {2999, 100, " 2999 ", 15, 4, false},
      {3000, 100, " 3000 ", 11, 1, false},
      {499, 100, " 499 ", 15, 4, true},
  };
  for (const auto& c : cases) {
    Scenario s;
    Program& p = s.Capacity(c.capacity).Build();
    ASSERT_EQ(FreeTextMemory(p), c.capacity) << "nothing is held yet";
    p.PrintEnd = c.printEnd;
    MemoryGauge(p);
    std::string text = "WORKSHEET MEMORY SPACE:  " + c.figure + " bytes left";
    EXPECT_TRUE(s.Shows(25, 12, text)) << c.capacity << " " << c.printEnd << ": " << s.Row(25);
    int after = 12 + static_cast<int>(text.size());
    EXPECT_EQ(s.Fg(25, 37), c.fg) << c.capacity;
    EXPECT_EQ(s.Bg(25, 37), c.bg) << c.capacity;
    EXPECT_EQ(s.Fg(25, 12), 11);
    EXPECT_EQ(s.Shows(25, after, "--SAVE FILE ON DISK NOW!"), c.warns) << c.capacity;
    EXPECT_EQ(s.Sounded(600, 5), c.warns) << c.capacity;
    if (!c.warns) {
      EXPECT_EQ(s.Row(25, after, 23), Repeat(' ', 23));
    }
  }
  Scenario lines;
  Program& p = lines.Build();
  p.PrintEnd = 530;
  p.TextLines[539] = p.TextLines[540] = p.TextLines[549] = p.TextLines[550] = "x";
  MemoryGauge(p);
  EXPECT_EQ(p.TextLines[539], "x");
  EXPECT_EQ(p.TextLines[540], "");
  EXPECT_EQ(p.TextLines[549], "");
  EXPECT_EQ(p.TextLines[550], "x");
}

}  // namespace
}  // namespace tw
