#include <gtest/gtest.h>

#include "checklist/FirmProfileFile.h"
#include "platform/Basic.h"
#include "shell/Shell.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Lines;
using test::Scenario;

// The free memory the dispatcher sees for MONY with the default store: at
// the menu's key wait less the TopicCode "MONY" set on Enter, plus the
// wait flag "Y" cleared before it.
long FreeAtDispatch(const std::string& firmProfile = "") {
  Scenario s;
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"Right"});
  if (!firmProfile.empty()) s.HomeFile("FIRMINFO.QDX", firmProfile);
  s.Run();
  return FreeTextMemory(s.program()) - (4 + TextStore::kOverheadPerString) + (1 + TextStore::kOverheadPerString);
}

// MONY with 19,999 bytes free when Enter is pressed; more keys after it.
void LowMemoryMony(Scenario& s, std::initializer_list<std::string> after) {
  FirmProfile firm;
  firm.FirmName = "ACME TOOLS";
  s.Capacity(TextStore::kDefaultCapacity - FreeAtDispatch(FirmProfileBytes(firm)) + 19999)
      .Date("03-15-1990")
      .Configured("OHIO", "OH", "Y", "03-15-1990")
      .HomeFile("FIRMINFO.QDX", FirmProfileBytes(firm))
      .HomeFile("F211.QDX", Lines({"@002 CH05", "Money for a start-up", "second"}))
      .Keys({"Right", "Enter"})
      .Keys(after);
}

TEST(Recovery, JustBelowTheThresholdRestoresAndRunsTheItem) {
  Scenario s;
  LowMemoryMony(s, {});
  s.Run();
  EXPECT_EQ(s.HomeFileBytes("TMP.QDX"), "2,1,9,176,178,3,\"Y\",10,\"MONY\",0,\"(c) Quillmere Press\",0\r\n");
  EXPECT_NE(s.HomeFileBytes("FIRMINFO.QDX").find("\"ACME TOOLS\""), std::string::npos);
  EXPECT_EQ(s.program().Firm.FirmName, "ACME TOOLS") << "profile read back";
  EXPECT_EQ(s.program().StateName, "OHIO") << "configuration read back";
  EXPECT_TRUE(s.Shows(8, 29, "  TEXT VIEWING WINDOW  ")) << "the item ran";
  EXPECT_EQ(s.Row(18, 5, 20), "Money for a start-up");
}

TEST(Recovery, AfterRecoveryTheSameMenuAndItemComeBack) {
  Scenario s;
  LowMemoryMony(s, {"Esc", "Esc"});
  s.Run();
  EXPECT_TRUE(s.Shows(9, 7, "MONY Money sources for startups"));
  EXPECT_EQ(s.Bg(9, 7), 7);
  EXPECT_TRUE(s.Shows(4, 12, " Business Start Up "));
  EXPECT_EQ(s.Bg(4, 13), 7);
}

TEST(Recovery, AtTheThresholdNothingHappens) {
  long atDispatch = FreeAtDispatch();
  Scenario s;
  s.Capacity(TextStore::kDefaultCapacity - atDispatch + 20000)
      .Date("03-15-1990")
      .Configured("OHIO", "OH", "Y", "03-15-1990")
      .Keys({"Right", "Enter"});
  s.Run();
  EXPECT_EQ(s.HomeFileBytes("TMP.QDX"), "\"Y\",\"Y\",\"OHIO\",\"OH\"\r\n") << "still the hand-off record";
}

TEST(Recovery, StillShortAfterRecoveryRunsTheCommandAnyway) {
  Scenario s;
  s.Capacity(1000).Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"s", "s", "Enter"});
  s.Run();
  EXPECT_EQ(s.program().ScreenTexture, "N") << "SCRN ran once";
}

TEST(Recovery, TaxesAfterRecoveryWritesTheHandOff) {
  Scenario s;
  s.Capacity(TextStore::kDefaultCapacity - FreeAtDispatch() + 19000)
      .Date("03-15-1990")
      .Configured("OHIO", "OH", "Y", "03-15-1990")
      .Keys({"t", "Enter"});
  EXPECT_TRUE(s.Run());
  EXPECT_EQ(s.HomeFileBytes("TMP.QDX"), "\"Y\",\"Y\",\"OHIO\",\"OH\"\r\n");
}

TEST(Recovery, TrimTextBufferAtTwentyFiveThousand) {
  for (long free : {25000L, 25001L}) {
    Scenario s;
    Program& p = s.Build();
    p.TextLines[100] = "keep me";
    long now = FreeTextMemory(p);
    p.svc.store.capacity += free - now;
    ASSERT_EQ(FreeTextMemory(p), free);
    TrimTextBuffer(p);
    EXPECT_EQ(p.TextLines[100].empty(), free == 25000) << free;
  }
}

TEST(Recovery, IntxChoosesTheSCorporationTopic) {
  struct {
    const char* entity;
    const char* shown;
  } cases[] = {{"S Corporation", "S corporation text"}, {"Sole Proprietorship", "C corporation text"},
               {"", "C corporation text"}};
  for (const auto& c : cases) {
    Scenario s;
    FirmProfile firm;
    firm.Entity = c.entity;
    s.Date("03-15-1990")
        .Configured("OHIO", "OH", "Y", "03-15-1990")
        .HomeFile("FIRMINFO.QDX", FirmProfileBytes(firm))
        .HomeFile("F246.QDX", Lines({"Estimated tax"}))
        .HomeFile("F231.QDX", Lines({"C corporation text"}))
        .HomeFile("F234.QDX", Lines({"S corporation text"}))
        .Keys({"Tab", "Tab", "Enter"});
    s.Run();
    EXPECT_TRUE(s.Shows(19, 5, c.shown)) << c.entity << ": " << s.Row(19);
  }
}

}  // namespace
}  // namespace tw
