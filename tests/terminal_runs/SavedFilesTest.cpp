// The files the export's tests read, made as a user makes them: a firm
// profile answered in the questionnaire, and the three worksheets typed
// into in the editor and saved with Esc S. Each run checks that the program
// still writes the committed copy byte for byte (with
// TRADEWISE_WRITE_SAVED_FILES set it writes them there instead).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramPane.h"

namespace {

namespace fs = std::filesystem;
using namespace tw::test::pane;

const fs::path kCommitted = fs::path(TRADEWISE_TEST_EXPORT) / "saved";

// One key, once the editor has drawn the last one (it drops keys typed ahead).
void Key(Tmux& t, const std::string& key) {
  t.Keys(key);
  AwaitStill(t);
}

// The text of a window row, blanks at either end left out.
std::string RowText(Tmux& t, int row) {
  std::string text = t.TextAt(row, 5, 71);
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Moves the editor's current line (row 15) to the first fill-in line below
// the line that reads `question`, from the top of the worksheet.
::testing::AssertionResult ToAnswerOf(Tmux& t, const std::string& question) {
  for (int step = 0; step < 60; ++step) {
    if (RowText(t, 14) == question && t.TextAt(15, 5, 10) == "EDIT THIS?") return ::testing::AssertionSuccess();
    int row = 0;
    for (int r = 9; r <= 21 && row == 0; ++r)
      if (RowText(t, r) == question) row = r;
    Key(t, row == 0 || row >= 14 ? "Down" : "Up");
  }
  return ::testing::AssertionFailure() << "no fill-in line below \"" << question << "\":\n" << t.Cmd("capture-pane -p");
}

// Enter on the current fill-in line, the text typed (after Home when it
// begins "Home:"), Enter again: the line is stored and the next one is
// current.
::testing::AssertionResult Answer(Tmux& t, const std::string& typed) {
  Key(t, "Enter");
  if (!WaitUntil([&] { return t.TextAt(19, 26, 30) == "Press <Enter> to enter changes"; }, 5s))
    return ::testing::AssertionFailure() << "no entry field:\n" << t.Cmd("capture-pane -p");
  std::string text = typed;
  if (text.rfind("Home:", 0) == 0) {
    Key(t, "Home");
    text = text.substr(5);
  }
  t.Cmd("send-keys -l " + tw::test::Quote(text));
  AwaitStill(t);
  Key(t, "Enter");
  return ::testing::AssertionSuccess();
}

struct Typed {
  std::string question;
  // One entry a fill-in line from there on: its text, or "+" alone for a
  // line added below the current one.
  std::vector<std::string> lines;
};

// A new worksheet from the Business Start Up menu (`downs` below MONY),
// answered and saved.
::testing::AssertionResult SaveWorksheet(Tmux& t, int downs, const std::vector<Typed>& answers) {
  std::string keys = "Right";
  for (int i = 0; i < downs; ++i) keys += " Down";
  t.Keys(keys + " Enter");
  if (!WaitUntil([&] { return t.Cmd("capture-pane -p").find("START NEW WORKSHEET") != std::string::npos; }, 5s))
    return ::testing::AssertionFailure() << "no worksheet choice:\n" << t.Cmd("capture-pane -p");
  t.Keys("S Enter");
  AwaitStill(t);
  Key(t, "Home");
  for (const Typed& a : answers) {
    if (auto found = ToAnswerOf(t, a.question); !found) return found;
    for (const std::string& line : a.lines) {
      if (line == "+") Key(t, "+");
      else if (auto answered = Answer(t, line); !answered) return answered;
    }
  }
  Key(t, "Escape");
  t.Keys("S");
  if (!WaitUntil([&] { return t.Cmd("capture-pane -p").find("SAVING AS FILE") != std::string::npos; }, 5s))
    return ::testing::AssertionFailure() << "no save:\n" << t.Cmd("capture-pane -p");
  WaitUntil([&] { return t.Cmd("capture-pane -p").find("SAVING AS FILE") == std::string::npos; }, 10s);
  Key(t, "Escape");
  t.Keys("Escape");
  if (!WaitUntil([&] { return OnMainScreen(t) && t.Cmd("capture-pane -p").find("EDIT THIS?") == std::string::npos; }, 5s))
    return ::testing::AssertionFailure() << "not back at the menu:\n" << t.Cmd("capture-pane -p");
  t.Keys("Left");
  AwaitStill(t);
  return ::testing::AssertionSuccess();
}

// The questionnaire, one typed answer a question, each once its question shows.
::testing::AssertionResult AnswerQuestionnaire(Tmux& t) {
  const std::pair<const char*, const char*> steps[] = {
      {"Enter below the name of your", "ACME TOOLS"}, {"Have you already started", "N"},
      {"How many employees will your", "12"},        {"Are you the sole owner of", "N"},
      {"The legal entity your firm", "2"},           {"S Corporation?", "N"},
      {"Do 5 or fewer people", "Y"},                 {"Select whichever describes", "C"},
      {"start going to be a franchise", "N"},        {"have significant export sales", "Y"},
      {"INVENTORY of merchandise?", "Y"},            {"pension or profit-sharing", "Y"},
      {"SELECT THE CATEGORY ABOVE", "3"},
  };
  t.Keys("Enter");  // DATA, the first item of the MAIN menu
  for (const auto& [prompt, typed] : steps) {
    if (!WaitUntil([&] { return t.Cmd("capture-pane -p").find(prompt) != std::string::npos; }, 8s))
      return ::testing::AssertionFailure() << "no question \"" << prompt << "\":\n" << t.Cmd("capture-pane -p");
    t.Type(typed);
  }
  if (!WaitUntil([&] { return t.Cmd("capture-pane -p").find("BUSINESS STARTUP CHECKLIST") != std::string::npos; }, 10s))
    return ::testing::AssertionFailure() << "no checklist:\n" << t.Cmd("capture-pane -p");
  t.Keys("Escape");
  AwaitStill(t);
  t.Keys("Escape");
  if (!WaitUntil([&] { return OnMainScreen(t) && t.Cmd("capture-pane -p").find("CHECKLIST") == std::string::npos; }, 5s))
    return ::testing::AssertionFailure() << "not back at the menu:\n" << t.Cmd("capture-pane -p");
  return ::testing::AssertionSuccess();
}

std::string Bytes(const fs::path& path) { return ReadFile(path); }

TEST(SavedFiles, TheProgramStillWritesTheExportsFixtures) {
  REQUIRE_TMUX();
  Tmux t;
  fs::path home = t.Dir() / "home";
  fs::create_directories(home);
  std::ofstream(home / "CFIG.QDX", std::ios::binary) << "\"Y\",\"CALIFORNIA\",\"CA\",\"CC\",\"03-15-1990\",\"Y\",0\r\n";
  t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");

  ASSERT_TRUE(AnswerQuestionnaire(t));
  ASSERT_TRUE(SaveWorksheet(t, 2, {{"Name of the firm:", {"ACME TOOLS, INC."}},
                                   {"Address and telephone:", {"12 Main Street, Sacramento", "Home:(916) 555-0100"}},
                                   {"be paid back.",
                                    {"Trucking for valley growers:   two trucks", "+", "Paid back in four years", "+"}}}));
  ASSERT_TRUE(SaveWorksheet(t, 3, {{"Name of the firm or project:", {"Valley hauling"}},
                                   {"would, in plain words.", {"Farm produce to the packing houses, 40 miles"}}}));
  ASSERT_TRUE(SaveWorksheet(t, 4, {{"Name of the firm:", {"ACME TOOLS, INC."}},
                                   {"Job title, and the person the employee reports to:", {"Driver; reports to the owner"}}}));

  bool writing = std::getenv("TRADEWISE_WRITE_SAVED_FILES") != nullptr;
  for (const char* name : {"FIRMINFO.QDX", "PLAN.QDX", "MARK.QDX", "HIRE.QDX"}) {
    ASSERT_TRUE(fs::exists(home / name)) << name;
    if (writing) fs::copy_file(home / name, kCommitted / name, fs::copy_options::overwrite_existing);
    EXPECT_EQ(Bytes(home / name), Bytes(kCommitted / name)) << name << " is no longer what the program writes";
  }
}

}  // namespace
