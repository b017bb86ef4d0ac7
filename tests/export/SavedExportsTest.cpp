// The files the program itself saved (a terminal run proves they still
// are: SavedFilesTest) exported in each form and compared with the
// documents written out and read through by hand.
#include <gtest/gtest.h>

#include "ExportSupport.h"

namespace tw {
namespace {

using exporting::Format;

TEST(SavedExports, EachFormMatchesItsHandWrittenFile) {
  test::ExportRun run;
  run.Configured("CALIFORNIA", "CA");
  for (const char* saved : {"FIRMINFO.QDX", "PLAN.QDX", "MARK.QDX", "HIRE.QDX"})
    run.HomeFile(saved, test::ExportFixture(std::string("saved/") + saved));
  const std::pair<Format, const char*> forms[] = {{Format::Text, "txt"}, {Format::Markdown, "md"}, {Format::Html, "html"}};
  for (const char* what : {"plan", "mark", "hire", "checklist"}) {
    for (const auto& [format, ending] : forms) {
      std::string expected = test::ExportFixture(std::string("saved/expected/") + what + "." + ending);
      ASSERT_FALSE(expected.empty()) << what << "." << ending;
      std::string made = run.Make(what, format);
      EXPECT_EQ(format == Format::Html ? test::WithoutStyle(made) : made, expected) << what << "." << ending;
    }
  }
}

}  // namespace
}  // namespace tw
