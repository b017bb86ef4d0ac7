// The checklist's export for the checklist tests' firm profiles: the same
// sections and items as the checklist screen, in order, each item that
// offers MORE? naming its topics.
#include <gtest/gtest.h>

#include <regex>

#include "ExportSupport.h"
#include "checklist/ChecklistSupport.h"

namespace tw {
namespace {

using exporting::Format;
using test::Firm;

struct Item {
  std::vector<std::string> lines;
  std::vector<std::string> topics;
  bool operator==(const Item&) const = default;
  friend void PrintTo(const Item& item, std::ostream* os) {
    for (const std::string& line : item.lines) *os << line << " / ";
    for (const std::string& topic : item.topics) *os << "F" << topic << " ";
  }
};

struct Sections {
  std::vector<std::string> headings;
  std::vector<Item> items;
};

std::string Trimmed(const std::string& s) {
  std::size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void AddTopics(const std::string& codes, std::vector<std::string>& topics) {
  for (std::size_t at = codes.find('\\'); at != std::string::npos; at = codes.find('\\', at + 1)) {
    std::string n = codes.substr(at + 1, 3);
    if (std::find(topics.begin(), topics.end(), n) == topics.end()) topics.push_back(n);
  }
}

// The checklist as the screen has it, from its first section on: headings
// and items with their continuation lines and codes. The opening quote
// reads as the printout prints it.
Sections OnTheScreen(const FirmProfile& firm, const std::string& code) {
  std::vector<std::string> lines = test::ChecklistFor(firm, code);
  Sections s;
  std::size_t first = firm.Franchise.empty() ? 26 : 28;  // lines 38 and 40
  bool inItem = false;  // the line before belongs to an item
  for (std::size_t i = first; i < lines.size(); ++i) {
    std::string line = std::regex_replace(lines[i], std::regex("`"), "'");
    std::string text = line.substr(0, line.find('\\'));
    std::string codes = line.find('\\') == std::string::npos ? "" : line.substr(line.find('\\'));
    if (text.find("--END OF") != std::string::npos) break;
    bool wasInItem = inItem;
    inItem = false;
    if (text.empty()) continue;
    std::string body = text.substr(10);
    bool continuation = body[0] == ' ' && text.find('\x10') == std::string::npos;
    if (body.rfind(". ", 0) == 0 || body.rfind("---", 0) == 0) {
      s.items.push_back({{Trimmed(body.rfind(". ", 0) == 0 ? body.substr(2) : body)}, {}});
      AddTopics(codes, s.items.back().topics);
      inItem = true;
    } else if (continuation && wasInItem) {
      s.items.back().lines.push_back(Trimmed(body));
      AddTopics(codes, s.items.back().topics);
      inItem = true;
    } else if (!continuation && body.rfind("(Not applicable", 0) != 0) {
      std::string heading = std::regex_replace(body, std::regex(" +"), " ");
      s.headings.push_back(Trimmed(std::regex_replace(heading, std::regex("\x10"), "\xE2\x96\xBA")));
    }
  }
  return s;
}

std::string Unescaped(const std::string& markdown) {
  std::string line = markdown;
  if (!line.empty() && line.back() == '\\') line.pop_back();  // a hard line break
  return std::regex_replace(line, std::regex(R"(\\([[:punct:]]))"), "$1");
}

// The same read back from the Markdown: "## " and "### " headings, "- "
// items, their lines below, and "More:" naming the topics.
Sections InTheMarkdown(const std::string& markdown) {
  Sections s;
  for (const std::string& line : test::SplitLines(markdown)) {
    if (line.rfind("## ", 0) == 0 || line.rfind("### ", 0) == 0) {
      std::string heading = Unescaped(line.substr(line.find(' ') + 1));
      s.headings.push_back(line.rfind("### ", 0) == 0 ? "\xE2\x96\xBA " + heading : heading);
    } else if (line.rfind("- ", 0) == 0) {
      s.items.push_back({{Unescaped(line.substr(2))}, {}});
    } else if (line.rfind("  More: ", 0) == 0 && !s.items.empty()) {
      std::smatch m;
      for (std::string rest = line; std::regex_search(rest, m, std::regex("\\bF([0-9]{3})\\b")); rest = m.suffix())
        s.items.back().topics.push_back(m[1]);
    } else if (line.rfind("  ", 0) == 0 && !s.items.empty()) {
      s.items.back().lines.push_back(Unescaped(line.substr(2)));
    }
  }
  return s;
}

TEST(ChecklistExport, TheSameSectionsAndItemsAsTheScreen) {
  const FirmProfile firms[] = {
      Firm(),
      Firm().Entity("Limited Partnership").Employees(1).Category(4).Exporter(),
      Firm().Entity("S Corporation").Category(16),
      Firm().Entity("Corporation").Closely("Y").Category(18).Employees(30),
      Firm().Entity("Corporation").Closely("Y").Category(22).Started(),
      Firm().Employees(100).Pension(),
      Firm().Entity("Corporation").SeveralOwners().Employees(12).Exporter().Pension(),
  };
  for (const char* code : {"CA", "DC", "TX", "MI", "NB", "WS", "NY"}) {
    for (const FirmProfile& firm : firms) {
      test::ExportRun run;
      run.Configured(test::StateNamed(code), code).Firm(firm);
      Sections screen = OnTheScreen(firm, code);
      Sections exported = InTheMarkdown(run.Make("checklist", Format::Markdown));
      std::string which = std::string(code) + " " + firm.Entity + " employees" + firm.Employees;
      EXPECT_EQ(exported.headings, screen.headings) << which;
      ASSERT_EQ(exported.items.size(), screen.items.size()) << which;
      for (std::size_t i = 0; i < screen.items.size(); ++i) EXPECT_EQ(exported.items[i], screen.items[i]) << which;
      EXPECT_GT(screen.items.size(), 10U) << which;
    }
  }
}

TEST(ChecklistExport, TheFirmsDataAndTheClosingCaution) {
  test::ExportRun run;
  run.Configured("TEXAS", "TX").Firm(Firm().Started());
  std::string markdown = run.Make("checklist", Format::Markdown);
  EXPECT_EQ(markdown.rfind("# BUSINESS STARTUP CHECKLIST\n\n*" + test::Dated() + "*\n\n**NAME OF COMPANY:** ACME TOOLS\\\n", 0), 0U)
      << markdown;
  EXPECT_NE(markdown.find("**STATUS:** Existing business\\\n"), std::string::npos);
  EXPECT_EQ(markdown.find("FRANCHISE"), std::string::npos) << "a business already started has no franchise line";
  EXPECT_NE(markdown.find("\n\nTHE FOREGOING CHECKLIST IS NOT COMPLETE, AND NOT EVERY ITEM LISTED WILL NECESSARILY "
                          "APPLY IN YOUR CASE, SINCE VARIOUS EXCEPTIONS MAY BE APPLICABLE. CONSULT YOUR ATTORNEY OR "
                          "TAX ADVISER FOR DETAILS.\n"),
            std::string::npos);
  EXPECT_EQ(run.Make("checklist").find("--END OF"), std::string::npos) << "the printout's end marker stays behind";
}

// One document to hand an accountant: each topic an item names, once,
// after the checklist, and every item's topics linked to it.
TEST(ChecklistExport, WithTopicsEveryItemLeadsToItsTopicAfterTheChecklist) {
  test::ExportRun run;
  run.Configured("CALIFORNIA", "CA").HomeFile("FIRMINFO.QDX", test::ExportFixture("saved/FIRMINFO.QDX"));
  exporting::Request request{"checklist", Format::Markdown, "", "", false, false, true};
  std::string markdown = run.Make(request);
  std::size_t part = markdown.find("\n## THE TOPICS THE CHECKLIST NAMES\n");
  ASSERT_NE(part, std::string::npos);
  std::vector<std::string> named, given;
  std::smatch m;
  std::string checklist = markdown.substr(0, part);
  for (std::string rest = checklist; std::regex_search(rest, m, std::regex(R"(\bF([0-9]{3})\b)")); rest = m.suffix())
    if (std::find(named.begin(), named.end(), m[1]) == named.end()) named.push_back(m[1]);
  for (std::string rest = markdown.substr(part); std::regex_search(rest, m, std::regex(R"(\n### F([0-9]{3}) )")); rest = m.suffix())
    given.push_back(m[1]);
  EXPECT_EQ(given, named) << "each topic once, in the order the items name them";
  EXPECT_GT(named.size(), 30U);
  for (std::string rest = checklist; std::regex_search(rest, m, std::regex(R"(\bF([0-9]{3}) [^\]\n;]*(.))")); rest = m.suffix())
    EXPECT_EQ(m[2], "]") << "F" << m[1] << " not linked";
  EXPECT_EQ(run.FailureOf({"MONY", Format::Text, "", "", false, false, true}), "--with-topics goes with checklist");
}

TEST(ChecklistExport, NoProfileYetIsAFailureThatSaysWhatToDo) {
  test::ExportRun run;
  run.Configured("OHIO", "OH");
  exporting::Request request;
  request.what = "checklist";
  EXPECT_NE(run.FailureOf(request).find("no firm profile yet: run DATA first"), std::string::npos);
  FirmProfile unfinished = Firm();
  unfinished.ProfileComplete = "";
  run.Firm(unfinished);
  EXPECT_NE(run.FailureOf(request).find("run DATA first"), std::string::npos);
}

}  // namespace
}  // namespace tw
