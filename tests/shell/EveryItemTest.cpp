// Every one of the 45 items runs on the delivered data and comes back to
// its menu with the same item highlighted (or ends the program).
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

// The keys that leave each kind of item again.
std::vector<std::string> LeaveKeys(int item) {
  switch (item) {
    case 1: case 2: case 3: case 4: return {"Esc"};          // dialog commands
    case 6: return {"Esc"};                                  // self-test introduction
    case 7: return {};                                       // SCRN redraws at once
    case 8: return {"y"};                                    // confirm the configuration
    case 12: case 13: case 14: return {"Esc"};               // worksheet choice
    case 42: return {"x"};                                   // checklist guard
    default: return {"Esc", "Esc"};                          // topics: dialog, leave
  }
}

TEST(EveryItem, RunsAndComesBack) {
  for (int item = 1; item <= kMenuItems; ++item) {
    Scenario s;
    s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990");
    int menu = 1;
    while (menu < 5 && item > LayoutOf(menu + 1).offset) ++menu;
    s.Key("Right", menu - 1);
    s.Key("Down", item - LayoutOf(menu).offset - 1);
    s.Key("Enter");
    for (const std::string& k : LeaveKeys(item)) s.Key(k);
    bool ended = s.Run();
    if (item == 5) {
      EXPECT_TRUE(ended) << "TAXES ends at once";
      continue;
    }
    if (item == 9) {
      EXPECT_TRUE(s.Find("Hit any key to return to DOS").first) << "END waits on its exit screen";
      continue;
    }
    EXPECT_FALSE(ended) << "item " << item;
    const Program& p = s.program();
    int expected = item == 8 ? 1 : item;
    EXPECT_EQ(p.MenuWaiting, "Y") << "item " << item << " is back at a menu";
    EXPECT_EQ(p.MenuOffset + p.SelectedItem, expected) << "item " << item;
    EXPECT_TRUE(s.Shows(25, 1, "  F1-HELP ")) << "item " << item;
  }
}

}  // namespace
}  // namespace tw
