// The DATA questionnaire and the STATE confirmation, run whole.
#include <gtest/gtest.h>

#include <memory>

#include "ChecklistSupport.h"
#include "platform/Basic.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Firm;
using test::Scenario;

// DATA from the main menu, then each answer followed by Enter ("Esc" alone).
Scenario& Data(Scenario& s, std::initializer_list<std::string> answers) {
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"d", "Enter"});
  for (const std::string& a : answers) {
    s.Key(a);
    if (a != "Esc") s.Key("Enter");
  }
  return s;
}

// A whole run of DATA with the answers, left at the key wait that follows.
std::unique_ptr<Scenario> Answered(std::initializer_list<std::string> answers,
                                   std::initializer_list<std::string> more = {}) {
  auto s = std::make_unique<Scenario>();
  Data(*s, answers);
  for (const std::string& a : more) {
    s->Key(a);
    if (a != "Esc") s->Key("Enter");
  }
  s->Run();
  return s;
}

// The tones after the dispatcher's two.
std::vector<ToneRecord> TonesAfterDispatch(const Scenario& s) {
  std::vector<ToneRecord> tones = s.Tones();
  return tones.size() < 2 ? tones : std::vector<ToneRecord>(tones.begin() + 2, tones.end());
}

TEST(Questionnaire, AnswersAreSavedAndTheChecklistFollows) {
  Scenario s;
  Data(s, {"acme tools", "N", "12", "N", "2", "N", "N", "B", "N", "Y", "Y", "N", "3"});
  s.Run();
  FirmProfile expected = Firm()
                             .Entity("Corporation")
                             .SeveralOwners()
                             .Employees(12)
                             .Gross("Over  $5 Mil.")
                             .Exporter()
                             .Inventory()
                             .Category(3);
  expected.BusinessType = "Manufacturing";
  EXPECT_EQ(s.program().Firm, expected);
  EXPECT_EQ(s.HomeFileBytes("FIRMINFO.QDX"), FirmProfileBytes(expected));
  EXPECT_TRUE(s.Shows(8, 29, "  TEXT VIEWING WINDOW  "));
  EXPECT_TRUE(s.Shows(16, 28, "BUSINESS STARTUP CHECKLIST"));
  EXPECT_EQ(s.program().TextLines[16].substr(0, 39), "          NAME OF COMPANY:   ACME TOOLS");
  EXPECT_EQ(s.program().TopicCode, "DATA");
  EXPECT_TRUE(TonesAfterDispatch(s).empty());
}

// A name keeps its code page 437 letters, in capitals where there is one:
// "Café" is saved as CAFÉ, the É as code 144.
TEST(Questionnaire, ANameKeepsItsAccentedLetters) {
  Scenario s;
  Data(s, {"Caf\x82", "N", "12", "N", "2", "N", "N", "B", "N", "Y", "Y", "N", "3"});
  s.Run();
  EXPECT_EQ(s.program().Firm.FirmName, "CAF\x90     ") << "blanks after a name shorter than the marker";
  EXPECT_NE(s.HomeFileBytes("FIRMINFO.QDX").find("\"CAF\x90     \""), std::string::npos) << s.HomeFileBytes("FIRMINFO.QDX");
}

TEST(Questionnaire, RefusedAnswersSoundAndAreAskedAgain) {
  Scenario s;
  Data(s, {"AB", "MAYBE", "NO", "-3", "9E99", "7.9", "YES", "3",   "12", "2",  "N",   "AB",
           "c",  "N",     "N",  "N",  "Y",    "25",  "0",   "Esc", "23", "AB", "Esc", "DOG GROOMING"});
  s.Run();
  FirmProfile expected = Firm().Entity("Corporation").Closely("Y").Employees(7).Pension().Category(23);
  expected.FirmName = "AB     ";
  expected.BusinessType = "DOG GROOMING";
  EXPECT_EQ(s.program().Firm, expected);
  EXPECT_EQ(TonesAfterDispatch(s), (std::vector<ToneRecord>{{450, 2},  // MAYBE
                                                            {500, 2},
                                                            {500, 2},  // entity 3 and 12
                                                            {475, 3},  // revenue AB
                                                            {500, 4},
                                                            {500, 4},
                                                            {500, 4},  // category 25, 0, Esc
                                                            {450, 2},
                                                            {450, 2}}))  // description AB, Esc
      << "negative and out-of-range employee counts are refused silently";
}

