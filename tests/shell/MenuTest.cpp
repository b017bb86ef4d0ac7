#include <gtest/gtest.h>

#include "platform/Basic.h"
#include "shell/Shell.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

// A configured program started on the day it was last started: straight to
// the main screen.
Scenario& AtMenu(Scenario& s, const std::string& texture = "Y") {
  return s.Date("03-15-1990").Configured("OHIO", "OH", texture, "03-15-1990");
}

std::string Highlighted(Scenario& s) {
  for (int row = 9; row <= 19; ++row)
    if (s.Bg(row, 7) == 7 && s.Fg(row, 7) == 0) return s.Row(row, 7, 31);
  return "";
}

TEST(Menu, StartsOnMainWithDataHighlighted) {
  Scenario s;
  AtMenu(s);
  EXPECT_FALSE(s.Run());
  EXPECT_TRUE(s.Shows(4, 4, " MAIN "));
  EXPECT_EQ(s.Fg(4, 5), 0);
  EXPECT_EQ(s.Bg(4, 5), 7);
  EXPECT_EQ(Highlighted(s), "DATA  Enter data about company ");
  EXPECT_TRUE(s.Shows(8, 17, " MAIN MENU "));  // 19 minus half of 4
}

struct MoveCase {
  const char* name;
  std::vector<std::string> keys;
  const char* menuTitle;
  const char* item;
  friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class MenuMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(MenuMoves, BarEndsOn) {
  const MoveCase& c = GetParam();
  Scenario s;
  AtMenu(s);
  for (const std::string& k : c.keys) s.Key(k);
  s.Run();
  EXPECT_EQ(Highlighted(s), c.item);
  auto [row, col] = s.Find(std::string(" ") + c.menuTitle + " ");
  ASSERT_EQ(row, 4);
  EXPECT_EQ(s.Bg(4, col + 1), 7) << "current menu title";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuMoves,
    testing::Values(
        MoveCase{"up_wraps_to_last", {"Up"}, "MAIN", "END   END THIS SESSION NOW     "},
        MoveCase{"down_from_last_wraps", {"Up", "Down"}, "MAIN", "DATA  Enter data about company "},
        MoveCase{"digit_2_moves_down", {"2"}, "MAIN", "STATE Select state law to apply"},
        MoveCase{"digit_8_moves_up", {"8"}, "MAIN", "END   END THIS SESSION NOW     "},
        MoveCase{"blank_moves_down", {" "}, "MAIN", "STATE Select state law to apply"},
        MoveCase{"right_goes_to_next_menu", {"Right"}, "Business Start Up", "MONY Money sources for startups"},
        MoveCase{"left_on_main_shows_checklists", {"Left"}, "Checklists", "LEASE Signing a business lease "},
        MoveCase{"backspace_is_left", {"Backspace"}, "Checklists", "LEASE Signing a business lease "},
        MoveCase{"tab_and_6_are_right", {"Tab", "6"}, "Tax Info", "INTX Income tax, estimated tax "},
        MoveCase{"right_on_checklists_shows_main", {"Left", "Right"}, "MAIN", "DATA  Enter data about company "},
        MoveCase{"s_selects_state", {"s"}, "MAIN", "STATE Select state law to apply"},
        MoveCase{"second_s_selects_scrn", {"s", "s"}, "MAIN", "SCRN  Change screen texture    "},
        MoveCase{"third_s_back_to_state", {"s", "s", "s"}, "MAIN", "STATE Select state law to apply"},
        MoveCase{"x_leaves_bar", {"x"}, "MAIN", "DATA  Enter data about company "},
        MoveCase{"i_on_tax_info", {"Tab", "Tab", "I"}, "Tax Info", "INFO Information returns (1099)"},
        MoveCase{"i_twice_on_tax_info", {"Tab", "Tab", "I", "I"}, "Tax Info", "INTX Income tax, estimated tax "},
        MoveCase{"ignored_keys", {"Esc", "PgUp", "5", "Down"}, "MAIN", "STATE Select state law to apply"}),
    [](const testing::TestParamInfo<MoveCase>& tested) { return tested.param.name; });

TEST(Menu, FrameTitleColumns) {
  const char* titles[] = {"MAIN", "Business Start Up", "Tax Info", "Legal Matters", "Checklists"};
  int columns[] = {17, 10, 15, 12, 14};
  for (int menu = 0; menu < 5; ++menu) {
    Scenario s;
    AtMenu(s).Key("Right", menu);
    s.Run();
    EXPECT_TRUE(s.Shows(8, columns[menu], std::string(" ") + titles[menu] + " MENU ")) << titles[menu] << ": " << s.Row(8);
    EXPECT_EQ(s.Bg(8, columns[menu]), 4);
    EXPECT_EQ(s.Bg(8, columns[menu] - 1), 0);
  }
}

TEST(Menu, IgnoredKeyRedrawsStatusLineAndWaits) {
  Scenario s;
  AtMenu(s).Keys({"Esc"});
  s.Run();
  EXPECT_EQ(s.keyboard().Waits(), 2);
  EXPECT_TRUE(s.Shows(25, 1, "  F1-HELP "));
}

TEST(Menu, DecodeScrollKey) {
  struct {
    std::string key;
    std::optional<int> step;  // none: the key does not scroll
  } cases[] = {{"9", -12}, {test::KeyNamed("PgUp"), -12}, {"3", 12}, {test::KeyNamed("PgDn"), 12},
               {"8", -1},  {test::KeyNamed("Up"), -1},     {"2", 1},  {test::KeyNamed("Down"), 1},
               {"7", 55},  {test::KeyNamed("Home"), 55},   {"1", 49}, {test::KeyNamed("End"), 49},
               {"5", {}},  {"\r", {}},                      {"\x1b", {}}, {"", {}}};
  for (const auto& c : cases) EXPECT_EQ(DecodeScrollKey(c.key), c.step) << "key " << c.key;
}

TEST(Menu, TenThousandCommandsRunInConstantStack) {
  // Each Right switches menus through the run loop's continuations; SCRN
  // runs a command that returns through the main screen redraw.
  Scenario s;
  AtMenu(s);
  for (int i = 0; i < 2500; ++i) s.Keys({"Right"});
  for (int i = 0; i < 2500; ++i) s.Keys({"s", "s", "Enter"});  // SCRN each time
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(Highlighted(s), "SCRN  Change screen texture    ");
  EXPECT_GT(s.keyboard().Waits(), 10000);
  EXPECT_LT(s.keyboard().StackSpan(), 16u * 1024) << "the stack grew with the session";
}

}  // namespace
}  // namespace tw
