#include <gtest/gtest.h>

#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "setup/Setup.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

// A title picture whose every row is its row letter repeated.
std::string Picture() {
  std::string bytes;
  for (int row = 1; row <= 24; ++row) bytes += std::string(78, static_cast<char>('a' + row - 1)) + "\r\n";
  return bytes;
}

TEST(TitleScreen, ZonesAndColours) {
  for (bool end : {false, true}) {
    Scenario s;
    s.HomeFile("KVOTITLE.QDX", Picture());
    Program& p = s.Build();
    p.TopicCode = end ? "END " : "";
    ShowTitleScreen(p);
    EXPECT_EQ(s.Fg(1, 1), 7);
    EXPECT_EQ(s.Bg(1, 1), 1);
    EXPECT_EQ(s.Fg(2, 1), 7) << "headline from column 2";
    EXPECT_EQ(s.Fg(2, 2), 15);
    EXPECT_EQ(s.Fg(23, 78), 15);
    EXPECT_EQ(s.Fg(4, 2), 7);
    EXPECT_EQ(s.Fg(4, 3), end ? 14 : 15) << "panel";
    EXPECT_EQ(s.Bg(4, 3), 0);
    EXPECT_EQ(s.Bg(16, 43), 0);
    EXPECT_EQ(s.Bg(16, 44), 1);
    EXPECT_EQ(s.Fg(15, 4), end ? 15 : 14) << "band";
    EXPECT_EQ(s.Bg(15, 4), 4);
    EXPECT_EQ(s.Bg(15, 43), 0);
    EXPECT_EQ(s.Shows(25, 21, Repeat(205, 3) + Chr(16) + " Hit any key to return to DOS " + Chr(17) + Repeat(205, 3)),
              end);
    EXPECT_TRUE(s.Shows(10, 1, std::string(78, 'j')));
    EXPECT_EQ(s.Bg(10, 79), 0) << "the screen beyond the picture is black";
  }
}

TEST(ExitScreen, NoticeThenTheEnd) {
  Scenario s;
  s.Date("03-15-1991").Configured("CALIFORNIA", "CA", "Y", "03-15-1991").Keys({"Up", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Shows(17, 3, "The TRADEWISE program is updated once a year"));
  EXPECT_EQ(s.Fg(17, 3), 7);
  EXPECT_TRUE(s.Shows(20, 43, "QUILLSTART IN"));
  EXPECT_EQ(s.Fg(20, 43), 14);
  EXPECT_TRUE(s.Shows(21, 3, "CALIFORNIA,' also by "));
  EXPECT_EQ(s.Fg(21, 3), 14);
  EXPECT_EQ(s.Fg(21, 13), 7);
  EXPECT_NE(s.Row(21).find(" 1991 edition available."), std::string::npos);
  EXPECT_FALSE(s.HasHomeFile("TMP.QDX"));
  EXPECT_EQ(ReadAllFields("CFIG.QDX", s.HomeFileBytes("CFIG.QDX")).at(4), "");
}

TEST(ExitScreen, AHandOffFileAlreadyGoneIsNoFailure) {
  Scenario s;
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990");
  Program& p = s.Build();
  p.TopicCode = "END ";
  p.StateName = "OHIO";
  p.StateCode = "OH";
  s.Key("x");
  EXPECT_EQ(ShowExitScreen(p), Next::End);
  EXPECT_EQ(ReadAllFields("CFIG.QDX", s.HomeFileBytes("CFIG.QDX")).at(4), "");
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The delivered picture, at start-up (with and without the age warning,
// whose age of three digits still stands inside the page's border) and at
// the end.
TEST(TitleScreen, DeliveredPagesMatchGolden) {
  struct {
    const char* name;
    const char* date;
    std::vector<std::string> keys;
  } cases[] = {{"title", "03-15-1990", {}}, {"title-age-warning", "07-01-1991", {}},
               {"title-age-warning-444", "01-03-2027", {}},
               {"exit", "03-15-1990", {"x", "y", "Up", "Enter"}}};
  for (const auto& c : cases) {
    test::Scenario s;
    s.Date(c.date).Configured("CALIFORNIA", "CA", "Y", "");
    for (const auto& k : c.keys) s.Key(k);
    s.Run();
    EXPECT_EQ(test::CompareWithGolden(s.screen(), c.name), "") << c.name;
  }
}

}  // namespace
}  // namespace tw
