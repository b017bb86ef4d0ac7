// The checklist's header, formatting, hand-over to the viewer and guard.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ChecklistSupport.h"
#include "checklist/Checklist.h"
#include "platform/Basic.h"
#include "shell/Shell.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::ChecklistFor;
using test::Firm;
using test::I;
using test::Scenario;

TEST(ChecklistOutput, HeaderOfANewBusiness) {
  Firm firm = Firm().Entity("Corporation").SeveralOwners().Employees(12).Exporter().Pension();
  std::vector<std::string> lines = ChecklistFor(firm, "DC");
  std::vector<std::string> header(lines.begin(), lines.begin() + 29);  // lines 12 to 40
  EXPECT_EQ(header, (std::vector<std::string>{I + I + "   BUSINESS STARTUP CHECKLIST",
                                              I + I + "   ==========================",
                                              "",
                                              "",
                                              I + "NAME OF COMPANY:   ACME TOOLS",
                                              "",
                                              I + "TYPE OF BUSINESS:  Trucking or transportation",
                                              "",
                                              I + "LOCATION:          DISTRICT OF COLUMBIA",
                                              "",
                                              I + "STATUS:            Startup",
                                              "",
                                              I + "TYPE OF ENTITY:    Corporation",
                                              "",
                                              I + "NO. OF EMPLOYEES:  12",
                                              "",
                                              I + "INVENTORIES:       None",
                                              "",
                                              I + "OWNERSHIP:         Not a `Closely-Held C corporation'",
                                              "",
                                              I + "PENSION PLANS:     Yes",
                                              "",
                                              I + "AVERAGE GROSS:     Small business -- Under $5 Mil.",
                                              "",
                                              I + "EXPORTER:          Yes",
                                              "",
                                              I + "FRANCHISE:         No",
                                              "",
                                              I + "FEDERAL AND D.C. INCOME & PAYROLL TAX REQUIREMENTS:"}));
}

TEST(ChecklistOutput, HeaderLinesThatDependOnTheAnswers) {
  struct {
    FirmProfile firm;
    int line;  // counted from 12
    std::string text;
  } cases[] = {
      {Firm().Started(), 22, "STATUS:            Existing business"},
      {Firm().Started(), 38, "FEDERAL AND OHIO INCOME & PAYROLL TAX REQUIREMENTS:"},
      {Firm().Franchise("Y"), 38, "FRANCHISE:         Yes"},
      {Firm(), 30, "OWNERSHIP:         Sole owner"},
      {Firm().Entity("S Corporation").SeveralOwners(), 30, "OWNERSHIP:         Multiple owners"},
      {Firm().Entity("Corporation").Closely("Y"), 30, "OWNERSHIP:         Closely held C corporation"},
      {Firm().Inventory(), 28, "INVENTORIES:       Yes"},
      {Firm(), 32, "PENSION PLANS:     No"},
      {Firm().Gross("Over  $5 Mil."), 34, "AVERAGE GROSS:     Over  $5 Mil."},
      {Firm().Gross("Over $10 Mil."), 34, "AVERAGE GROSS:     Over $10 Mil."},
      {Firm(), 36, "EXPORTER:          No"},
  };
  for (const auto& c : cases) EXPECT_EQ(ChecklistFor(c.firm, "OH")[c.line - 12], I + c.text) << c.text;
  std::vector<std::string> started = ChecklistFor(Firm().Started(), "OH");
  EXPECT_EQ(started[37 - 12], "") << "no FRANCHISE line for a started business";
}

TEST(ChecklistOutput, LinesAreFormattedForTheViewer) {
  Scenario s;
  Program& p = s.Build();
  p.Firm = Firm().Entity("Corporation").Employees(3);
  p.StateCode = "OH";
  // A made-up long name pushes built texts past the visible width.
  p.StateName = "THE VERY LONG NAME OF A STATE FOR CUTTING";
  p.TopicCode = "STAR";
  ASSERT_EQ(GenerateChecklist(p), Next::StartViewer);
  int end = p.TextEnd - 1;
  EXPECT_EQ(p.PrintFrom, 11);
  EXPECT_EQ(p.PrintEnd, end + 1);
  EXPECT_EQ(p.TextLines[end], Fit(Repeat(' ', 29) + "--END OF CHECKLIST--", 71));
  EXPECT_EQ(p.TextLines[end + 1], Repeat(' ', 71));
  EXPECT_EQ(p.TextLines[end + 2], Repeat(' ', 71));
  EXPECT_EQ(p.TextLines[end + 3], Repeat(219, 71)) << "the viewer's block lines follow";
  EXPECT_EQ(p.TextLines[end - 3], I + Fit("  CONSULT YOUR ATTORNEY OR TAX ADVISER FOR DETAILS.", 61));
  EXPECT_EQ(p.TextLines[end - 6], I + Fit("  THE FOREGOING CHECKLIST IS NOT COMPLETE, AND NOT", 61));
  EXPECT_EQ(p.TextLines[end - 7], Repeat(' ', 71));
  EXPECT_EQ(p.TextLines[11], Repeat(' ', 71));
  for (int i = 1; i <= end + 2; ++i) {
    const std::string& line = p.TextLines[i];
    ASSERT_GE(line.size(), 71u) << i;
    std::size_t slash = line.find('\\');
    EXPECT_TRUE(slash == std::string::npos || slash == 71) << i << ": " << line;
  }
  // Cut to 71 characters, the codes kept after them.
  const std::string name = p.StateName;
  EXPECT_EQ(p.TextLines[40], (I + "FEDERAL AND " + name + " INCOME & PAYROLL TAX REQUIREMENTS:").substr(0, 71));
  EXPECT_EQ(p.TextLines[45], (I + ". File " + name + " corporate income tax return").substr(0, 71) + "\\231");
}

