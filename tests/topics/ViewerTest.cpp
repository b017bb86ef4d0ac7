#include <gtest/gtest.h>

#include "platform/Basic.h"
#include "shell/Shell.h"
#include "support/Harness.h"
#include "topics/Topics.h"

namespace tw {
namespace {

using test::Scenario;

// A topic file of n lines "line 1" ... "line n".
std::string Topic(int n, const std::string& chapter = "05") {
  char header[16];
  std::snprintf(header, sizeof header, "@%03d CH%s", n, chapter.c_str());
  std::string bytes = std::string(header) + "\r\n";
  for (int i = 1; i <= n; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  return bytes;
}

// MONY (topic \211) opened from the Business Start Up menu.
Scenario& Mony(Scenario& s, const std::string& topic = Topic(60)) {
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").HomeFile("F211.QDX", topic);
  return s.Keys({"Right", "Enter"});
}

TEST(Viewer, FirstScreenShowsLinesFiveToSeventeen) {
  Scenario s;
  Mony(s);
  s.Run();
  EXPECT_TRUE(s.Shows(8, 29, "  TEXT VIEWING WINDOW  "));
  EXPECT_EQ(s.Row(10, 5, 71), Repeat(196, 71));
  EXPECT_EQ(s.Row(11, 5, 71), "           PRESS UP/DN CURSOR KEYS OR SPACE BAR TO SCAN TEXT           ");
  EXPECT_EQ(s.Row(13, 5, 71), "       USE PG-UP/PG-DN KEYS TO TURN PAGES, <Esc> TO EXIT TO MENU       ");
  EXPECT_EQ(s.Row(14, 5, 71), Repeat(196, 71));
  EXPECT_EQ(s.Row(17, 5, 71), Repeat(' ', 71));
  EXPECT_TRUE(s.Shows(18, 5, "line 1 "));
  EXPECT_TRUE(s.Shows(21, 5, "line 4 "));
  EXPECT_EQ(s.Fg(18, 5), 0);
  EXPECT_EQ(s.Bg(18, 5), 7);
}

TEST(Viewer, ScrollKeys) {
  struct {
    const char* name;
    std::vector<std::string> keys;
    int topRowLine;  // the TextLines index expected on row 9
  } cases[] = {
      {"down", {"Down"}, 6},        {"blank", {" "}, 6},     {"plus", {"+"}, 6},   {"minus", {"Up"}, 4},
      {"pgdn", {"PgDn"}, 17},       {"keypad 3", {"3"}, 17}, {"home", {"Home"}, 13}, {"keypad 7", {"7"}, 13},
      {"end", {"End"}, 83 - 12},    {"pgup at top", {"PgUp"}, 1}, {"ignored", {"x", "Ins"}, 5},
  };
  for (const auto& c : cases) {
    Scenario s;
    Mony(s);
    for (const auto& k : c.keys) s.Key(k);
    s.Run();
    EXPECT_EQ(s.program().WindowTop, c.topRowLine) << c.name;
  }
}

TEST(Viewer, TheWheelScrollsOneLineANotch) {
  using Action = MouseEvent::Action;
  struct {
    const char* name;
    std::vector<Action> events;
    int topRowLine;
  } cases[] = {
      {"down", {Action::WheelDown}, 6},
      {"down twice", {Action::WheelDown, Action::WheelDown}, 7},
      {"up", {Action::WheelUp}, 4},
      {"a click is not a key", {Action::Click}, 5},
  };
  for (const auto& c : cases) {
    Scenario s;
    Mony(s);
    for (Action a : c.events) s.Mouse(a, 15, 30);
    s.Run();
    EXPECT_EQ(s.program().WindowTop, c.topRowLine) << c.name;
    EXPECT_TRUE(s.Shows(8, 29, "  TEXT VIEWING WINDOW  ")) << c.name;
  }
}

TEST(Viewer, EndShowsTheClosingLineAtTheBottom) {
  Scenario s;
  Mony(s).Key("End");
  s.Run();
  // 60 lines from 14 to 73, the disclaimer to 82, the closing line 83.
  EXPECT_EQ(s.program().ScrollEnd, 83);
  EXPECT_EQ(s.Row(21, 5, 71), Repeat(' ', 71));
  EXPECT_TRUE(s.Shows(20, 12, Chr(192) + Repeat(196, 55) + Chr(217)));
  EXPECT_EQ(s.Bg(20, 12), 1) << "the disclaimer box is painted on blue";
}

TEST(Viewer, PastTheEndStopsWithBlocksAndATone) {
  Scenario s;
  Mony(s).Key("PgDn", 8);
  s.Run();
  EXPECT_EQ(s.program().WindowTop, 83);
  EXPECT_EQ(s.Row(9, 5, 71), Repeat(' ', 71));
  for (int row = 10; row <= 21; ++row) EXPECT_EQ(s.Row(row, 5, 71), Repeat(219, 71)) << row;
  EXPECT_TRUE(s.Sounded(550, 3));
}

TEST(Viewer, AboveTheTopSoundsAndStops) {
  Scenario s;
  Mony(s).Key("Up", 6);
  s.Run();
  EXPECT_EQ(s.program().WindowTop, 1);
  EXPECT_TRUE(s.Sounded(450, 2));
}

TEST(Viewer, BulletsAndHighlightMarks) {
  Scenario s;
  Mony(s, test::Lines({"@004 CH05", "\"  . indented dot\"", ". dot in column one", "\x10" "arrow line",
                       "\"  no. dot first\""}));
  s.Run();
  EXPECT_EQ(s.Row(18, 5, 16), "  " + Chr(254) + " indented dot");
  EXPECT_EQ(s.Row(19, 5, 19), ". dot in column one");
  EXPECT_EQ(s.Row(20, 5, 11), " arrow line");
  EXPECT_EQ(s.Row(21, 5, 13), "  no. dot fir");
}

std::string XrefLine(const std::string& name, const std::string& refs) {
  return "\"     " + Chr(228) + name + Chr(232) + Repeat(' ', 71 - 7 - name.size()) + refs + "\"";
}

// The legal-entity summary with two cross-references, opened by ENTY.
Scenario& Summary(Scenario& s) {
  s.Date("03-15-1990")
      .Configured("OHIO", "OH", "Y", "03-15-1990")
      .HomeFile("F117.QDX", test::Lines({"@006 CH02", "summary", XrefLine("SOLE", "\\110"), "between",
                                         XrefLine("PARTNERS", "\\111"), "after", "end"}))
      .HomeFile("F110.QDX", test::Lines({"sole proprietorship text"}))
      .HomeFile("F111.QDX", test::Lines({"partnership text"}));
  return s.Keys({"Right", "Down", "Enter"});
}

TEST(Viewer, TwoCrossReferencesOnOneScreen) {
  Scenario s;
  Summary(s).Key("Down");
  s.Run();
  // Lines 15 and 17 are on rows 18 and 20 after one step down.
  EXPECT_EQ(s.screen().At(18, 8).ch, 16);
  EXPECT_TRUE(s.Blink(18, 8));
  EXPECT_TRUE(s.Shows(18, 10, " SOLE "));
  EXPECT_EQ(s.Fg(18, 11), 15);
  EXPECT_EQ(s.Bg(18, 11), 4);
  EXPECT_EQ(s.Fg(20, 11), 14) << "the second one";
  EXPECT_EQ(s.Bg(20, 11), 0);
  EXPECT_TRUE(s.Shows(25, 9, "Hit <Enter> for more information on "));
  EXPECT_TRUE(s.Shows(25, 45, " " + Chr(16) + " SOLE"));
  EXPECT_EQ(s.program().XrefLine, 15);
}

TEST(Viewer, EnterFollowsTheUpperCrossReferenceAndEscEscComesBack) {
  Scenario s;
  Summary(s).Keys({"Down", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Shows(18, 5, "sole proprietorship text"));

  Scenario dialog;
  Summary(dialog).Keys({"Down", "Enter", "Esc"});
  dialog.Run();
  EXPECT_TRUE(dialog.Shows(14, 26, "<ESC> = RETURN TO LAST FILE"));

  Scenario back;
  Summary(back).Keys({"Down", "Enter", "Esc", "Esc"});
  back.Run();
  EXPECT_EQ(back.program().WindowTop, 6) << "the window it was followed from";
  EXPECT_TRUE(back.Shows(18, 10, " SOLE "));

  Scenario menu;
  Summary(menu).Keys({"Down", "Enter", "Esc", "Esc", "Esc"});
  menu.Run();
  EXPECT_TRUE(menu.Shows(14, 26, "<ESC> = EXIT BACK TO MENU"));
}

TEST(Viewer, ChecklistTopicsShowTheMarksAsTheyAre) {
  Scenario s;
  Program& p = s.Build();
  ResetTextLines(p);
  p.TopicCode = "STAR";
  p.TextLines[20] = "  " + Chr(228) + "NAME" + Chr(232);
  p.WindowTop = 20;
  p.WindowBottom = 32;
  p.ScrollEnd = 100;
  PaintWindow(p);
  EXPECT_EQ(s.Row(9, 5, 8), "  " + Chr(228) + "NAME" + Chr(232));
  EXPECT_EQ(p.XrefLine, 0);
}

TEST(Viewer, ExitDialogAndWayBackToTheMenu) {
  Scenario s;
  Mony(s).Key("Esc");
  s.Run();
  EXPECT_TRUE(s.Shows(12, 30, Chr(16) + " PLEASE SELECT ONE: " + Chr(17)));
  EXPECT_TRUE(s.Shows(13, 25, "<Enter>= CONTINUE "));
  EXPECT_TRUE(s.Shows(14, 26, "<ESC> = EXIT BACK TO MENU"));
  EXPECT_TRUE(s.Shows(15, 26, "  P   = PRINT DOCUMENT"));
  EXPECT_EQ(s.Fg(11, 24), 14);

  Scenario back;
  Mony(back).Keys({"Esc", "Enter", "Down", "Esc", "Esc"});
  back.Run();
  EXPECT_TRUE(back.Shows(9, 7, "MONY Money sources for startups"));
  EXPECT_EQ(back.Bg(9, 7), 7);
  EXPECT_TRUE(back.Shows(4, 12, " Business Start Up "));
}

}  // namespace
}  // namespace tw
