#include <gtest/gtest.h>

#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "platform/Files.h"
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

// Long enough that the guide book's title goes without "also".
const std::string kLongName = "STATE OF OHIO AND THE WESTERN TERRITORY";

// The delivered state list with Ohio (entry 36) under another name.
std::string StateListNamingOhio(const std::string& name) {
  std::string list = Files(test::DeliveredData(), "").Read("STATENAM.QDX");
  const std::string entry = "OH OHIO\r\n";
  list.replace(list.find(entry), entry.size(), "OH " + name + "\r\n");
  return list;
}

// What the selection wrote, the next start reads: the installation picks
// the long name and ends, and two starts after it each reach the menu and
// end again.
TEST(StateSelection, ALongNameIsWrittenAndReadBackAtEveryStart) {
  ASSERT_EQ(kLongName.size(), 39u);
  const std::string list = StateListNamingOhio(kLongName);
  Scenario install;
  install.Date("03-15-1990").HomeFile("STATENAM.QDX", list);
  install.HomeFile("CFIG.QDX", RecordLine({QuotedField("Y"), QuotedField("INSTALL"), QuotedField(""),
                                           QuotedField("CC"), QuotedField(""), QuotedField("Y"), NumberField(0)}));
  // Drives right, Ohio, the title's key, then END from the main menu and its key.
  install.Keys({"y", "36", "Enter", "y", "x", "Up", "Enter", "x"});
  ASSERT_TRUE(install.Run()) << install.Row(21);
  std::string config = install.HomeFileBytes("CFIG.QDX");
  EXPECT_EQ(ReadAllFields("CFIG.QDX", config).at(1), kLongName);
  for (int start = 1; start <= 2; ++start) {
    Scenario again;
    // The title's key, the drives confirmed, END and its key.
    again.Date("03-15-1990").HomeFile("STATENAM.QDX", list).HomeFile("CFIG.QDX", config);
    again.Keys({"x", "y", "Up", "Enter", "x"});
    ASSERT_TRUE(again.Run()) << "start " << start << " did not reach END from the menu";
    EXPECT_EQ(again.program().StateName, kLongName);
    EXPECT_EQ(again.program().BookTitle, "QUILLSTART IN " + kLongName);
    config = again.HomeFileBytes("CFIG.QDX");
    EXPECT_EQ(ReadAllFields("CFIG.QDX", config).at(1), kLongName) << "start " << start;
  }
}

// A long name stays in its place on every screen that shows it.
TEST(StateSelection, ALongNameStaysWithinTheScreensThatShowIt) {
  const std::string list = StateListNamingOhio(kLongName);
  {
    Selection sel;
    sel.s.HomeFile("STATENAM.QDX", list).Keys({"36", "Enter"});
    sel.Run();
    Scenario& s = sel.s;
    EXPECT_TRUE(s.Shows(2, 57, " 36 STATE OF OHIO AND TH")) << "cut at the screen's edge";
    EXPECT_EQ(s.Row(3, 1, 13), "    3 ARIZONA") << "nothing wrapped onto the next row";
    EXPECT_EQ(s.Row(21, 18), kLongName + std::string(63 - kLongName.size(), ' '));
    EXPECT_TRUE(s.Shows(22, 18, "-- IS THIS CORRECT?  [Y / N]")) << "the question below the name";
  }
  {
    Selection no;
    no.s.HomeFile("STATENAM.QDX", list).Keys({"36", "Enter", "n"});
    no.Run();
    EXPECT_TRUE(no.s.Shows(20, 18, "ENTER NUMBER OF THE STATE IN WHICH YOUR FIRM"));
    EXPECT_EQ(no.s.Row(22, 18), std::string(63, ' ')) << "the question is gone with the answer";
  }
  {
    // The state confirmation: the name on two rows inside the window.
    Scenario stat;
    stat.Date("03-15-1990").Configured(kLongName, "OH", "Y", "03-15-1990").HomeFile("STATENAM.QDX", list);
    stat.Keys({"s", "Enter"});
    stat.Run();
    EXPECT_TRUE(stat.Shows(12, 46, "is: " + Chr(16) + " STATE OF OHIO AND THE  ")) << stat.Row(12);
    EXPECT_TRUE(stat.Shows(13, 52, "WESTERN TERRITORY ")) << stat.Row(13);
    EXPECT_EQ(stat.Row(12, 75), stat.Row(11, 75)) << "the frame and what lies beside it untouched";
    EXPECT_EQ(stat.Row(13, 1, 44), stat.Row(11, 1, 44));
  }
  for (const std::string& name : {kLongName, std::string(kLongestStateName, 'N')}) {
    // The exit screen's notice: the name drawn again over its line, as far
    // as the line goes.
    Scenario end;
    end.Date("03-15-1990").Configured(name, "OH", "Y", "03-15-1990").HomeFile("STATENAM.QDX", list);
    end.Keys({"Up", "Enter", "x"});
    ASSERT_TRUE(end.Run()) << name.size();
    const std::size_t shown = std::min<std::size_t>(name.size(), 75);
    EXPECT_TRUE(end.Shows(21, 3, name.substr(0, shown))) << end.Row(21);
    EXPECT_EQ(end.Fg(21, 3 + static_cast<int>(shown) - 1), 14) << name.size();
    EXPECT_EQ(end.Fg(21, 3 + static_cast<int>(shown)), 7) << name.size();
    EXPECT_EQ(end.Row(22).find("NNN"), std::string::npos) << "nothing wrapped onto row 22";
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