TEST(Questionnaire, EmployeeCounts) {
  struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"7.9", " 7"}, {"0", " 0"}, {"1E4", " 10000"}, {"9E9", " 9000000000"}, {"E4", " 0"}};
  for (const auto& c : cases) {
    Scenario s;
    Data(s, {"ACME", "N", c.typed});
    s.Run();
    EXPECT_EQ(s.program().Firm.Employees, c.stored) << c.typed;
    EXPECT_TRUE(s.Shows(10, 46, "Are you the sole owner of")) << c.typed;
    EXPECT_TRUE(s.Shows(11, 46, "ACME     ?"));
  }
}

// A count with no digit at all is refused, with its reason shown above the
// field until the next key; then the count in digits is taken.
TEST(Questionnaire, AnEmployeeCountInWordsIsRefusedWithItsReason) {
  for (bool reader : {false, true}) {
    Scenario s;
    s.ScreenReader(reader);
    Data(s, {"ACME", "N", "four"});
    std::string reason;
    std::pair<int, int> cursor;
    s.keyboard().OnFrame([&] {
      reason = s.Row(16, 46, 25);
      cursor = {s.screen().Row(), s.screen().Col()};
    });
    s.Run();
    EXPECT_EQ(reason, "Type the number in digits");
    EXPECT_EQ(cursor, std::make_pair(16, 46)) << "the cursor on the reason";
    EXPECT_TRUE(s.Shows(9, 46, "How many employees will your"));
    Scenario retyped;
    retyped.ScreenReader(reader);
    Data(retyped, {"ACME", "N", "four", "4"});
    retyped.Run();
    EXPECT_EQ(retyped.program().Firm.Employees, " 4");
    EXPECT_TRUE(retyped.Shows(10, 46, "Are you the sole owner of"));
  }
}

TEST(Questionnaire, OwnersAndEntity) {
  struct {
    std::initializer_list<std::string> answers;  // sole owner onwards
    const char* entity;
    const char* closelyHeld;
  } cases[] = {
      {{"Y", "1"}, "Sole Proprietorship", "N"},   {{"Y", "2", "N"}, "Corporation", "Y"},
      {{"Y", "2", "Y"}, "S Corporation", "N"},    {{"N", "1", "Y"}, "Limited Partnership", "N"},
      {{"N", "1", "N"}, "Partnership", "N"},      {{"N", "2", "N", "Y"}, "Corporation", "Y"},
      {{"N", "2", "N", "N"}, "Corporation", "N"}, {{"N", "2", "Y"}, "S Corporation", "N"},
  };
  for (const auto& c : cases) {
    Scenario s;
    Data(s, {"ACME", "N", "1"});
    for (const std::string& a : c.answers) s.Keys({a, "Enter"});
    s.Run();
    EXPECT_EQ(s.program().Firm.Entity, c.entity) << c.entity;
    EXPECT_EQ(s.program().Firm.CloselyHeld, c.closelyHeld) << c.entity;
    EXPECT_TRUE(s.Shows(9, 46, "Select whichever describes")) << c.entity << ": no further question";
  }
}

TEST(Questionnaire, QuestionsThatDependOnEarlierAnswers) {
  auto corp = Answered({"ACME", "N", "1", "N", "2"});
  EXPECT_TRUE(corp->Shows(11, 49, "Is the Corporation an "));
  EXPECT_TRUE(corp->Shows(12, 49, "S Corporation?"));
  EXPECT_TRUE(corp->Shows(15, 55, "[Yes or No]"));

  auto partners = Answered({"ACME", "N", "1", "N"});
  EXPECT_TRUE(partners->Shows(13, 51, "1 - Partnership"));
  EXPECT_TRUE(partners->Shows(14, 51, "2 - Corporation"));
  auto limited = Answered({"ACME", "N", "1", "N", "1"});
  EXPECT_TRUE(limited->Shows(11, 49, "Is the Partnership a "));
  EXPECT_TRUE(limited->Shows(12, 49, "Limited Partnership?"));

  auto revenue = Answered({"ACME", "N", "1", "Y", "1"});
  EXPECT_TRUE(revenue->Shows(11, 7, Chr(201) + Repeat(205, 31) + Chr(187)));
  EXPECT_TRUE(revenue->Shows(12, 9, "ENTER `C' IF YOU'RE STARTING A"));
  EXPECT_EQ(revenue->Fg(12, 9), 15);
  EXPECT_EQ(revenue->Bg(12, 9), 0);
  auto franchise = Answered({"ACME", "N", "1", "Y", "1", "C"});
  EXPECT_EQ(franchise->Row(12, 7, 33), Repeat(176, 33)) << "the box is cleared with the menu pane";
  EXPECT_TRUE(franchise->Shows(11, 46, "start going to be a franchise"));

  auto started = Answered({"ACME", "Y", "1", "Y", "1", "C", "N", "N"});  // no franchise question
  EXPECT_EQ(started->program().Firm.Franchise, "");
  EXPECT_TRUE(started->Shows(11, 46, "Keogh retirement plan?"));

  auto pension = Answered({"ACME", "Y", "1", "Y", "2", "N", "C", "N", "N"});
  EXPECT_TRUE(pension->Shows(11, 46, "pension or profit-sharing"));
  EXPECT_TRUE(pension->Shows(12, 46, "plan?"));
}

