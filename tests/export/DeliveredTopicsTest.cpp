// The delivered topics in their text form are the lines the topic reader
// stores when the program opens them, line for line, for several states:
// the state's passages, the names filled in, the chapter reference, then
// the disclaimer without its box.
#include <gtest/gtest.h>

#include <regex>

#include "ExportSupport.h"
#include "checklist/ChecklistSupport.h"
#include "export/Builders.h"
#include "export/Session.h"
#include "platform/Cp437.h"
#include "platform/Files.h"
#include "shell/Shell.h"
#include "support/Harness.h"
#include "topics/Topics.h"

namespace tw {
namespace {

constexpr int kDisclaimerLines = 9;
const char* const kDay = "08-01-1991";  // the chapter references are shown

std::string Utf8(const std::string& cp437) {
  std::string out;
  for (char c : cp437) out += Cp437ToUtf8(static_cast<unsigned char>(c));
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

// A line as the viewer paints it, less its colours.
std::string Painted(std::string line) {
  line = line.substr(0, 71);
  if (!line.empty() && line[0] == 16) line[0] = ' ';
  std::size_t open = line.find('\xE4');
  std::size_t close = line.find('\xE8');
  if (open != std::string::npos && close != std::string::npos) line[open] = line[close] = ' ';
  return Utf8(line);
}

// The disclaimer's box lines: the sides blank, the top and bottom empty.
std::string Unboxed(std::string line) {
  if (line.find('\xDA') != std::string::npos || line.find('\xC0') != std::string::npos) return "";
  for (char& c : line)
    if (c == '\xB3') c = ' ';
  return Utf8(line);
}

// What the program stores for the reference list, opened from a menu.
std::vector<std::string> OpenedInTheProgram(const std::string& code, const std::string& references) {
  test::Scenario s;
  s.Date(kDay).Configured(test::StateNamed(code), code, "Y", kDay);
  Program& p = s.Build();
  // The start-up as far as the menus: the configuration, the edition's
  // age, the firm, the guide book's title.
  EXPECT_EQ(StartUp(p), Next::ContinueStartUp);
  static_cast<void>(ContinueStartUp(p));
  EXPECT_EQ(OpenTopic(p, TopicEntry::FromMenu, references), Next::StartViewer);
  std::vector<std::string> lines;
  int textEnd = p.TextEnd - kDisclaimerLines;
  for (int i = 14; i <= textEnd; ++i) lines.push_back(Painted(p.TextLines[i]));
  for (int i = textEnd + 1; i <= p.TextEnd; ++i) lines.push_back(Unboxed(p.TextLines[i]));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// "" when the two agree, else where they first part.
std::string Difference(const std::vector<std::string>& exported, const std::vector<std::string>& stored) {
  for (std::size_t i = 0; i < exported.size() || i < stored.size(); ++i) {
    std::string a = i < exported.size() ? exported[i] : "(none)";
    std::string b = i < stored.size() ? stored[i] : "(none)";
    if (a != b) return "line " + std::to_string(i + 1) + ": exported \"" + a + "\", stored \"" + b + "\"";
  }
  return "";
}

// The exported text less what a document adds to the topic's lines: the
// line that dates it, after the title of several files and a blank line;
// below a cross-reference, the topic it leads to.
std::vector<std::string> TopicLines(const std::string& text, const std::string& references) {
  std::vector<std::string> lines = test::SplitLines(text);
  std::erase_if(lines, [](const std::string& line) { return std::regex_search(line, std::regex("^ +See F[0-9]{3} .*\\.$")); });
  auto dated = std::find_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("The law as of January 1990 (", 0) == 0; });
  EXPECT_NE(dated, lines.end()) << "a document dated";
  bool several = std::count(references.begin(), references.end(), '\\') > 1;
  if (dated != lines.end()) lines.erase(several ? lines.begin() : dated, dated + (several ? 2 : 1));
  return lines;
}

std::vector<std::string> OtherTopics() {
  test::ExportRun run;
  Files files(run.Home(), test::DeliveredData());
  exporting::Session session(files, kDay);
  exporting::TopicShelf shelf(session.program());
  return exporting::TopicsOffTheMenus(shelf, test::MenuTopics());
}

TEST(DeliveredTopics, TheTextIsTheLinesTheReaderStoresForEachState) {
  std::vector<std::pair<std::string, std::string>> topics;  // what to export, its references
  for (const exporting::MenuTopic& t : test::MenuTopics()) topics.emplace_back(t.code, t.references);
  for (const std::string& n : OtherTopics()) topics.emplace_back("F" + n, "\\" + n);
  ASSERT_GT(topics.size(), 60U);
  for (const char* code : {"CA", "NY", "TX", "NB", "WS", "DC", "AK", "HI"}) {
    test::ExportRun run;
    run.Configured(test::StateNamed(code), code).Date(kDay);
    for (const auto& [what, references] : topics) {
      // Reworded for a document where the screen says which key to press
      // (every export is scanned for such words: ScreenWordsTest).
      if (what == "ENTY" || what == "F117") continue;
      EXPECT_EQ(Difference(TopicLines(run.Make(what), references), OpenedInTheProgram(code, references)), "")
          << what << " in " << code;
    }
  }
}

TEST(DeliveredTopics, StatesGetTheirOwnPassages) {
  test::ExportRun run;
  run.Configured("CALIFORNIA", "CA");
  std::string california = run.Make("WITH", exporting::Format::Markdown);
  std::string texas = run.Make("WITH", exporting::Format::Markdown, "TX");
  std::string nebraska = run.Make("WITH", exporting::Format::Markdown, "ne");
  EXPECT_NE(california.find("### California rules\n\nCalifornia's Employment Development Department"), std::string::npos);
  EXPECT_EQ(texas.find("California's Employment"), std::string::npos);
  EXPECT_NE(texas.find("### Texas rules\n"), std::string::npos);
  EXPECT_NE(nebraska.find("### Nebraska rules\n"), std::string::npos);
  // Marked as the state's in HTML, to the end of the state's passage.
  std::string html = run.Make("WITH", exporting::Format::Html, "District of Columbia");
  EXPECT_NE(html.find("<div class=\"state-rules\">\n<h3 id=\"district-of-columbia-rules\">District of Columbia rules</h3>\n"),
            std::string::npos);
  EXPECT_NE(html.find("</div>\n<h2 id=\"f230-"), std::string::npos);
  EXPECT_NE(run.Make("WITH", exporting::Format::Text, "TX").find("\nTEXAS RULES:\n"), std::string::npos)
      << "the text form as the viewer shows it";
}

}  // namespace
}  // namespace tw
