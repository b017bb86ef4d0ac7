// The checklist's export for the checklist tests' firm profiles: the same
// sections and items as the checklist screen, in order, with the same
// words, each item one text with a box to tick, its "--" steps and "---"
// qualifications items below it, each that offers MORE? naming its topics.
#include <gtest/gtest.h>

#include <regex>

#include "ExportSupport.h"
#include "checklist/ChecklistSupport.h"

namespace tw {
namespace {

using exporting::Format;
using test::Firm;

struct Item {
  int depth = 0;       // 0 an item, 1 one of its own
  std::string words;   // its letters and digits alone: the same words, however laid out
  std::vector<std::string> topics;
  bool operator==(const Item&) const = default;
  friend void PrintTo(const Item& item, std::ostream* os) {
    *os << item.depth << " " << item.words << " ";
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

std::string Words(const std::string& text) { return std::regex_replace(text, std::regex("[^A-Za-z0-9]"), ""); }

void AddTopics(const std::string& codes, std::vector<std::string>& topics) {
  for (std::size_t at = codes.find('\\'); at != std::string::npos; at = codes.find('\\', at + 1)) {
    std::string n = codes.substr(at + 1, 3);
    if (std::find(topics.begin(), topics.end(), n) == topics.end()) topics.push_back(n);
  }
}

// The checklist as the screen has it, from its first section on: headings
// and items with their continuation lines and codes.
Sections OnTheScreen(const FirmProfile& firm, const std::string& code) {
  std::vector<std::string> lines = test::ChecklistFor(firm, code);
  Sections s;
  std::size_t first = firm.Franchise.empty() ? 26 : 28;  // lines 38 and 40
  bool inItem = false;  // the line before belongs to an item
  for (std::size_t i = first; i < lines.size(); ++i) {
    std::string text = lines[i].substr(0, lines[i].find('\\'));
    std::string codes = lines[i].find('\\') == std::string::npos ? "" : lines[i].substr(lines[i].find('\\'));
    if (text.find("--END OF") != std::string::npos) break;
    bool wasInItem = inItem;
    inItem = false;
    if (text.empty()) continue;
    std::string body = text.substr(10);
    bool continuation = body[0] == ' ' && text.find('\x10') == std::string::npos;
    bool step = continuation && Trimmed(body).rfind("--", 0) == 0;
    if (body.rfind(". ", 0) == 0 || body.rfind("---", 0) == 0 || (step && wasInItem)) {
      int depth = body.rfind(". ", 0) == 0 ? 0 : 1;
      s.items.push_back({depth, Words(body), {}});
      AddTopics(codes, s.items.back().topics);
      inItem = true;
    } else if (continuation && wasInItem) {
      s.items.back().words += Words(body);
      AddTopics(codes, s.items.back().topics);
      inItem = true;
    } else if (!continuation && body.rfind("(Not applicable", 0) != 0) {
      std::string heading = std::regex_replace(body, std::regex(" +"), " ");
      heading = Trimmed(heading);
      s.headings.push_back(heading.find('\x10') == std::string::npos ? heading : Trimmed(heading.substr(heading.find('\x10') + 1)));
    }
  }
  return s;
}

std::string Unescaped(const std::string& markdown) { return std::regex_replace(markdown, std::regex(R"(\\([[:punct:]]))"), "$1"); }

// The same read back from the Markdown: "## " and "### " headings, "- [ ] "
// items and their own two blanks in, and "More:" naming the topics.
Sections InTheMarkdown(const std::string& markdown) {
  Sections s;
  std::smatch m;
  for (const std::string& line : test::SplitLines(markdown)) {
    if (std::regex_match(line, m, std::regex("#{2,3} (.*)"))) {
      s.headings.push_back(std::regex_replace(Unescaped(m[1]), std::regex("'"), "`"));
    } else if (std::regex_match(line, m, std::regex("( *)- \\[ \\] (.*)"))) {
      s.items.push_back({static_cast<int>(m[1].length() / 2), Words(m[2]), {}});
    } else if (std::regex_match(line, m, std::regex(" *More: (.*)")) && !s.items.empty()) {
      std::string more = m[1];
      for (std::string rest = more; std::regex_search(rest, m, std::regex("\\bF([0-9]{3})\\b")); rest = m.suffix())
        s.items.back().topics.push_back(m[1]);
    } else if (!line.empty() && line[0] != ' ' && line[0] != '#' && line[0] != '-' && !s.items.empty() &&
               line.rfind("THE FOREGOING", 0) != 0 && line.rfind("(Not applicable", 0) != 0) {
      ADD_FAILURE() << "a line outside the items: " << line;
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

// Each item is one text: the screen's line breaks and its word broken at
// the line's end are gone, and so is every hard line break.
TEST(ChecklistExport, AnItemIsOneTextAndItsStepsAListBelowIt) {
  test::ExportRun run;
  run.Configured("CALIFORNIA", "CA").Firm(Firm().Employees(100).Pension());
  std::string markdown = run.Make("checklist", Format::Markdown);
  EXPECT_NE(markdown.find("\n- [ ] File various 1099 information returns -- Payments of interest, dividends, royalties, "
                          "etc.\n"),
            std::string::npos);
  EXPECT_NE(markdown.find("\n- [ ] For 'funded' welfare plans, or if over 99 participants:\n\n  More: F252 "),
            std::string::npos);
  EXPECT_NE(markdown.find("\n  - [ ] File Summary Plan Description with Dept. of Labor\n"), std::string::npos);
  EXPECT_EQ(markdown.find("\\\n"), std::string::npos) << "no hard line break";
  std::string html = run.Make("checklist", Format::Html);
  EXPECT_NE(html.find("<li class=\"task\"><label><input type=\"checkbox\"> File SS-4 Application for Federal Tax I.D. "
                      "number</label><span class=\"more\">More: F247 "),
            std::string::npos);
  EXPECT_EQ(html.find("<br>"), std::string::npos);
}

TEST(ChecklistExport, TheFirmsDataAndTheClosingCaution) {
  test::ExportRun run;
  run.Configured("TEXAS", "TX").Firm(Firm().Started());
  std::string markdown = run.Make("checklist", Format::Markdown);
  EXPECT_EQ(markdown.rfind("# BUSINESS STARTUP CHECKLIST: ACME TOOLS, TEXAS\n\n*" + test::Dated() +
                               "*\n\n- **NAME OF COMPANY:** ACME TOOLS\n",
                           0),
            0U)
      << markdown;
  EXPECT_NE(markdown.find("\n- **STATUS:** Existing business\n"), std::string::npos);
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
