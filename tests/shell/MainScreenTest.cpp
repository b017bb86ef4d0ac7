// The main screen in every texture, on a colour and a monochrome display.
#include <gtest/gtest.h>

#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

struct TextureCase {
  const char* texture;
  bool mono;
  friend void PrintTo(const TextureCase& c, std::ostream* os) { *os << c.texture << (c.mono ? " mono" : ""); }
};

class MainScreen : public testing::TestWithParam<TextureCase> {};

TEST_P(MainScreen, MatchesGolden) {
  const TextureCase& c = GetParam();
  Scenario s;
  s.Date("03-15-1990").Configured("OHIO", "OH", c.texture, "03-15-1990").Monochrome(c.mono);
  s.Run();
  std::string name = std::string("main-") + c.texture + (c.mono ? "-mono" : "-colour");
  EXPECT_EQ(test::CompareWithGolden(s.screen(), name), "");
}

INSTANTIATE_TEST_SUITE_P(Textures, MainScreen,
                         testing::Values(TextureCase{"Y", false}, TextureCase{"N", false},
                                         TextureCase{"NC", false}, TextureCase{"NS", false},
                                         TextureCase{"Y", true}, TextureCase{"NS", true}),
                         [](const testing::TestParamInfo<TextureCase>& tested) {
                           return std::string(tested.param.texture) + (tested.param.mono ? "_mono" : "_colour");
                         });

// The rules behind the golden screens, checked cell by cell.
TEST(MainScreen, ColumnEightyStaysBlackAndRowTwentyFiveIsTheStatusLine) {
  for (const char* texture : {"Y", "N", "NC", "NS"}) {
    Scenario s;
    s.Date("03-15-1990").Configured("OHIO", "OH", texture, "03-15-1990");
    s.Run();
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.Bg(row, 80), 0) << texture << " row " << row;
    EXPECT_TRUE(s.Shows(25, 1, "  F1-HELP "));
    EXPECT_EQ(s.Fg(25, 3), 11);
    EXPECT_EQ(s.Bg(25, 3), 4);
    EXPECT_EQ(s.Fg(25, 5), 14);
    EXPECT_EQ(s.Bg(25, 76), 1) << "the four blanks after the 75 characters";
  }
}

TEST(MainScreen, TexturesSetShadowsAndTitleColours) {
  struct {
    const char* texture;
    bool mono;
    int shadowChar, shadowBg, titleFg, titleBg, currentFg, currentBg;
  } cases[] = {
      {"Y", false, 178, 3, 7, 1, 0, 7},   {"N", false, 177, 3, 7, 1, 0, 7},
      {"NC", false, ' ', 0, 0, 7, 15, 0}, {"NS", false, ' ', 3, 7, 1, 0, 7},
      {"Y", true, 178, 3, 0, 7, 15, 0},
  };
  for (const auto& c : cases) {
    Scenario s;
    s.Date("03-15-1990").Configured("OHIO", "OH", c.texture, "03-15-1990").Monochrome(c.mono);
    s.Run();
    EXPECT_EQ(s.screen().At(6, 10).ch, c.shadowChar) << c.texture;
    EXPECT_EQ(s.Bg(6, 10), c.shadowBg) << c.texture;
    EXPECT_EQ(s.Fg(2, 3), c.titleFg) << c.texture;
    EXPECT_EQ(s.Bg(2, 3), c.titleBg) << c.texture;
    EXPECT_EQ(s.Fg(4, 5), c.currentFg) << c.texture << " current menu title";
    EXPECT_EQ(s.Bg(4, 5), c.currentBg) << c.texture;
    EXPECT_EQ(s.Fg(8, 5), 14) << "the menu box keeps its colours";
    EXPECT_EQ(s.Bg(25, 20), 1) << "the status line keeps its colours";
  }
}

TEST(MainScreen, EachScrnWritesTheNextTexture) {
  const char* expected[] = {"N", "NC", "NS", "Y"};
  for (int presses = 1; presses <= 4; ++presses) {
    Scenario s;
    s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"s", "s"});
    s.Key("Enter", presses);
    s.Run();
    std::string cfig = s.HomeFileBytes("CFIG.QDX");
    EXPECT_NE(cfig.find(std::string("\"") + expected[presses - 1] + "\",0\r\n"), std::string::npos) << cfig;
    EXPECT_TRUE(s.Shows(15, 7, "SCRN  Change screen texture    "));
    EXPECT_EQ(s.Bg(15, 7), 7);
  }
}

}  // namespace
}  // namespace tw
