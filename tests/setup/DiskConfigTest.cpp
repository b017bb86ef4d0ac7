#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/FieldReader.h"
#include "setup/Setup.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

std::string Config(const std::string& drives, const std::string& texture = "Y", const std::string& colour = "Y") {
  return RecordLine({QuotedField(colour), QuotedField("OHIO"), QuotedField("OH"), QuotedField(drives),
                     QuotedField("03-14-1990"), QuotedField(texture), NumberField(0)});
}

// A first start of the day: title, a key, then the configuration dialog.
Scenario& Dialog(Scenario& s, const std::string& drives = "CC") {
  s.Date("03-15-1990").HomeFile("CFIG.QDX", Config(drives)).Key("x");
  return s;
}

TEST(DiskConfig, DescribesTheDrives) {
  struct {
    const char* drives;
    const char* description;
  } cases[] = {{"CC", "ALL PROGRAM FILES ON DRIVE C:"}, {"", " FILES ON TWO DRIVES, A AND B"},
               {"AB", " FILES ON TWO DRIVES, A AND B"}};
  for (const auto& c : cases) {
    Scenario s;
    Dialog(s, c.drives);
    s.Run();
    EXPECT_TRUE(s.Shows(13, 46, c.description)) << c.drives << ": " << s.Row(13);
    EXPECT_TRUE(s.Shows(10, 49, "`TRADEWISE'"));
    EXPECT_TRUE(s.Shows(16, 46, "Is the current configuration"));
    EXPECT_TRUE(s.Shows(17, 46, "correct?   [Y/N]"));
  }
  Scenario empty;
  Dialog(empty, "").Key("y");
  empty.Run();
  EXPECT_EQ(ReadAllFields("CFIG.QDX", empty.HomeFileBytes("CFIG.QDX")).at(3), "AB");
}

TEST(DiskConfig, OneDriveC) {
  Scenario s;
  Dialog(s, "AB").Keys({"n", "1", "c"});
  s.Run();
  EXPECT_TRUE(s.Shows(13, 46, "ALL PROGRAM FILES ON DRIVE C:")) << "shown again to confirm";
  Scenario done;
  Dialog(done, "AB").Keys({"n", "1", "c", "y"});
  done.Run();
  EXPECT_EQ(ReadAllFields("CFIG.QDX", done.HomeFileBytes("CFIG.QDX")).at(3), "CC");
  EXPECT_EQ(done.clock().Pauses(), std::vector<int>{2});
  EXPECT_TRUE(done.Shows(4, 4, " MAIN "));
  EXPECT_EQ(done.program().ProgramDrive, "C:");
}

TEST(DiskConfig, TheSavingNoteNamesTheFile) {
  Scenario s;
  Program& p = s.Build();
  p.ProgramDrive = "C:";
  p.ConfigChanged = 1;
  ShowConfigSaving(p);
  EXPECT_TRUE(s.Shows(18, 47, std::string(1, '\x10') + " SAVING TO FILE C:CFIG.QDX"));
  EXPECT_EQ(p.ConfigChanged, 0);
}

TEST(DiskConfig, TwoDrivesAB) {
  Scenario s;
  Dialog(s, "CC").Keys({"n", "2", "a", "b"});
  s.Run();
  EXPECT_TRUE(s.Shows(15, 46, "DISKETTE #1 FILES IN DRIVE A:"));
  EXPECT_TRUE(s.Shows(16, 46, "DISKETTE #2 FILES IN DRIVE B:"));
  EXPECT_TRUE(s.Shows(18, 47, "(PRESS ANY KEY TO CONTINUE)"));
  Scenario again;
  Dialog(again, "CC").Keys({"n", "2", "a", "b", "x"});
  again.Run();
  EXPECT_TRUE(again.Shows(13, 46, " FILES ON TWO DRIVES, A AND B"));
}

