#include <gtest/gtest.h>

#include <algorithm>

#include "cli/ExportCommand.h"
#include "cli/Options.h"

namespace tw::cli {
namespace {

TEST(ExportCommand, OnlyAsTheFirstArgument) {
  EXPECT_TRUE(IsExportCommand({"export", "MONY"}));
  EXPECT_FALSE(IsExportCommand({"--home", "export"}));
  EXPECT_FALSE(IsExportCommand({}));
}

TEST(ExportCommand, OptionsInEitherForm) {
  ExportParsed p = ParseExportCommand({"MONY", "--format=markdown", "--output", "m.md", "--state", "New York",
                                       "--home=/h", "--data", "/d", "--date", "07-01-1991"});
  ASSERT_FALSE(p.exitStatus) << p.output;
  EXPECT_EQ(p.options.what, "MONY");
  EXPECT_EQ(p.options.format, "markdown");
  EXPECT_EQ(p.options.output, "m.md");
  EXPECT_EQ(p.options.state, "New York");
  EXPECT_EQ(p.options.home, "/h");
  EXPECT_EQ(p.options.data, "/d");
  EXPECT_EQ(p.options.date, "07-01-1991");
  EXPECT_EQ(ParseExportCommand({"index"}).options.format, "text") << "text unless told";
  EXPECT_EQ(ParseExportCommand({"index", "--output", "-"}).options.output, "") << "- is standard output";
  EXPECT_TRUE(ParseExportCommand({"--template", "PLAN"}).options.blankTemplate);
  EXPECT_TRUE(ParseExportCommand({"--list"}).options.list);
}

TEST(ExportCommand, HelpIsTheExportUsage) {
  ExportParsed p = ParseExportCommand({"MONY", "--help"});
  EXPECT_EQ(p.exitStatus, kExitOk);
  EXPECT_EQ(p.output, kExportUsage);
}

TEST(ExportCommand, BadUsageIsOneLineAndAHint) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{}, "what to export?"},
      {{"MONY", "LEND"}, "one WHAT at a time"},
      {{"MONY", "--format", "pdf"}, "unknown format 'pdf': give text, markdown or html"},
      {{"MONY", "--format"}, "option --format needs a value"},
      {{"MONY", "--state="}, "option --state needs a value"},
      {{"MONY", "--bogus"}, "unknown option '--bogus'"},
      {{"MONY", "--template"}, "--template goes with plan, mark or hire"},
      {{"--list", "MONY"}, "--list takes no WHAT"},
      {{"--list", "--format", "html"}, "--list goes alone"},
      {{"--template=yes", "plan"}, "option --template takes no value"},
      {{"MONY", "--date", "02-30-1990"}, "bad date '02-30-1990'"},
  };
  for (const Case& c : cases) {
    ExportParsed p = ParseExportCommand(c.args);
    EXPECT_EQ(p.exitStatus, kExitUsage) << c.says;
    EXPECT_EQ(p.output.rfind(std::string("tradewise: export: ") + c.says, 0), 0U) << p.output;
    EXPECT_EQ(std::count(p.output.begin(), p.output.end(), '\n'), 2) << "the fault and a hint: " << p.output;
  }
}

TEST(ExportCommand, TheProgramsUsageNamesIt) {
  EXPECT_NE(std::string(kUsage).find("tradewise export WHAT|--list"), std::string::npos);
}

}  // namespace
}  // namespace tw::cli
