// A file of the user's that is there but damaged is a failure naming its
// path and what is wrong, never an empty document: the worksheets, the
// firm profile and the configuration, each empty, cut short, random bytes,
// plain text or a directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "ExportSupport.h"
#include "export/Errors.h"
#include "support/Harness.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

struct Damaged {
  const char* file;
  const char* what;        // what to export
  std::size_t cutAt;       // where the saved copy is cut short (PLAN's 1,000 bytes end a line)
  const char* empty;       // what the report says of each damage
  const char* cut;
  const char* randomBytes;
  const char* text;
};

std::string RandomBytes() {
  std::mt19937 random(1990);
  std::string bytes;
  for (int i = 0; i < 2000; ++i) bytes += static_cast<char>(random() % 256);
  return bytes;
}

std::string Saved(const std::string& name) {
  if (name == "CFIG.QDX") return "\"Y\",\"CALIFORNIA\",\"CA\",\"CC\",\"03-15-1990\",\"Y\",0\r\n";
  return test::ExportFixture("saved/" + name);
}

// Complete lines in the first `at` bytes.
std::string LinesBefore(const std::string& bytes, std::size_t at) {
  return std::to_string(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

TEST(DamagedFiles, AreFailuresThatNameThePathAndTheDamage) {
  const Damaged cases[] = {
      {"PLAN.QDX", "plan", 1000, "empty, not a saved worksheet", "cut short after line ", "not a worksheet file",
       "not a worksheet file (line 1"},
      {"HIRE.QDX", "hire", 333, "empty, not a saved worksheet", "cut short after line ", "not a worksheet file",
       "not a worksheet file (line 1"},
      {"FIRMINFO.QDX", "checklist", 50, "empty, not a firm profile", "cut short after line ", "not a firm profile",
       "not a firm profile (line 1)"},
      {"CFIG.QDX", "MONY", 20, "empty", "ends before its last field", "field ", "ends before its last field"},
  };
  for (const Damaged& c : cases) {
    std::string saved = Saved(c.file);
    std::string cutText = c.cut;
    if (cutText.back() == ' ') cutText += LinesBefore(saved, c.cutAt);
    const std::pair<std::string, std::string> damages[] = {
        {"", c.empty}, {saved.substr(0, c.cutAt), cutText}, {RandomBytes(), c.randomBytes}, {"hello world\n", c.text}};
    for (const auto& [bytes, says] : damages) {
      test::ExportRun run;
      run.Configured("CALIFORNIA", "CA").HomeFile("FIRMINFO.QDX", Saved("FIRMINFO.QDX")).HomeFile(c.file, bytes);
      exporting::Request request{c.what, exporting::Format::Html, "", "CA", false, false};
      std::string path = (run.Home() / c.file).string();
      std::string failure = run.FailureOf(request);
      EXPECT_EQ(failure.rfind(path + ": ", 0), 0U) << c.file << " " << failure;
      EXPECT_NE(failure.find(says), std::string::npos) << c.file << " " << says << ": " << failure;
      EXPECT_EQ(failure.find("C:"), std::string::npos) << failure;
    }
    test::ExportRun run;
    run.Configured("CALIFORNIA", "CA").HomeFile("FIRMINFO.QDX", Saved("FIRMINFO.QDX"));
    fs::remove(run.Home() / c.file);
    fs::create_directory(run.Home() / c.file);
    exporting::Request request{c.what, exporting::Format::Text, "", "CA", false, false};
    EXPECT_EQ(run.FailureOf(request), (run.Home() / c.file).string() + ": cannot read: Is a directory") << c.file;
  }
}

// The files the program saved, and an unfinished profile it saves when
// memory runs short, are no damage.
TEST(DamagedFiles, WhatTheProgramSavesIsNone) {
  test::ExportRun run;
  run.Configured("CALIFORNIA", "CA");
  for (const char* name : {"FIRMINFO.QDX", "PLAN.QDX", "MARK.QDX", "HIRE.QDX"}) run.HomeFile(name, Saved(name));
  for (const char* what : {"checklist", "plan", "mark", "hire", "MONY"}) {
    exporting::Request request{what, exporting::Format::Markdown, "", "", false, false};
    EXPECT_EQ(run.FailureOf(request), "") << what;
  }
  run.HomeFile("FIRMINFO.QDX", test::Lines({"\"ACME\"", "\"N\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"",
                                            "\"\"", "\"\"", "\"\"", "\"\"", "0"}));
  exporting::Request checklist{"checklist", exporting::Format::Text, "", "", false, false};
  EXPECT_NE(run.FailureOf(checklist).find("no firm profile yet"), std::string::npos);
}

}  // namespace
}  // namespace tw
