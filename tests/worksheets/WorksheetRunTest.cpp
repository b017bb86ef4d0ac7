#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "checklist/FirmProfileFile.h"
#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "platform/Files.h"
#include "platform/headless/Headless.h"
#include "setup/Setup.h"
#include "support/Harness.h"
#include "worksheets/WorksheetFixture.h"

namespace tw {
namespace {

using test::Answer;
using test::kFirstLine;
using test::kLastLine;
using test::Mark;
using test::NewMark;
using test::Scenario;

std::vector<std::string> Records(const std::string& bytes) {
  std::vector<std::string> records;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    records.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return records;
}

// The Business Start Up menu is back with MARK highlighted.
void ExpectMarkHighlighted(Scenario& s) {
  EXPECT_EQ(s.program().CurrentMenu, 2);
  EXPECT_EQ(s.program().SelectedItem, 4);
  EXPECT_TRUE(s.Shows(12, 7, "MARK Marketing feasiblty. study"));
  EXPECT_EQ(s.Bg(12, 7), 7) << "the highlight bar";
  EXPECT_EQ(s.program().EditMode, "");
}

TEST(WorksheetRun, TheChoiceAsksNewOrOld) {
  Scenario s;
  Mark(s);
  s.Run();
  EXPECT_TRUE(s.Shows(9, 46, "Are you starting a new work-"));
  EXPECT_TRUE(s.Shows(12, 46, "worksheet  (\"MARK.QDX\") that"));
  EXPECT_TRUE(s.Shows(16, 46, "   S " + Chr(196) + " START NEW WORKSHEET  "));
  EXPECT_TRUE(s.Shows(17, 46, "   C " + Chr(196) + " CONTINUE WORK ON OLD "));
  EXPECT_EQ(s.Fg(9, 46), 0);
  EXPECT_EQ(s.Bg(9, 46), 7);
  EXPECT_TRUE(s.Shows(18, 58, Chr(16))) << "the field pointer";
  EXPECT_TRUE(s.Blink(18, 58));
  EXPECT_EQ(s.Row(14, 1, 39), Repeat(char(176), 39)) << "the menu pane is cleared";
}

TEST(WorksheetRun, ChoiceAnswers) {
  struct {
    std::vector<std::string> keys;
    bool composed;
  } cases[] = {{{"s", "Enter"}, true},
               {{"S", "Enter"}, true},
               {{"x", "Enter"}, false},
               {{"Q", "Enter"}, false},
               {{"\x87", "Enter"}, false}};  // ç, a letter now kept as Ç: no answer all the same
  for (const auto& c : cases) {
    Scenario s;
    Mark(s);
    for (const auto& k : c.keys) s.Key(k);
    s.Run();
    EXPECT_EQ(s.program().EditMode == "EDIT", c.composed) << c.keys[0];
    EXPECT_EQ(s.Sounded(500, 3), !c.composed) << c.keys[0];
    if (!c.composed) {
      EXPECT_TRUE(s.Shows(18, 58, Chr(16) + " ")) << "the field is asked again";
    }
  }
}

TEST(WorksheetRun, EscAtTheChoiceGoesBackToBusinessStartUp) {
  Scenario s;
  Mark(s).Key("Esc");
  s.Run();
  ExpectMarkHighlighted(s);
  EXPECT_TRUE(s.Shows(8, 10, " Business Start Up MENU ")) << "the frame is redrawn";
  EXPECT_FALSE(s.Shows(9, 46, "Are you")) << "the dialog window is gone";
}

TEST(WorksheetRun, ComposesHeadersAndTemplate) {
  Scenario s;
  Mark(s).Keys({"S", "Enter"});
  s.Run();
  const Program& p = s.program();
  EXPECT_EQ(p.PrintFrom, kFirstLine);
  EXPECT_EQ(p.PrintEnd, kLastLine);
  EXPECT_EQ(p.ScrollEnd, kLastLine + 1);
  EXPECT_EQ(p.TextLines[2].substr(0, 14), ">not an answer") << "a header line keeps its >";
  EXPECT_EQ(p.TextLines[11], Chr(16)) << "an answer line is marked";
  EXPECT_EQ(p.TextLines[kLastLine + 1], Repeat(' ', 71));
  EXPECT_EQ(p.TextLines[kLastLine + 2], Repeat(219, 71));
  EXPECT_EQ(p.WindowTop, 1);
  EXPECT_EQ(p.SelectedItem, 4);
  EXPECT_TRUE(s.Shows(8, 29, "  TEXT VIEWING WINDOW  "));
  EXPECT_TRUE(s.Shows(9, 5, "MARK INTRO"));
  EXPECT_TRUE(s.Shows(10, 5, ">not an answer"));
  EXPECT_TRUE(s.Shows(17, 5, "TITLE RULE"));
  EXPECT_EQ(s.Row(19, 5, 71), Repeat(' ', 71)) << "the marker shows as a blank";
}

TEST(WorksheetRun, SaveWritesTheWorksheetAsQuotedRecords) {
  Scenario s;
  NewMark(s, 11).Keys({"Enter", "Hello, world", "Enter", "Esc", "s"});
  s.Build();
  std::string message;
  s.program().svc.files.beforeRename = [&](const std::filesystem::path& temp) {
    if (temp.filename().string().find("MARK") != std::string::npos) message = s.Row(16, 25, 31);
  };
  s.Run();
  EXPECT_EQ(message, "  SAVING AS FILE C:MARK.QDX    ");
  std::vector<std::string> records = Records(s.HomeFileBytes("MARK.QDX"));
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kLastLine - kFirstLine + 1));
  EXPECT_EQ(records[0], "\"TITLE RULE \"") << "trimmed as the reader left it";
  EXPECT_EQ(records[1].substr(0, 29), "\"   Question one, with comma ");
  std::string edited = Answer({});
  edited.replace(19, 12, "Hello, world");
  EXPECT_EQ(records[2], "\">" + edited.substr(1) + "\"");
  EXPECT_EQ(records[3], "\">\"");
  EXPECT_EQ(records.back().substr(0, 27), "\"     --END OF WORKSHEET-- ");
  EXPECT_EQ(s.clock().Pauses().back(), 3);
  EXPECT_EQ(s.program().TextLines[12][0], 16) << "memory keeps its markers";
}

