#include <gtest/gtest.h>

#include "checklist/FirmProfileFile.h"
#include "support/Firms.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

// A profile unlike the builder's own in every answer it can change.
FirmProfile Sample() {
  return test::Firm()
      .Named("ABC     ")
      .Employees(12)
      .Entity("Limited Partnership")
      .Gross("Over  $5 Mil.")
      .Franchise("")
      .Exporter()
      .Inventory()
      .Category(1)
      .Type("Retail store");
}

TEST(FirmProfile, FileFormAndRoundTrip) {
  std::string bytes = FirmProfileBytes(Sample());
  EXPECT_EQ(bytes,
            "\"ABC     \"\r\n\"N\"\r\n\" 12\"\r\n\"N\"\r\n\"Limited Partnership\"\r\n\"N\"\r\n"
            "\"Over  $5 Mil.\"\r\n\"\"\r\n\"Y\"\r\n\"Y\"\r\n\"N\"\r\n\"Retail store\"\r\n\"Y\"\r\n1\r\n");
  EXPECT_EQ(ParseFirmProfile(bytes), Sample());
}

TEST(FirmProfile, SaveAndLoadOnTheProgramDrive) {
  Scenario s;
  Program& p = s.Build();
  p.ProgramDrive = "C:";
  p.Firm = Sample();
  SaveFirmProfile(p);
  EXPECT_TRUE(s.HasHomeFile("FIRMINFO.QDX"));
  p.Firm = FirmProfile{};
  LoadFirmProfile(p);
  EXPECT_EQ(p.Firm, Sample());
}

TEST(FirmProfile, AbsentOrDamagedFileGivesAnEmptyProfile) {
  for (const char* bytes : {"", "\"ONLY A NAME\"\r\n"}) {
    Scenario s;
    if (*bytes) s.HomeFile("FIRMINFO.QDX", bytes);
    Program& p = s.Build();
    p.Firm.FirmName = "STALE";
    LoadFirmProfile(p);
    EXPECT_EQ(p.Firm, FirmProfile{}) << bytes;
    EXPECT_NE(p.Firm.ProfileComplete, "Y");
  }
}

}  // namespace
}  // namespace tw