TEST(ChecklistOutput, TypedBackslashesStayInTheHeader) {
  Firm firm = Firm().Category(24);
  firm.f.FirmName = "A\\123 TOOLS";
  firm.f.BusinessType = "DOGS\\CATS";
  std::vector<std::string> lines = test::FormattedChecklistFor(firm, "OH");
  EXPECT_EQ(lines[16 - 12], Fit(I + "NAME OF COMPANY:   A\\123 TOOLS", 71)) << "no detail offered";
  EXPECT_EQ(lines[18 - 12], Fit(I + "TYPE OF BUSINESS:  DOGS\\CATS", 71));
}

// Every state with a firm that collects many items, and one that collects
// few: the text fits TextLines with the viewer's lines after it, and every
// detail reference names a delivered topic file.
TEST(ChecklistOutput, FitsAndEveryReferenceResolves) {
  std::vector<FirmProfile> firms = {
      Firm()
          .Entity("Corporation")
          .Closely("Y")
          .SeveralOwners()
          .Employees(150)
          .Pension()
          .Inventory()
          .Exporter()
          .Franchise("Y")
          .Category(5)
          .Gross("Over $10 Mil."),
      Firm().Entity("Limited Partnership").Employees(1).Category(4).Exporter(),
      Firm().Entity("S Corporation").Category(16),
      Firm().Entity("Corporation").Closely("Y").Category(18).Employees(30),
      Firm().Entity("Corporation").Closely("Y").Category(22).Started(),
      Firm(),
  };
  std::set<std::string> codes;
  for (const char* state :
       {"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS",
        "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NB", "NV", "NH", "NJ", "NM", "NY", "NC",
        "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WS", "WY"}) {
    for (const FirmProfile& firm : firms) {
      std::vector<std::string> lines = ChecklistFor(firm, state);
      EXPECT_LT(lines.size() + 11, 200u) << state;
      for (const std::string& line : lines)
        for (std::size_t at = line.find('\\'); at != std::string::npos; at = line.find('\\', at + 1))
          codes.insert(line.substr(at + 1, 3));
    }
  }
  for (const std::string& code : codes)
    EXPECT_TRUE(std::filesystem::exists(test::DeliveredData() / ("F" + code + ".QDX"))) << code;
}

FirmProfile Complete() { return Firm().Entity("Corporation").Closely("Y").Employees(3); }

// START on the Checklists menu.
Scenario& Start(Scenario& s) {
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990");
  return s.Keys({"Left", "s", "Enter"});
}

TEST(ChecklistOutput, StartWithoutAProfileShowsTheGuard) {
  Scenario s;
  Start(s);
  s.Run();
  EXPECT_TRUE(s.Shows(11, 29, "CANNOT EXECUTE COMMAND:"));
  EXPECT_TRUE(s.Shows(15, 16, "your firm (using the `DATA' command on the MAIN MENU"));
  EXPECT_TRUE(s.Shows(17, 16, "can be created by the program and displayed...."));
  EXPECT_TRUE(s.Shows(20, 29, "(PRESS ANY KEY TO EXIT)"));
  EXPECT_EQ(s.Bg(11, 29), 7);

  Scenario back;
  Start(back).Key("x");
  back.Run();
  EXPECT_TRUE(back.Shows(4, 65, " Checklists "));
  EXPECT_TRUE(back.Shows(12, 7, "START Startups:  Your checklist"));
  EXPECT_EQ(back.Bg(12, 7), 7) << "START highlighted again";
}

TEST(ChecklistOutput, StartShowsTheChecklistAndComesBackFromADetail) {
  Scenario s;
  s.HomeFile("FIRMINFO.QDX", FirmProfileBytes(Complete()));
  Start(s);
  s.Run();
  EXPECT_TRUE(s.Shows(16, 28, "BUSINESS STARTUP CHECKLIST"));
  EXPECT_EQ(s.program().TopicCode, "STAR");

  // Down to the SS-4 line (41) on the cursor row, its detail, and back.
  Scenario d;
  d.HomeFile("FIRMINFO.QDX", FirmProfileBytes(Complete()));
  Start(d).Key("Down", 31).Keys({"Enter", "Esc", "Esc"});
  d.Run();
  Program& p = d.program();
  EXPECT_EQ(p.WindowBottom - 7, 41);
  EXPECT_TRUE(d.Shows(14, 5, "  MORE?  " + Chr(16)));
  EXPECT_EQ(p.TextLines[41].substr(71), "\\247");
  Scenario fresh;
  Program& q = fresh.Build();
  q.Firm = Complete();
  q.StateCode = "OH";
  q.StateName = "OHIO";
  q.TopicCode = "STAR";
  (void)GenerateChecklist(q);
  for (int i = 12; i <= q.TextEnd; ++i) EXPECT_EQ(p.TextLines[i], q.TextLines[i]) << i;
}

}  // namespace
}  // namespace tw
