// The other documents: the worksheets, the index, the self-test and the
// library, each as the program's own files and readers make it.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "ExportSupport.h"
#include "platform/FieldReader.h"
#include "support/Firms.h"
#include "support/Harness.h"

namespace tw {
namespace {

using exporting::Format;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

struct Configured : test::ExportRun {
  Configured() { ExportRun::Configured("CALIFORNIA", "CA"); }
};

TEST(WorksheetExport, TheBlankTemplateHasAFillInLineForEachOfItsAnswerLines) {
  Configured run;
  exporting::Request request{"plan", Format::Markdown, "", "", true, false};
  std::string markdown = run.Make(request);
  std::string file;
  for (const std::string& field : ReadAllFields("F224.QDX", test::ExportFixture("../../data/F224.QDX")))
    file += field + "\n";
  EXPECT_EQ(markdown.rfind("# BUSINESS PLAN\n\n*" + test::Dated() + "*\n\nName of the firm:\n\n> \\_____", 0), 0U) << markdown.substr(0, 200);
  EXPECT_EQ(Count(markdown, "\n> "), Count(file, "\n>"));
  EXPECT_NE(markdown.find("\n## 1. SUMMARY (write it last)\n"), std::string::npos);
  EXPECT_EQ(markdown.find("END OF WORKSHEET"), std::string::npos) << "the printout's end marker stays behind";
  EXPECT_EQ(markdown.find("HOW TO FILL IN THE WORKSHEET"), std::string::npos) << "nor the editor's instructions";
}

// The shapes the editor saves a fill-in line in: typed where its field
// starts (">" and 18 blanks), from Home (9 blanks), over the underscores of
// a line added with "+", that line left as it was, and one never touched.
TEST(WorksheetExport, SavedAnswersStayTextBelowTheirQuestion) {
  auto line71 = [](const std::string& text) { return "\"" + text + std::string(71 - text.size(), ' ') + "\""; };
  Configured run;
  run.HomeFile("HIRE.QDX", test::Lines({"\"\xCD\xCD\xCD\xCD\xCD\xCD\"", "\"   HIRING POLICY\"", "\"\"",
                                         "\"1. THE JOB   (say it plainly)\"", "\"   Job title, and who it reports to:\"",
                                         line71(">" + std::string(18, ' ') + "Driver, reports to   the owner"),
                                         line71(">" + std::string(9, ' ') + "Clean licence, 5 years"),
                                         line71(">" + std::string(18, ' ') + "Nights" + std::string(46, '_')),
                                         line71(">" + std::string(18, ' ') + std::string(52, '_')), "\">\"",
                                         "\"   --END OF WORKSHEET--\""}));
  std::string fill = "\\" + std::string(40, '_');
  EXPECT_EQ(run.Make("HIRE", Format::Markdown),
            "# HIRING POLICY\n\n*" + test::Dated() + "*\n\n## 1. THE JOB (say it plainly)\n\nJob title, and who it reports to:\n\n"
            "> Driver, reports to   the owner\\\n> Clean licence, 5 years\\\n> Nights\\\n> " + fill + "\\\n> " + fill + "\n");
  std::string writeOn = std::string(19, ' ') + std::string(52, '_');
  EXPECT_EQ(run.Make("hire"), "   HIRING POLICY\n" + test::Dated() + "\n\n1. THE JOB   (say it plainly)\n   Job title, and who it reports to:\n" +
                                  std::string(19, ' ') + "Driver, reports to   the owner\n" + std::string(10, ' ') +
                                  "Clean licence, 5 years\n" + std::string(19, ' ') + "Nights" + std::string(46, '_') + "\n" +
                                  writeOn + "\n" + writeOn + "\n");
  std::string html = run.Make("HIRE", Format::Html);
  EXPECT_EQ(html.find("<pre>"), std::string::npos);
  EXPECT_NE(html.find("<div class=\"question\">\n<p>Job title, and who it reports to:</p>\n<div class=\"answers\">\n"
                      "<div>Driver, reports to   the owner</div>"),
            std::string::npos)
      << html;
}

TEST(WorksheetExport, NoSavedWorksheetIsAFailureThatOffersTheTemplate) {
  Configured run;
  exporting::Request request{"mark", Format::Text, "", "", false, false};
  std::string failure = run.FailureOf(request);
  EXPECT_NE(failure.find("MARK.QDX: no MARK worksheet saved yet"), std::string::npos) << failure;
  EXPECT_NE(failure.find("--template"), std::string::npos);
}

TEST(IndexExport, EveryEntryWithItsTopicsSubEntriesUnderTheirHeading) {
  Configured run;
  std::string markdown = run.Make("index", Format::Markdown);
  EXPECT_EQ(markdown.rfind("# TOPIC INDEX\n\n*" + test::Dated() + "*\n\n- ACCRUAL BASIS ACCOUNTING — F206 THE ACCRUAL METHOD OF ACCOUNTING\n", 0),
            0U);
  EXPECT_NE(markdown.find("\n- ACCOUNTING\n  - Internal controls — F203 "), std::string::npos);
  EXPECT_NE(markdown.find("## FURTHER NAMES THE KEYWORD SEARCH FINDS\n\n- 1099 FORMS — F267 "), std::string::npos);
  EXPECT_EQ(Count(markdown, "\n- ") + Count(markdown, "\n  - "), 162) << "the 138 entries of the scan and 24 more";
  std::string text = run.Make("index");
  EXPECT_NE(text.find("\nEMPLOYMENT (PAYROLL) TAXES    F247 "), std::string::npos) << text.substr(0, 300);
}

TEST(SelfTestExport, TheQuestionsWithTheirAnswersThenTheScoring) {
  Configured run;
  std::string markdown = run.Make("selftest", Format::Markdown);
  EXPECT_EQ(markdown.rfind("# ARE YOU CUT OUT TO RUN YOUR OWN BUSINESS?\n", 0), 0U);
  for (int q = 1; q <= 10; ++q) EXPECT_NE(markdown.find("\n## QUESTION " + std::to_string(q) + " OF 10\n"), std::string::npos);
  EXPECT_EQ(Count(markdown, "\n- A. "), 10);
  EXPECT_EQ(Count(markdown, "\n- C. "), 10);
  EXPECT_NE(markdown.find("Each answer scores: A 2 points, B 1 point, C 0 points."), std::string::npos);
  std::vector<std::string> ratings = ReadAllFields("RATINGS.QDX", test::ExportFixture("../../data/RATINGS.QDX"));
  const char* bands[] = {"0 or 1", "2", "3 to 5", "6 or 7", "8 to 12", "13 to 16", "17 to 19", "20"};
  for (int i = 0; i < 8; ++i)
    EXPECT_NE(markdown.find("\n- Score " + std::string(bands[i]) + ": " + ratings[static_cast<std::size_t>(i)] + "\n"),
              std::string::npos)
        << bands[i];
}

// Where the links lead is checked in the readers themselves (pandoc, cmark:
// document_tools.sh); here, what the library holds and in what order.
TEST(LibraryExport, EveryTopicInItsPlaceUnderHeadingsLinksCanReach) {
  Configured run;
  std::string markdown = run.Make("library", Format::Markdown);
  EXPECT_EQ(markdown.find("<a "), std::string::npos) << "no raw HTML, which a safe reader drops";
  std::smatch m;
  int links = 0;
  for (std::string rest = markdown; std::regex_search(rest, m, std::regex(R"(\]\(#([^)]+)\))")); rest = m.suffix()) ++links;
  EXPECT_GT(links, 150) << "the contents, the cross-references, the topics given above, the ways back";
  EXPECT_EQ(std::regex_search(markdown, std::regex("See F[0-9]{3} ")), false) << "every topic a line names is in the library";
  for (const exporting::MenuTopic& t : test::MenuTopics())
    EXPECT_NE(markdown.find("\n## " + t.code + " "), std::string::npos) << t.code;
  // The contents by menu; the menus' topics first, in menu order, then the
  // others in file order.
  EXPECT_NE(markdown.find("\n## CONTENTS\n\n- Business Start Up menu\n  - [MONY Money sources for startups]"
                          "(#mony-money-sources-for-startups)\n"),
            std::string::npos);
  EXPECT_NE(markdown.find("\n- Tax Info menu\n"), std::string::npos);
  EXPECT_NE(markdown.find("\n  - [FRAN Franchises---pros and cons](#f217-"), std::string::npos)
      << "a menu heading readers name differently: its first topic's";
  EXPECT_LT(markdown.find("## MONY Money sources"), markdown.find("## ENTY Selecting"));
  EXPECT_LT(markdown.find("## INDEP "), markdown.find("## OTHER TOPICS"));
  EXPECT_LT(markdown.find("\n### F100 "), markdown.find("\n### F250 "));
  EXPECT_NE(markdown.find("\n### F211 MONEY SOURCES FOR A START-UP\n"), std::string::npos);
  EXPECT_NE(markdown.find("\nTHE SOLE PROPRIETORSHIP — one owner, no separate entity. See [F110 THE SOLE PROPRIETORSHIP]"
                          "(#f110-the-sole-proprietorship).\n"),
            std::string::npos);
  EXPECT_NE(markdown.find("\nGiven above: [F264 STATE EXCISE TAXES](#f264-state-excise-taxes).\n"), std::string::npos)
      << "EXC and SALE share it";
  EXPECT_GT(Count(markdown, "\n[Back to the contents](#contents)\n"), 60) << "after each menu item and each other topic";
  EXPECT_EQ(Count(markdown, "THE PRECEDING INFORMATION WAS OBTAINED"), 1);
}

}  // namespace
}  // namespace tw
