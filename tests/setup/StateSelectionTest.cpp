#include <gtest/gtest.h>

#include "platform/FieldReader.h"
#include "setup/Setup.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

// STATE selection on its own, with the delivered state list.
struct Selection {
  Scenario s;
  Program& p = s.Build();
  Selection() {
    s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990");
    p.UpperHalfLine = std::string(78, '\xdf');
  }
  void Run() {
    try {
      SelectState(p);
    } catch (const ScriptExhausted&) {
    }
  }
};

TEST(StateSelection, ListInThreeColumns) {
  Selection sel;
  sel.Run();
  Scenario& s = sel.s;
  EXPECT_TRUE(s.Shows(1, 3, "  1 ALABAMA"));
  EXPECT_TRUE(s.Shows(1, 30, " 18 KENTUCKY"));
  EXPECT_TRUE(s.Shows(17, 57, " 51 WYOMING"));
  EXPECT_TRUE(s.Shows(9, 3, "  9 DISTRICT OF COLUMBIA"));
  EXPECT_EQ(s.screen().At(18, 2).ch, 223);
  EXPECT_EQ(s.screen().At(18, 79).ch, 223);
  EXPECT_TRUE(s.Shows(20, 18, "ENTER NUMBER OF THE STATE IN WHICH YOUR FIRM"));
  EXPECT_TRUE(s.Shows(21, 18, "WILL PRIMARILY BE CONDUCTING ITS BUSINESS:"));
  EXPECT_EQ(s.Fg(1, 3), 15);
  EXPECT_EQ(s.Bg(1, 3), 1);
}

TEST(StateSelection, NumberEntry) {
  struct {
    const char* typed;
    const char* state;  // "" when refused
    int hz, ticks;
  } cases[] = {{"51", "WYOMING", 0, 0},  {"52", "", 550, 7}, {"0", "", 550, 7},      {"-1", "", 550, 7},
               {"123", "", 450, 2},     {"5x", "CALIFORNIA", 0, 0}, {" 7", "CONNECTICUT", 0, 0},
               {"", "", 550, 7},        {"ab", "", 550, 7}};
  for (const auto& c : cases) {
    Selection sel;
    sel.s.Keys({c.typed, "Enter"});
    sel.Run();
    if (*c.state) {
      EXPECT_TRUE(sel.s.Shows(20, 18, "THE NAME OF THE STATE YOU HAVE ENTERED IS:")) << c.typed;
      EXPECT_TRUE(sel.s.Shows(21, 18, std::string(c.state) + "  -- IS THIS CORRECT?  [Y / N]")) << c.typed;
    } else {
      EXPECT_TRUE(sel.s.Sounded(c.hz, c.ticks)) << c.typed;
      EXPECT_TRUE(sel.s.Shows(20, 18, "ENTER NUMBER OF THE STATE")) << c.typed;
      EXPECT_TRUE(sel.s.Shows(22, 39, "    ")) << "the entry is empty again";
    }
  }
}

TEST(StateSelection, ConfirmOrAskAgain) {
  Selection no;
  no.s.Keys({"36", "Enter", "x", "N"});
  no.Run();
  EXPECT_TRUE(no.s.Shows(20, 18, "ENTER NUMBER OF THE STATE IN WHICH YOUR FIRM"));
  EXPECT_TRUE(no.s.Shows(1, 3, "  1 ALABAMA")) << "the list is still shown";

  Selection yes;
  yes.s.Keys({"28", "Enter", "y"});
  yes.Run();
  EXPECT_EQ(yes.p.StateName, "NEBRASKA");
  EXPECT_EQ(yes.p.StateCode, "NB");
  std::vector<std::string> fields = ReadAllFields("CFIG.QDX", yes.s.HomeFileBytes("CFIG.QDX"));
  EXPECT_EQ(fields.at(1), "NEBRASKA");
  EXPECT_EQ(fields.at(2), "NB");
  EXPECT_EQ(fields.at(4), "03-15-1990");
}

TEST(StateSelection, AShortStateListIsAClearError) {
  Selection sel;
  sel.s.HomeFile("STATENAM.QDX", "AL ALABAMA\r\nAK ALASKA\r\n");
  try {
    SelectState(sel.p);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.File(), "STATENAM.QDX");
    EXPECT_EQ(e.Failure(), "holds fewer than 51 states");
  }
}

TEST(StateSelection, UpdateNotice) {
  struct {
    const char* code;
    const char* name;
    const char* date;
    const char* ending;
  } cases[] = {{"ID", "IDAHO", "03-15-1990", "..(Available soon)"},
               {"DC", "DISTRICT OF COLUMBIA", "03-15-1990", "..(Available soon)"},
               {"CA", "CALIFORNIA", "03-15-1991", " 1991 edition available."},
               {"CA", "CALIFORNIA", "12-31-1989", " 1990 edition available."}};
  for (const auto& c : cases) {
    Scenario s;
    s.Date(c.date);
    Program& p = s.Build();
    p.StateCode = c.code;
    p.StateName = c.name;
    WriteUpdateNotice(p);
    std::string line = p.TextLines[21];
    EXPECT_EQ(line.size(), 75u);
    std::string text = line.substr(0, line.find_last_not_of(' ') + 1);
    EXPECT_EQ(text.substr(text.size() - std::string(c.ending).size()), c.ending) << c.code;
    EXPECT_EQ(text.substr(0, std::string(c.name).size() + 11), std::string(c.name) + ",' also by ");
    EXPECT_EQ(p.TextLines[20].find("QUILLSTART IN"), 40u) << "drawn again from column 43";
  }
}

}  // namespace
}  // namespace tw
