// A document says nothing that only makes sense on the screen: no key to
// press, no line of the screen to look at. Every export, in every form.
#include <gtest/gtest.h>

#include <regex>

#include "ExportSupport.h"

namespace tw {
namespace {

using exporting::Format;

// "went to press" and "pressing Congress" are the texts' own words.
const std::regex kScreenWords(
    R"(\b[Pp]ress(es)? (the key|any key|a key|<|Enter|Esc)|<Esc>|<ESC>|<Enter>|\bEsc\b|\bEnter opens|\bPgDn\b|\bPgUp\b)"
    R"(|cursor keys|arrow keys|\bscreen\b|highlighted)");

std::vector<exporting::Request> EveryExport() {
  std::vector<std::string> names = {"index", "selftest", "checklist", "plan", "mark", "hire", "library"};
  for (const exporting::MenuTopic& t : test::MenuTopics()) names.push_back(t.code);
  std::vector<exporting::Request> requests;
  for (Format format : {Format::Text, Format::Markdown, Format::Html}) {
    for (const std::string& name : names) requests.push_back({name, format, "", "", false, false});
    for (const char* worksheet : {"plan", "mark", "hire"}) requests.push_back({worksheet, format, "", "", true, false});
  }
  return requests;
}

TEST(ScreenWords, NoExportTellsTheReaderWhichKeyToPress) {
  test::ExportRun run;
  run.Configured("CALIFORNIA", "CA");
  for (const char* saved : {"FIRMINFO.QDX", "PLAN.QDX", "MARK.QDX", "HIRE.QDX"})
    run.HomeFile(saved, test::ExportFixture(std::string("saved/") + saved));
  for (const exporting::Request& request : EveryExport()) {
    std::string document = run.Make(request);
    std::smatch found;
    EXPECT_FALSE(std::regex_search(document, found, kScreenWords))
        << request.what << (request.blankTemplate ? " --template" : "") << " in form " << static_cast<int>(request.format)
        << ": \"" << found.str() << "\" in \"" << found.prefix().str().substr(std::max<std::size_t>(found.prefix().length(), 60) - 60)
        << found.str() << "\"";
  }
  // Where the words carried meaning, the document says it its own way.
  EXPECT_NE(run.Make("selftest").find("Answer A, B or C to each question"), std::string::npos);
  EXPECT_NE(run.Make("ENTY", Format::Markdown).find("each form has its own topic, named after its paragraph."),
            std::string::npos);
}

}  // namespace
}  // namespace tw