TEST(WorksheetRun, SavedFilesArePrivateUnderACommonUmask) {
  const mode_t old = ::umask(022);
  Scenario s;
  NewMark(s, 11).Keys({"Enter", "private", "Enter", "Esc", "s"});
  s.Run();
  s.program().Firm.FirmName = "ABC";
  SaveFirmProfile(s.program());
  WriteDiskConfig(s.program());  // this start of the day left it as the test wrote it
  ::umask(old);
  for (const char* name : {"MARK.QDX", "FIRMINFO.QDX", "CFIG.QDX", "TMP.QDX"}) {
    struct stat st {};
    ASSERT_EQ(::stat((s.Home() / name).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
}

TEST(WorksheetRun, ContinuingReadsTheSavedWorksheetBack) {
  Scenario first;
  NewMark(first, 11).Keys({"Enter", "  a, b", "Enter", "Esc", "S"});
  first.Run();
  Scenario second;
  Mark(second).HomeFile("MARK.QDX", first.HomeFileBytes("MARK.QDX")).Keys({"c", "Enter"});
  second.Run();
  const Program& p = second.program();
  EXPECT_EQ(p.PrintEnd, kLastLine);
  EXPECT_EQ(p.TextLines[11], Fit(Chr(16) + Repeat(' ', 18) + "  a, b", 26))
      << "commas and leading blanks survive; trailing blanks trimmed in fives";
  EXPECT_EQ(p.TextLines[12], Chr(16));
  EXPECT_EQ(p.TextLines[10].substr(0, 27), "   Question one, with comma");
}

TEST(WorksheetRun, RecordsFollowInsertedAndDeletedLines) {
  Scenario s;
  // Two lines added after line 11, then the second of them removed.
  NewMark(s, 11).Keys({"+", "+", "-", "Esc", "S"});
  s.Run();
  EXPECT_EQ(s.program().PrintEnd, kLastLine + 1);
  std::vector<std::string> records = Records(s.HomeFileBytes("MARK.QDX"));
  ASSERT_EQ(records.size(), static_cast<std::size_t>(s.program().PrintEnd - kFirstLine + 1));
  EXPECT_EQ(records[3], "\">" + Repeat(' ', 18) + Repeat('_', 52) + "\"");
}

// A line that holds a double quote is saved with a blank for it; where that
// would make it read back as a header line ("@ 1 in 5"), it is saved with a
// blank before it, so that continuing and saving again keeps every line. A
// line already a field long gives up its last character for the blank.
TEST(WorksheetRun, ALineThatWouldReadBackAsAHeaderIsKept) {
  // The lines of a saved worksheet without the blanks that end them.
  auto lines = [](const std::string& bytes) {
    std::vector<std::string> out = Records(bytes);
    for (std::string& r : out) r.erase(r.find_last_not_of(" \"") + 1).erase(0, 1);
    return out;
  };
  const std::string fieldLong = "@\"1" + Repeat('x', static_cast<int>(kMaxField) - 3);
  const struct {
    std::string line, savedAs;
  } cases[] = {
      {"@\"1 in 5", " @ 1 in 5"},
      {fieldLong, " @ 1" + Repeat('x', static_cast<int>(kMaxField) - 4)},
  };
  auto continueAndSave = [](const std::string& saved) {
    Scenario s;
    Mark(s, "").HomeFile("MARK.QDX", saved).Keys({"C", "Enter", "Esc", "S"});
    s.Run();
    return s.HomeFileBytes("MARK.QDX");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.size());
    const std::string once = continueAndSave(test::Lines({"\"TITLE\"", c.line, "\">answer\""}));
    EXPECT_EQ(lines(once), (std::vector<std::string>{"TITLE", c.savedAs, ">answer"}));
    EXPECT_EQ(lines(continueAndSave(once)), lines(once)) << "saved again unchanged";
  }
}

TEST(WorksheetRun, DisketteDriveAsksForTheSavedWorksheet) {
  const std::string saved = test::Lines({"\"TITLE\"", "\">from disk\""});
  {
    Scenario s;
    Mark(s, "AB").HomeFile("MARK.QDX", saved).Keys({"C", "Enter"});
    s.Run();
    EXPECT_TRUE(s.Shows(11, 3, Chr(201) + Repeat(205, 39) + Chr(187)));
    EXPECT_TRUE(s.Shows(12, 4, " INSERT DISK WITH YOUR MARK.QDX FILE   "));
    EXPECT_TRUE(s.Shows(13, 4, " IN DRIVE A:--Press <Enter> when ready "));
    EXPECT_TRUE(s.Shows(14, 4, "   (Or press <Esc> to exit to Menu)    "));
    EXPECT_EQ(s.Fg(12, 4), 15);
    EXPECT_EQ(s.Bg(12, 4), 0);
    EXPECT_EQ(s.Row(9, 46, 29), Repeat(' ', 29)) << "the dialog interior is blanked";
  }
  {
    Scenario s;
    Mark(s, "AB").HomeFile("MARK.QDX", saved).Keys({"C", "Enter", "x", "Enter"});
    s.Run();
    EXPECT_TRUE(s.Shows(8, 29, "  TEXT VIEWING WINDOW  "));
    EXPECT_TRUE(s.Shows(19, 14, " IMPORTANT:  REPLACE PROGRAM DISKETTE IN DRIVE A:   "));
    EXPECT_TRUE(s.Shows(20, 14, " BEFORE YOU CONTINUE ....!  (If you removed it)     "));
    EXPECT_EQ(s.Bg(19, 14), 4);
    EXPECT_EQ(s.program().TextLines[s.program().PrintFrom + 1].substr(0, 10), Chr(16) + "from disk");
  }
  {
    Scenario s;
    Mark(s, "AB").HomeFile("MARK.QDX", saved).Keys({"C", "Enter", "Esc"});
    s.Run();
    ExpectMarkHighlighted(s);
  }
}

TEST(WorksheetRun, HardDiskContinuesWithoutPrompts) {
  Scenario s;
  Mark(s, "").HomeFile("MARK.QDX", test::Lines({"\"TITLE\"", "\">old answer\""})).Keys({"C", "Enter", "Esc", "S"});
  s.Build();
  std::string message;
  s.program().svc.files.beforeRename = [&](const std::filesystem::path& temp) {
    if (temp.filename().string().find("MARK") != std::string::npos) message = s.Row(16, 25, 31);
  };
  s.Run();
  EXPECT_EQ(s.program().EditMode, "EDIT");
  EXPECT_EQ(message, "  SAVING AS FILE MARK.QDX      ");
  EXPECT_EQ(Records(s.HomeFileBytes("MARK.QDX")), (std::vector<std::string>{"\"TITLE \"", "\">old answer\""}));
}

TEST(WorksheetRun, SavingOnADisketteDrive) {
  {
    Scenario s;
    NewMark(s, 11, "AB").Keys({"Esc", "S"});
    s.Run();
    EXPECT_TRUE(s.Shows(18, 13, Chr(201) + Repeat(205, 52) + Chr(187)));
    EXPECT_TRUE(s.Shows(19, 14, " Place a diskette with 40K of available memory in   " + Chr(186)));
    EXPECT_TRUE(s.Shows(20, 14, " Drive A:  To SAVE worksheet, press ENTER when ready" + Chr(186)));
  }
  {
    // Esc writes nothing and skips the reminder: the next Esc is the editor's.
    Scenario s;
    NewMark(s, 11, "AB").Keys({"Esc", "S", "Esc", "Esc"});
    s.Run();
    EXPECT_FALSE(s.HasHomeFile("MARK.QDX"));
    EXPECT_TRUE(s.Shows(12, 30, Chr(16) + " PLEASE SELECT ONE: " + Chr(17)));
  }
  {
    Scenario s;
    NewMark(s, 11, "AB").Keys({"Esc", "S", "Enter"});
    s.Run();
    EXPECT_TRUE(s.HasHomeFile("MARK.QDX"));
    EXPECT_TRUE(s.Shows(16, 25, "  SAVING AS FILE A:MARK.QDX    "));
    EXPECT_TRUE(s.Shows(19, 14, " IMPORTANT:  REPLACE PROGRAM DISKETTE IN DRIVE A:   "));
  }
}

// The disk fills up just before the saved copy would replace the old one.
Scenario& FailingSave(Scenario& s) {
  NewMark(s, 11).HomeFile("MARK.QDX", "\"OLD\"\r\n").Keys({"Enter", "new text", "Enter", "Esc", "S"});
  s.Build();
  s.program().svc.files.beforeRename = [](const std::filesystem::path& temp) {
    if (temp.filename().string().find("MARK") != std::string::npos)
      throw FileError("C:MARK.QDX", "cannot write: No space left on device");
  };
  return s;
}

TEST(WorksheetRun, AFailedSaveKeepsTheWorkAndTheOldFile) {
  Scenario s;
  EXPECT_FALSE(FailingSave(s).Run()) << "the program goes on";
  EXPECT_TRUE(s.Shows(16, 25, "  COULD NOT SAVE C:MARK.QDX    "));
  EXPECT_TRUE(s.Shows(19, 14, " NOT SAVED: cannot write: No space left on device"));
  EXPECT_EQ(s.HomeFileBytes("MARK.QDX"), "\"OLD\"\r\n");
  EXPECT_TRUE(s.Sounded(500, 5));
  EXPECT_EQ(std::count(s.clock().Pauses().begin(), s.clock().Pauses().end(), 3), 0) << "no saving pause";

  Scenario after;
  FailingSave(after).Key("x");
  after.Run();
  EXPECT_EQ(after.program().EditMode, "EDIT") << "any key goes back to the editor";
  EXPECT_EQ(after.program().TextLines[11].substr(19, 8), "new text");
}

TEST(WorksheetRun, AMissingSavedWorksheetIsReportedAndNothingIsWritten) {
  Scenario s;
  Mark(s).Keys({"C", "Enter"});
  s.Run();
  EXPECT_NE(s.Find("THE WORKSHEET FILE C:MARK.QDX COULD NOT BE READ").first, 0);
  EXPECT_EQ(s.program().EditMode, "");
  Scenario back;
  Mark(back).Keys({"C", "Enter", "x"});
  back.Run();
  ExpectMarkHighlighted(back);
  EXPECT_FALSE(back.HasHomeFile("MARK.QDX"));
}

TEST(WorksheetRun, PrintsTheWorksheetProperWithoutMargin) {
  Scenario s;
  NewMark(s, 11).Keys({"Enter", "my answer", "Enter", "Esc", "p", "Enter", "x"});
  s.Run();
  std::vector<std::string> lines = Records(s.PrinterOutput());
  ASSERT_GE(lines.size(), 19u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[7].substr(0, 27), "   Question one, with comma") << "from the line after PrintFrom";
  EXPECT_EQ(lines[8], " " + Repeat(' ', 18) + "my answer" + Repeat(' ', 43));
  EXPECT_EQ(lines[9], " ");
  EXPECT_EQ(lines[18], "\f") << "stops before the end line";
  EXPECT_EQ(s.PrinterOutput().find("--END OF"), std::string::npos);
  EXPECT_EQ(s.PrinterOutput().find("TITLE RULE"), std::string::npos);
  EXPECT_EQ(s.PrinterOutput().find("MARK INTRO"), std::string::npos);
  EXPECT_EQ(s.program().EditMode, "EDIT") << "back in the editor";
}

TEST(WorksheetRun, EscAtTheSelectionLeavesForTheMenu) {
  Scenario s;
  NewMark(s, 11).Keys({"Esc", "x", "Esc"});
  s.Run();
  ExpectMarkHighlighted(s);
  EXPECT_TRUE(s.Shows(3, 11, "THE TRADEWISE -- ")) << "the whole main screen is redrawn";
  EXPECT_EQ(s.program().TextLines[12], "") << "the worksheet is gone";
}

TEST(WorksheetRun, SelectionDialogEditForm) {
  Scenario s;
  NewMark(s, 11).Key("Esc");
  s.Run();
  EXPECT_TRUE(s.Shows(11, 24, Chr(201) + Repeat(205, 31) + Chr(187)));
  EXPECT_TRUE(s.Shows(13, 25, "<Enter>= CONTINUE EDITING"));
  EXPECT_TRUE(s.Shows(14, 26, "<ESC> = EXIT BACK TO MENU"));
  EXPECT_TRUE(s.Shows(15, 26, "  P   = PRINT WORKSHEET"));
  EXPECT_TRUE(s.Shows(16, 26, "  S   = SAVE WORKSHEET ON DISK"));
  EXPECT_TRUE(s.Shows(17, 24, Chr(200)));
  EXPECT_EQ(s.Fg(13, 25), 14);
}

TEST(WorksheetRun, TypingModeOutlivesTheRun) {
  Scenario s;
  NewMark(s, 11).Keys({"Ins", "Esc", "Esc", "Enter", "S", "Enter"});
  s.Run();
  EXPECT_EQ(s.program().EditMode, "EDIT") << "a second run of MARK";
  EXPECT_TRUE(s.Shows(1, 60, "   INSERT  MODE "));
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Ctrl-C or Ctrl-\ in the field, in the navigation and at the choice after
// Esc is passed over like the other unused control keys: the work stays.
TEST(WorksheetRun, TheInterruptKeysKeepTheWorkWhileTheWorksheetIsOpen) {
  for (const std::string interrupt : {"\x03", "\x1c"}) {
    Scenario s;
    NewMark(s, 11).Keys({"Enter", "ab", interrupt, "cd", "Enter", interrupt, "Up", interrupt, "Esc", interrupt, "S"});
    EXPECT_FALSE(s.Run());
    std::vector<std::string> records = Records(s.HomeFileBytes("MARK.QDX"));
    ASSERT_GT(records.size(), 2u);
    std::string edited = Answer({});
    edited.replace(19, 4, "abcd");
    EXPECT_EQ(records[2], "\">" + edited.substr(1) + "\"") << "code " << static_cast<int>(interrupt[0]);
    EXPECT_FALSE(s.keyboard().InterruptKeysPlain()) << "given back when the run ended";
  }
}

TEST(WorksheetRun, TheInterruptKeysEndTheProgramAgainOnceTheWorksheetIsLeft) {
  for (const std::string interrupt : {"\x03", "\x1c"}) {
    Scenario s;
    NewMark(s, 11).Keys({"Esc", "Esc", interrupt});
    EXPECT_THROW(s.Run(), ScriptInterrupted) << "code " << static_cast<int>(interrupt[0]);
    ExpectMarkHighlighted(s);
  }
}

// Letters and signs of code page 437 arrive as their codes (the terminal
// turns typed UTF-8 into them), show as typed and are saved as they are.
TEST(WorksheetRun, LettersBeyondAsciiAreTypedShownAndSaved) {
  const std::string typed = "Caf\x82 Ni\xa4o \x9c" "5";
  Scenario shown;
  NewMark(shown, 11).Keys({"Enter", typed, "Enter", "Up"});
  shown.Run();
  EXPECT_TRUE(shown.Shows(15, 24, typed)) << shown.Row(15);

  Scenario saved;
  NewMark(saved, 11).Keys({"Enter", typed, "Enter", "Esc", "S"});
  saved.Run();
  std::vector<std::string> records = Records(saved.HomeFileBytes("MARK.QDX"));
  ASSERT_GT(records.size(), 2u);
  EXPECT_EQ(records[2].substr(20, typed.size()), typed);
}

}  // namespace
}  // namespace tw
