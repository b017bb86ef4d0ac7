#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/Basic.h"
#include "support/Harness.h"
#include "support/Shell.h"
#include "topics/Topics.h"

namespace tw {
namespace {

using test::Lines;
using test::Scenario;

std::string Topic(int n) {
  std::string bytes = "@" + std::string(n < 100 ? "0" : "") + std::to_string(n) + " CH05\r\n";
  for (int i = 1; i <= n; ++i) bytes += "text " + std::to_string(i) + "\r\n";
  return bytes;
}

Scenario& Mony(Scenario& s, const std::string& topic, const std::string& date = "03-15-1990") {
  s.Date(date).Configured("CALIFORNIA", "CA", "Y", date).HomeFile("F211.QDX", topic);
  return s.Keys({"Right", "Enter"});
}

std::vector<std::string> SplitLines(const std::string& page) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = page.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(page.substr(from, at - from));
  return lines;
}

std::vector<std::string> Pages(const std::string& output) {
  std::vector<std::string> pages;
  std::size_t from = 0;
  for (std::size_t at; (at = output.find("\f\r\n", from)) != std::string::npos; from = at + 3)
    pages.push_back(output.substr(from, at - from));
  return pages;
}

TEST(Printing, ASixtyLineTopicOnTwoPages) {
  Scenario s;
  Mony(s, Topic(60)).Keys({"Esc", "P", "Enter", "x"});
  s.Run();
  std::string out = s.PrinterOutput();
  std::vector<std::string> pages = Pages(out);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(out.substr(out.size() - 3), "\f\r\n") << "the closing form feed";
  for (const std::string& page : pages) {
    std::vector<std::string> lines = SplitLines(page);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], " ");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "");
  }
  std::vector<std::string> first = SplitLines(pages[0]), second = SplitLines(pages[1]);
  ASSERT_EQ(first.size(), 7u + 50u);
  EXPECT_EQ(first[7], Repeat(' ', 7 + 71)) << "three blank lines open a topic";
  EXPECT_EQ(first[10].substr(0, 13), "       text 1");
  EXPECT_EQ(first[56].substr(0, 14), "       text 47");
  ASSERT_EQ(second.size(), 7u + 13u + 9u);
  EXPECT_EQ(second[7].substr(0, 14), "       text 48");
  EXPECT_EQ(second[19].substr(0, 14), "       text 60");
  EXPECT_EQ(second[20], Repeat(' ', 7 + 71)) << "the disclaimer's frame is not printed";
  EXPECT_EQ(second[21].substr(0, 22), Repeat(' ', 15) + "THE PRE");
  EXPECT_TRUE(s.Shows(21, 27, " ...PRINTING COMPLETED... "));
}