// Up to the category list: a new sole proprietorship with the inventory
// answer given.
std::unique_ptr<Scenario> FromCategory(const std::string& inventory, std::initializer_list<std::string> more = {}) {
  return Answered({"ACME", "N", "1", "Y", "1", "C", "N", "N", inventory, "N"}, more);
}

TEST(Questionnaire, CategoryListAndOwnDescription) {
  auto list = FromCategory("N");
  EXPECT_TRUE(list->Shows(9, 6, " 1  Retail store"));
  EXPECT_TRUE(list->Shows(20, 6, " 12 Repair or maintenance"));
  EXPECT_TRUE(list->Shows(9, 43, " 13 Personal care or cleaning"));
  EXPECT_TRUE(list->Shows(20, 43, " 24 Any other business"));
  EXPECT_TRUE(list->Shows(21, 8, "SELECT THE CATEGORY ABOVE THAT BEST DESCRIBES YOUR BUSINESS:"));
  auto describe = FromCategory("N", {"24"});
  EXPECT_TRUE(describe->Shows(21, 5, "DESCRIBE (IN 26 CHARS) THE TYPE OF BUSINESS "));
  auto done = FromCategory("N", {"24", "KENNELS"});
  EXPECT_EQ(done->program().Firm.BusinessType, "KENNELS");
  EXPECT_EQ(done->program().Firm.BusinessCategory, 24);
  EXPECT_EQ(done->program().Firm.ProfileComplete, "Y");
  EXPECT_FALSE(done->Sounded(550, 5)) << "category 24 is never cross-checked";
}

TEST(Questionnaire, InventoryCrossCheck) {
  struct {
    const char* inventory;
    const char* category;
    const char* said;  // empty: no check
  } cases[] = {
      {"N", "3", "usually DO have inventories.  Please verify:"},
      {"Y", "10", "usually DO NOT have inventories.  Please verify:"},
      {"Y", "3", ""},
      {"N", "10", ""},
  };
  for (const auto& c : cases) {
    auto s = FromCategory(c.inventory, {c.category});
    if (*c.said) {
      EXPECT_TRUE(s->Sounded(550, 5)) << c.category;
      EXPECT_TRUE(s->Shows(10, 15, c.said)) << c.category;
      EXPECT_TRUE(s->Shows(12, 20, "DOES YOUR BUSINESS GENERATE SIGNIFICANT"));
      EXPECT_TRUE(s->Shows(15, 35, "[Yes or No]"));
      EXPECT_NE(s->program().Firm.ProfileComplete, "Y");
      auto answered = FromCategory(c.inventory, {c.category, c.inventory[0] == 'Y' ? "NO" : "YES"});
      EXPECT_NE(answered->program().Firm.Inventory, c.inventory) << "the second answer replaces the first";
      EXPECT_EQ(answered->program().Firm.ProfileComplete, "Y") << c.category;
    } else {
      EXPECT_FALSE(s->Sounded(550, 5)) << c.category;
      EXPECT_EQ(s->program().Firm.ProfileComplete, "Y") << c.category;
    }
  }
  auto named = FromCategory("Y", {"23", "KENNELS"});
  EXPECT_TRUE(named->Shows(9, 15, "Firms in the KENNELS category"));
}

// A stored profile, then DATA left at some question.
Scenario& Abandoned(Scenario& s, std::initializer_list<std::string> answers) {
  s.HomeFile("FIRMINFO.QDX", FirmProfileBytes(Firm().Employees(4)));
  return Data(s, answers);
}