TEST(DiskConfig, IgnoredKeys) {
  Scenario s;
  Dialog(s, "CC").Keys({"x", "n", "3", "0", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Shows(10, 47, "Are you running the program"));
  EXPECT_TRUE(s.Shows(14, 53, "(PRESS  1  OR  2 )"));
  Scenario letters;
  Dialog(letters, "CC").Keys({"n", "1", "1", "[", "Esc", "z", "y"});
  letters.Run();
  EXPECT_EQ(ReadAllFields("CFIG.QDX", letters.HomeFileBytes("CFIG.QDX")).at(3), "ZZ");
  EXPECT_TRUE(letters.Shows(16, 53, " 1 DRIVE SELECTED....") || letters.Shows(4, 4, " MAIN "));
}

TEST(DiskConfig, LoadRules) {
  Scenario s;
  s.HomeFile("CFIG.QDX", Config("AB", "", "Y")).Monochrome();
  Program& p = s.Build();
  LoadDiskConfig(p);
  EXPECT_EQ(p.ScreenTexture, "NC") << "an empty texture";
  EXPECT_EQ(p.ColourDisplay, "N") << "the display decides, not the file";
  EXPECT_EQ(p.ProgramDrive, "A:");
  EXPECT_EQ(p.TextDrive, "B:");
  EXPECT_EQ(p.StateName, "OHIO");
  SaveDiskConfig(p);
  EXPECT_EQ(s.HomeFileBytes("CFIG.QDX"), "\"N\",\"OHIO\",\"OH\",\"AB\",\"03-15-1990\",\"NC\",0\r\n");
}

// A configuration whose seventh field and first six are given.
std::string Fields(std::vector<std::string> texts, const std::string& number = "0") {
  std::vector<std::string> fields;
  for (const std::string& t : texts) fields.push_back("\"" + t + "\"");
  fields.push_back(number);
  return RecordLine(fields);
}

TEST(DiskConfig, AnImpossibleFieldEndsTheStartBeforeAnyScreen) {
  struct {
    std::string bytes;
    const char* field;
  } cases[] = {
      {Fields({"Y", "OHIO", "OH", "1B", "03-14-1990", "Y"}), "field 4 (drives)"},
      {Fields({"Y", "OHIO", "OH", "A:", "03-14-1990", "Y"}), "field 4 (drives)"},
      {Fields({"Y", "OHIO", "ZZ", "CC", "03-14-1990", "Y"}), "field 3 (state code) \"ZZ\" is not"},
      {Fields({"Y", "OHIO", "", "CC", "03-14-1990", "Y"}), "field 3 (state code)"},
      {Fields({"Y", std::string(300, 'O'), "OH", "CC", "03-14-1990", "Y"}), "field 2 (state) is longer"},
      {Fields({"Y", std::string(kLongestStateName + 1, 'O'), "OH", "CC", "03-14-1990", "Y"}),
       "field 2 (state) is longer than 252"},
      {Fields({"Y", "OHIO", "OH", "CC", "03-14-1990", "Y\x01"}), "field 6 (screen texture) holds a control"},
      {Fields({"Y", "OH\tIO", "OH", "CC", "03-14-1990", "Y"}), "field 2 (state) holds a control"},
      {Fields({"Y", "OHIO", "OH", "CC", "03-14-1990", "Q"}), "field 6 (screen texture)"},
      {Fields({"Y", "OHIO", "OH", "CC", "3/14/90", "Y"}), "field 5 (last start date)"},
      {Fields({"X", "OHIO", "OH", "CC", "03-14-1990", "Y"}), "field 1 (display)"},
      {Fields({"Y", "OHIO", "OH", "CC", "03-14-1990", "Y"}, "1e99"), "field 7 (age reminder month)"},
      {Fields({"Y", "OHIO", "OH", "CC", "03-14-1990", "Y"}, "-5"), "field 7 (age reminder month)"},
      {Fields({"Y", "INSTALL", "Q1", "CC", "", "Y"}), "field 3 (state code)"},
  };
  for (const auto& c : cases) {
    Scenario s;
    s.HomeFile("CFIG.QDX", c.bytes);
    try {
      s.Run();
      ADD_FAILURE() << "accepted: " << c.bytes;
    } catch (const FileError& e) {
      EXPECT_EQ(e.File(), "CFIG.QDX");
      EXPECT_EQ(e.Failure().rfind(c.field, 0), 0u) << e.Failure();
    }
    EXPECT_EQ(s.HomeFileBytes("CFIG.QDX"), c.bytes) << "not rewritten";
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.Row(row), std::string(80, ' ')) << "drawn at row " << row;
    EXPECT_THROW(CheckDiskConfig(s.program().svc.files), FileError) << "and the check before the screen says so";
  }
}

TEST(DiskConfig, WhatTheProgramWritesAndTheDeliveredCopyAreValid) {
  Files delivered(test::DeliveredData(), "");
  EXPECT_NO_THROW(CheckDiskConfig(delivered));
  Scenario s;
  Program& p = s.Build();
  EXPECT_NO_THROW(CheckDiskConfig(p.svc.files)) << "a fresh home reads the delivered copy";
  p.ColourDisplay = "N";
  p.StateName = "DISTRICT OF COLUMBIA";
  p.StateCode = "DC";
  p.DriveLetters = "AB";
  p.ScreenTexture = "NS";
  p.AgeReminderMonth = 447;
  SaveDiskConfig(p);
  EXPECT_NO_THROW(CheckDiskConfig(p.svc.files));
  p.StateName = std::string(kLongestStateName, 'N');  // the longest a state list entry holds
  SaveDiskConfig(p);
  EXPECT_NO_THROW(CheckDiskConfig(p.svc.files));
  s.HomeFile("CFIG.QDX", Fields({"", "OHIO", "OH", "", "", ""}));
  EXPECT_NO_THROW(CheckDiskConfig(p.svc.files)) << "empty fields the reader fills in";
}

TEST(DiskConfig, AnUnreadableConfigurationIsReportedAndLeftAsItIs) {
  Scenario s;
  s.Build();
  std::filesystem::create_directory(s.Home() / "CFIG.QDX");
  try {
    s.Run();
    ADD_FAILURE() << "the delivered copy was used in its place";
  } catch (const FileError& e) {
    EXPECT_EQ(e.File(), "CFIG.QDX");
    EXPECT_EQ(e.Failure(), "cannot read: Is a directory");
  }
  EXPECT_TRUE(std::filesystem::is_directory(s.Home() / "CFIG.QDX"));
  EXPECT_EQ(s.Find("CONFIGURATION").first, 0);

  if (::geteuid() == 0) GTEST_SKIP() << "running as root, which reads a file of mode 000";
  Scenario locked;
  locked.Configured();
  locked.Build();
  std::filesystem::permissions(locked.Home() / "CFIG.QDX", std::filesystem::perms::none);
  try {
    locked.Run();
    ADD_FAILURE() << "a file of mode 000 was read";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Failure(), "cannot read: Permission denied");
  }
  std::filesystem::permissions(locked.Home() / "CFIG.QDX", std::filesystem::perms::owner_read);
  EXPECT_NE(locked.HomeFileBytes("CFIG.QDX").find("CALIFORNIA"), std::string::npos);
}

TEST(DiskConfig, AMissingConfigurationIsAFileError) {
  Scenario s;
  s.WithoutDeliveredData();
  EXPECT_THROW(s.Run(), FileError);
}

}  // namespace
}  // namespace tw