TEST(Printing, ThePagePromptAndEscThere) {
  Scenario s;
  Mony(s, Topic(60)).Keys({"Esc", "P", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Shows(21, 12, " PRESS <Esc> TO STOP, ANY OTHER KEY TO PRINT NEXT PAGE "));

  Scenario stop;
  Mony(stop, Topic(60)).Keys({"Esc", "P", "Enter", "Esc"});
  stop.Run();
  EXPECT_EQ(Pages(stop.PrinterOutput()).size(), 1u);
  EXPECT_FALSE(stop.Find("COMPLETED").first);
  EXPECT_TRUE(stop.Shows(14, 26, "<ESC> = EXIT BACK TO MENU") || stop.Shows(8, 29, "  TEXT VIEWING WINDOW  "));
}

TEST(Printing, EscAtTheFirstDialogPrintsNothing) {
  Scenario s;
  Mony(s, Topic(10)).Keys({"Esc", "P", "Esc"});
  s.Run();
  EXPECT_TRUE(s.PrinterOutput().empty());
  Scenario box;
  Mony(box, Topic(10)).Keys({"Esc", "P"});
  box.Run();
  EXPECT_TRUE(box.Shows(16, 25, "PRESS <Enter> TO BEGIN PRINTING"));
  EXPECT_TRUE(box.Shows(17, 32, "<Esc> TO CANCEL"));
  EXPECT_EQ(box.Bg(16, 25), 4);
}

TEST(Printing, EndOfDocumentLineStopsPrinting) {
  Scenario s;
  Mony(s, Lines({"@004 CH05", "before", "--END OF WORKSHEET--", "after", "more"})).Keys({"Esc", "P", "Enter"});
  s.Run();
  std::string out = s.PrinterOutput();
  EXPECT_NE(out.find("before"), std::string::npos);
  EXPECT_EQ(out.find("--END OF"), std::string::npos);
  EXPECT_EQ(out.find("after"), std::string::npos);
}

TEST(Printing, ChapterReferencePrintsWithAnArrow) {
  Scenario s;
  Mony(s, Lines({"@001 CH07", "text"}), "07-01-1991").Keys({"Esc", "P", "Enter"});
  s.Run();
  EXPECT_NE(s.PrinterOutput().find(Repeat(' ', 7) + "     >See also QUILLSTART IN CALIFORNIA, Chap. 7"), std::string::npos)
      << s.PrinterOutput();
}

TEST(Printing, APrinterThatCannotBeOpenedIsReportedInTheWindow) {
  Scenario s;
  Mony(s, Topic(10)).PrinterFails().Keys({"Esc", "P", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Find("PRINTER NOT READY: /dev/lp0: no such device").first);
  Scenario back;
  Mony(back, Topic(10)).PrinterFails().Keys({"Esc", "P", "Enter", "x", "Down"});
  back.Run();
  EXPECT_EQ(back.program().WindowTop, 6) << "back in the viewer, scrolling";
}

TEST(Printing, LinePreparation) {
  struct {
    std::string in, out;
  } cases[] = {
      {Chr(16) + "See", " See"},
      {">answer", " answer"},
      {"a" + Chr(16) + "b", "a>b"},
      {"`quoted'", "'quoted'"},
      {std::string(80, 'x'), std::string(71, 'x')},
      {Chr(179) + "box" + Chr(219) + Chr(228) + Chr(178) + Chr(176), " box  " + Chr(178) + Chr(176)},
  };
  for (const auto& c : cases) EXPECT_EQ(PrinterLine(c.in), c.out);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

namespace fs = std::filesystem;

bool PopplerMissing() {
  return tw::test::Shell("command -v pdfinfo && command -v pdftotext").find("pdftotext") == std::string::npos;
}

// The delivered MONY topic, printed to the end (it has two pages).
Scenario& PrintMony(Scenario& s, const std::string& destination) {
  s.Date("03-15-1990").Configured("CALIFORNIA", "CA", "Y", "03-15-1990").PrinterTo(destination);
  return s.Keys({"Right", "Enter", "Esc", "P", "Enter", "x"});
}

// Each page's lines that hold anything, blanks run together: what a text
// job and the text read back from a PDF page layout must share (that
// layout keeps lines and words in place, not every run of blanks).
std::vector<std::vector<std::string>> PagesOfWords(const std::string& text) {
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  auto endLine = [&] {
    std::size_t from = line.find_first_not_of(' ');
    if (from != std::string::npos) pages.back().push_back(line.substr(from, line.find_last_not_of(' ') - from + 1));
    line.clear();
  };
  for (char c : text) {
    if (c == '\f' || c == '\n') endLine();
    if (c == '\f') pages.emplace_back();
    if (c == '\f' || c == '\n' || c == '\r') continue;
    if (c != ' ' || (!line.empty() && line.back() != ' ')) line += c;
  }
  endLine();
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

TEST(PrintingTo, APageIsInTheFileWhenThePagePromptAsks) {
  Scenario s;
  Mony(s, Topic(60)).PrinterTo((s.Home() / "PRINTER.TXT").string()).Keys({"Esc", "P", "Enter"});
  s.Run();
  ASSERT_TRUE(s.Shows(21, 12, " PRESS <Esc> TO STOP, ANY OTHER KEY TO PRINT NEXT PAGE "));
  std::string out = s.HomeFileBytes("PRINTER.TXT");
  ASSERT_EQ(Pages(out).size(), 1u) << out;
  EXPECT_EQ(out.substr(out.size() - 3), "\f\r\n") << "page 1 through its form feed and line end";
  EXPECT_NE(out.find("text 47 "), std::string::npos);
  EXPECT_EQ(out.find("text 48 "), std::string::npos);
}

TEST(PrintingTo, MonyAsAPdfHasTheTextJobsPagesAndLines) {
  if (PopplerMissing()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
  Scenario text;
  PrintMony(text, (text.Home() / "MONY.TXT").string()).Run();
  Scenario pdf;
  fs::path document = pdf.Home() / "MONY.PDF";
  PrintMony(pdf, document.string()).Run();
  ASSERT_TRUE(pdf.Find("PRINTING COMPLETED").first) << "two pages, then the end";

  std::string job = text.HomeFileBytes("MONY.TXT");
  auto sheets = static_cast<std::size_t>(std::count(job.begin(), job.end(), '\f'));
  EXPECT_EQ(sheets, 2u);
  std::string info = tw::test::Shell("pdfinfo " + document.string() + " 2>&1");
  EXPECT_NE(info.find("Pages:           " + std::to_string(sheets) + "\n"), std::string::npos) << info;
  std::string read = tw::test::Shell("pdftotext -layout " + document.string() + " - 2>/dev/null");
  EXPECT_EQ(PagesOfWords(read), PagesOfWords(job)) << read;
}

TEST(PrintingTo, StoppedAtThePagePromptAPdfHasNoEmptyPage) {
  if (PopplerMissing()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
  Scenario s;
  fs::path document = s.Home() / "STOPPED.PDF";
  Mony(s, Topic(60)).PrinterTo(document.string()).Keys({"Esc", "P", "Enter", "Esc"});
  s.Run();
  std::string info = tw::test::Shell("pdfinfo " + document.string() + " 2>&1");
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
}

TEST(PrintingTo, TheDialogSaysWhereThePrintoutWent) {
  struct {
    std::string to, label, shownEnd;
  } cases[] = {
      {"PRINTER.TXT", " ADDED TO THE FILE: ", "/PRINTER.TXT"},
      {"JOB.PDF", " SAVED AS PDF: ", "/JOB.PDF"},
      {"|cat >/dev/null", " SENT TO THE COMMAND: ", "cat >/dev/null"},
  };
  for (const auto& c : cases) {
    Scenario s;
    std::string to = c.to[0] == '|' ? c.to : (s.Home() / c.to).string();
    Mony(s, Topic(10)).PrinterTo(to).Keys({"Esc", "P", "Enter"});
    s.Run();
    ASSERT_TRUE(s.Shows(21, 27, " ...PRINTING COMPLETED... ")) << c.to;
    EXPECT_EQ(s.Row(20, 5, 3) + s.Row(20, 75, 1), "    ") << "the row beside the line is clear: " << s.Row(20);
    std::string row = s.Row(20, 8, 67);
    std::string shown = row.substr(0, row.find_last_not_of(' ') + 1);
    EXPECT_EQ(shown.substr(0, c.label.size()), c.label) << row;
    std::string where = shown.substr(c.label.size());
    EXPECT_TRUE(where.size() >= c.shownEnd.size() && where.substr(where.size() - c.shownEnd.size()) == c.shownEnd)
        << row;
    if (c.to[0] == '|') to = to.substr(1);
    if (where.substr(0, 3) != "...") EXPECT_EQ(where, to);
    else EXPECT_EQ(to.substr(to.size() - (where.size() - 3)), where.substr(3)) << "the path's end, shortened";
  }
}

// A long command keeps its start, so its own name stays in view.
TEST(PrintingTo, ALongCommandKeepsItsName) {
  const std::string command = "|cat > /dev/null; : " + std::string(60, 'x');
  Scenario s;
  Mony(s, Topic(10)).PrinterTo(command).Keys({"Esc", "P", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Shows(20, 8, " SENT TO THE COMMAND: cat > /dev/null; : xxx")) << s.Row(20);
  EXPECT_TRUE(s.Shows(20, 71, "...")) << s.Row(20);
}

// The trouble lines clear their rows too, and go with the window.
TEST(PrintingTo, TheTroubleLinesLeaveNoTextBeside) {
  Scenario s;
  Mony(s, Topic(10)).PrinterTo("|exit 3").Keys({"Esc", "P", "Enter"});
  s.Run();
  for (int row : {20, 21}) EXPECT_EQ(s.Row(row, 5, 3) + s.Row(row, 75, 1), "    ") << s.Row(row);
}

// One page, so the failure shows when the job ends, however soon the
// command stops reading.
TEST(PrintingTo, AFailingCommandIsReportedAndTheViewerGoesOn) {
  const std::string command = "|sh -c \"echo noise; echo fault >&2; exit 3\"";
  Scenario s;
  Mony(s, Topic(10)).PrinterTo(command).Keys({"Esc", "P", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Shows(20, 8, " PRINTER NOT READY: fault ")) << s.Row(20);
  EXPECT_FALSE(s.Find("noise").first);
  Scenario back;
  Mony(back, Topic(10)).PrinterTo(command).Keys({"Esc", "P", "Enter", "x", "Down"});
  back.Run();
  EXPECT_FALSE(back.Find("fault").first);
  EXPECT_EQ(back.program().WindowTop, 6) << "back in the viewer, scrolling";
}

// A command's message in UTF-8 is shown in the screen's characters.
TEST(PrintingTo, ACommandsMessageIsShownInTheScreensCharacters) {
  Scenario s;
  Mony(s, Topic(10)).PrinterTo("|printf 'caf\\303\\251 \\342\\200\\223 jam\\n' >&2; exit 1").Keys({"Esc", "P", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Shows(20, 8, " PRINTER NOT READY: caf" + Chr(130) + " ? jam ")) << s.Row(20);
}

}  // namespace
}  // namespace tw
