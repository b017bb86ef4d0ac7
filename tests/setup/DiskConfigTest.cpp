#include <gtest/gtest.h>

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

TEST(DiskConfig, AMissingConfigurationIsAFileError) {
  Scenario s;
  s.WithoutDeliveredData();
  EXPECT_THROW(s.Run(), FileError);
}

}  // namespace
}  // namespace tw
