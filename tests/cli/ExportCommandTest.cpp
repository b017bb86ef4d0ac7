#include <gtest/gtest.h>

#include <algorithm>

#include "cli/ExportCommand.h"
#include "cli/Options.h"

namespace tw::cli {
namespace {

TEST(ExportCommand, AfterTheOptionsItSharesWithARunAtMost) {
  EXPECT_TRUE(IsExportCommand({"export", "MONY"}));
  EXPECT_TRUE(IsExportCommand({"--home", "h", "--data=d", "--date", "07-01-1991", "export", "MONY"}));
  EXPECT_FALSE(IsExportCommand({"--home", "export"})) << "a home named export";
  EXPECT_FALSE(IsExportCommand({"--mono", "export"}));
  EXPECT_FALSE(IsExportCommand({}));
  std::vector<std::string> own = ExportArguments({"--home", "h", "--date=07-01-1991", "export", "MONY", "--home", "k"});
  EXPECT_EQ(own, (std::vector<std::string>{"--home", "h", "--date=07-01-1991", "MONY", "--home", "k"}));
  ExportParsed p = ParseExportCommand(own);
  EXPECT_EQ(p.options.home, "k") << "given after export, it wins";
  EXPECT_EQ(p.options.date, "07-01-1991");
}

TEST(ExportCommand, TheFormatInAnyCaseOrFromTheOutputFilesEnding) {
  struct Case {
    std::vector<std::string> args;
    const char* format;
  };
  const Case cases[] = {
      {{"MONY", "--format", "MARKDOWN"}, "markdown"},   {{"MONY", "--format=Html"}, "html"},
      {{"MONY", "--output", "guide.html"}, "html"},     {{"MONY", "--output", "guide.HTM"}, "html"},
      {{"MONY", "--output", "a/b.c/guide.md"}, "markdown"}, {{"MONY", "--output", "guide.markdown"}, "markdown"},
      {{"MONY", "--output", "guide.txt"}, "text"},       {{"MONY", "--output", "guide"}, "text"},
      {{"MONY", "--output", "guide.doc"}, "text"},       {{"MONY", "--format", "html", "--output", "guide.htm"}, "html"},
      {{"MONY", "--format", "text", "--output", "guide.log"}, "text"},
  };
  for (const Case& c : cases) {
    ExportParsed p = ParseExportCommand(c.args);
    ASSERT_FALSE(p.exitStatus) << p.output;
    EXPECT_EQ(p.options.format, c.format) << c.args.back();
  }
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
  EXPECT_TRUE(ParseExportCommand({"checklist", "--with-topics"}).options.withTopics);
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
      {{"plan", "--with-topics"}, "--with-topics goes with checklist"},
      {{"--list", "MONY"}, "--list takes no WHAT"},
      {{"--list", "--format", "html"}, "--list goes alone"},
      {{"--template=yes", "plan"}, "option --template takes no value"},
      {{"MONY", "--date", "02-30-1990"}, "bad date '02-30-1990'"},
      {{"MONY", "--format", "text", "--output", "guide.html"},
       "--format text but the output file 'guide.html' is named as html"},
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
