// The cursor stands on what is selected whenever the program waits for a
// key, so a screen reader can follow the selection.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/Harness.h"

namespace tw {
namespace {

struct Case {
  const char* what;
  std::vector<std::string> keys;
  int row, col;
  const char* there;  // the text that starts at the cursor
  const char* date = "03-15-1990";
};

TEST(CursorPlacement, StandsOnTheSelectionAtEveryKindOfWait) {
  const Case cases[] = {
      {"menu item", {"Down"}, 10, 7, "STATE Select state law"},
      {"menu item, another menu", {"Right", "Up"}, 18, 7, "CLOS Closing deal"},
      {"index pointer", {"Down", "Down", "Enter", "Down"}, 18, 46, "\x10"},
      {"viewer line", {"Right", "Down", "Enter", "PgDn"}, 14, 5, ""},
      {"viewer's exit choices", {"Right", "Down", "Enter", "Esc"}, 13, 25, "<Enter>= CONTINUE"},
      {"print prompt", {"Right", "Down", "Enter", "Esc", "P"}, 16, 25, "PRESS <Enter> TO BEGIN"},
      {"state Y/N", {"Down", "Enter"}, 14, 67, "Y / N]"},
      {"keyword match Y/N", {"Down", "Down", "Down", "Enter", "INCOME", "Enter"}, 14, 23, "Y/N]"},
      {"self-test answer", {"Down", "Down", "Down", "Down", "Down", "Enter", "Enter"}, 21, 27, "A'  `B'"},
      {"wrong clock Y/N", {}, 16, 34, "Y=YES", "12-31-1989"},
      {"worksheet line", {"Right", "Down", "Down", "Enter", "S", "Enter", "Down"}, 15, 5, ""},
      {"worksheet field", {"Right", "Down", "Down", "Enter", "S", "Enter", "End", "Enter", "AB"}, 16, 26, "\xDB"},
      {"worksheet choices", {"Right", "Down", "Down", "Enter", "S", "Enter", "Esc"}, 13, 25, "<Enter>= CONTINUE"},
      {"undo Y/N", {"Right", "Down", "Down", "Enter", "S", "Enter", "End", "Enter", "AB", "Enter", "F2"}, 10, 61, "Y/N]"},
      {"configuration Y/N", {"Up", "Up", "Enter"}, 17, 58, "Y/N]"},
      {"drive count", {"Up", "Up", "Enter", "n"}, 14, 61, "1  OR  2"},
      {"one drive's letter", {"Up", "Up", "Enter", "n", "1"}, 18, 46, "\x10 WHICH DRIVE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Scenario s;
    s.Date(c.date).Configured("OHIO", "OH", "Y", "03-15-1990");
    for (const std::string& k : c.keys) s.Key(k);
    std::pair<int, int> atWait{0, 0};
    s.keyboard().OnFrame([&] { atWait = {s.screen().Row(), s.screen().Col()}; });
    s.Run();
    EXPECT_EQ(atWait, std::make_pair(c.row, c.col));
    EXPECT_TRUE(s.Shows(c.row, c.col, c.there)) << s.Row(c.row);
  }
}

TEST(CursorPlacement, DrawingGoesOnWhereItLeftOff) {
  // The cursor goes back after the key: what is drawn next lands where it
  // would have landed without the detour.
  test::Scenario moved;
  moved.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"Down", "Down"});
  moved.Run();
  test::Scenario straight;
  straight.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"i"});
  straight.Run();
  EXPECT_EQ(test::RenderScreen(moved.screen()), test::RenderScreen(straight.screen()));
}

}  // namespace
}  // namespace tw