TEST(Questionnaire, EscLeavesWithTheStoredProfile) {
  FirmProfile stored = Firm().Employees(4);
  struct {
    const char* where;
    std::initializer_list<std::string> answers;
    bool pause;
  } cases[] = {
      {"name", {"Esc"}, false},
      {"started", {"NEW NAME", "Esc"}, true},
      {"employees", {"NEW NAME", "Y", "Esc"}, true},
      {"entity", {"NEW NAME", "Y", "9", "N", "Esc"}, true},
      {"revenue", {"NEW NAME", "Y", "9", "N", "2", "N", "N", "Esc"}, true},
      {"pension", {"NEW NAME", "Y", "9", "N", "2", "N", "N", "A", "Y", "Y", "Esc"}, true},
  };
  for (const auto& c : cases) {
    Scenario s;
    Abandoned(s, c.answers);
    s.Run();
    EXPECT_EQ(s.program().Firm, stored) << c.where;
    EXPECT_EQ(s.HomeFileBytes("FIRMINFO.QDX"), FirmProfileBytes(stored)) << c.where;
    EXPECT_EQ(s.clock().Pauses() == std::vector<int>{3}, c.pause) << c.where;
    EXPECT_TRUE(s.Shows(9, 7, "DATA  Enter data about company ")) << c.where;
    EXPECT_EQ(s.Bg(9, 7), 7) << c.where << ": back on MAIN with DATA highlighted";
    EXPECT_EQ(s.Row(11, 46, 29), Repeat(176, 29)) << c.where << ": dialog window erased";
  }
  // At the inventory cross-check the whole main screen comes back.
  Scenario s;
  Abandoned(s, {"NEW NAME", "N", "1", "Y", "1", "C", "N", "N", "N", "N", "3", "Esc"});
  s.Run();
  EXPECT_EQ(s.program().Firm, stored);
  EXPECT_EQ(s.clock().Pauses(), std::vector<int>{3});
  EXPECT_TRUE(s.Shows(9, 7, "DATA  Enter data about company "));
  EXPECT_EQ(s.Bg(9, 7), 7);
  EXPECT_EQ(s.Row(12, 46, 10), Repeat(176, 10)) << "no dialog or checklist left";
}

TEST(Questionnaire, WithoutTheCategoryListNothingIsAsked) {
  std::string list;
  for (int i = 1; i <= 24; ++i) list += "Category " + std::to_string(i) + "\\\r\n";
  std::string noSlash = list;
  noSlash.erase(noSlash.find("Category 5\\") + 10, 1);
  struct {
    const char* name;
    std::string bytes;  // empty: no file at all
  } cases[] = {{"missing", ""}, {"short", list.substr(list.find("Category 2"))}, {"no backslash", noSlash}};
  for (const auto& c : cases) {
    for (bool key : {false, true}) {
      Scenario s;
      if (c.bytes.empty())
        s.WithoutDeliveredData();
      else
        s.HomeFile("BUSTYPE.QDX", c.bytes);
      s.HomeFile("FIRMINFO.QDX", FirmProfileBytes(Firm()));
      Data(s, {});
      if (key) s.Key("x");
      s.Run();
      if (!key) {
        EXPECT_TRUE(s.Shows(10, 46, "CANNOT EXECUTE COMMAND:")) << c.name;
        EXPECT_TRUE(s.Shows(13, 46, "categories (BUSTYPE.QDX) is")) << c.name;
      } else {
        EXPECT_EQ(s.Bg(9, 7), 7) << c.name << ": back on MAIN";
        EXPECT_EQ(s.Row(10, 46, 29), Repeat(176, 29)) << c.name;
      }
      EXPECT_EQ(s.program().Firm, FirmProfile(Firm())) << c.name;
    }
  }
}

TEST(Questionnaire, StateConfirmation) {
  auto state = [](Scenario& s) -> Scenario& {
    return s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"s", "Enter"});
  };
  Scenario s;
  state(s).Key("x");
  s.Run();
  EXPECT_TRUE(s.Shows(9, 46, "The state in which you are"));
  EXPECT_TRUE(s.Shows(12, 46, "is: " + Chr(16) + " OHIO"));
  EXPECT_TRUE(s.Shows(14, 49, "Is this correct? [Y / N]"));

  for (const char* k : {"y", "Y", "Esc"}) {
    Scenario yes;
    state(yes).Key(k);
    yes.Run();
    EXPECT_TRUE(yes.Shows(10, 7, "STATE Select state law to apply")) << k;
    EXPECT_EQ(yes.Bg(10, 7), 7) << k;
    EXPECT_EQ(yes.Row(12, 46, 29), Repeat(176, 29)) << k;
  }

  Scenario no;
  state(no).Keys({"n", "5", "Enter", "y"});
  no.Run();
  EXPECT_EQ(no.program().StateName, "CALIFORNIA");
  EXPECT_EQ(no.program().StateCode, "CA");
  EXPECT_EQ(no.program().BookTitle, "QUILLSTART IN CALIFORNIA");
  EXPECT_NE(no.HomeFileBytes("CFIG.QDX").find("\"CALIFORNIA\""), std::string::npos);
  EXPECT_TRUE(no.Shows(10, 7, "STATE Select state law to apply"));
  EXPECT_EQ(no.Bg(10, 7), 7) << "the main screen again, STATE highlighted";
}

}  // namespace
}  // namespace tw
