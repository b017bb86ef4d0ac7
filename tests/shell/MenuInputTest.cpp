// The menu's other ways in: `?` and Esc 1 for help where the terminal keeps
// F1, clicks on titles and items, and Ctrl-C ending the program here.
#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/Headless.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;
using Action = MouseEvent::Action;

Scenario& AtMenu(Scenario& s) { return s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990"); }

bool HelpOpen(const Scenario& s) { return s.Shows(8, 51, "    HELP  WINDOW   "); }

TEST(MenuHelpKeys, QuestionMarkAndEscOneOpenTheHelpOfTheHighlightedItem) {
  struct Case {
    const char* what;
    std::function<void(Scenario&)> keys;
    bool help;
    int elapsedTicks;  // the clock's run: the wait after Esc is bounded
  };
  const Case cases[] = {
      {"question mark", [](Scenario& s) { s.Key("?"); }, true, 0},
      {"Esc and 1 together (Alt-1)", [](Scenario& s) { s.Key("Esc").Later("1", 0); }, true, 0},
      {"1 at the end of the second", [](Scenario& s) { s.Key("Esc").Later("1", 18); }, true, 18},
      {"1 too late is only a digit", [](Scenario& s) { s.Key("Esc").Later("1", 19); }, false, 18},
      {"a second Esc starts the second anew", [](Scenario& s) { s.Key("Esc").Later("Esc", 10).Later("1", 15); },
       true, 25},
      {"Esc alone waits its second and is ignored", [](Scenario& s) { s.Key("Esc"); }, false, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    AtMenu(s).Key("s");  // STATE, item 2
    c.keys(s);
    s.Run();
    EXPECT_EQ(HelpOpen(s), c.help);
    if (c.help) {
      EXPECT_EQ(s.program().ItemNumber, 2);
    }
    EXPECT_EQ(s.clock().ElapsedTicks(), c.elapsedTicks);
    EXPECT_EQ(s.program().SelectedItem, 2);
    if (!c.help) {
      EXPECT_TRUE(s.Shows(25, 1, "  F1-HELP ")) << "the status line as it was";
    }
  }
}

TEST(MenuHelpKeys, TheKeyAfterEscIsTakenAsTyped) {
  Scenario s;
  AtMenu(s).Key("Esc").Later("Down", 3).Later("s", 30);
  s.Run();
  EXPECT_FALSE(HelpOpen(s));
  EXPECT_EQ(s.program().SelectedItem, 7) << "Down, then s from there";
}

TEST(MenuMouse, ClicksOnTitlesAndItems) {
  struct Click {
    int row, col;
  };
  struct Case {
    const char* what;
    std::vector<Click> clicks;
    int menu, item;
  };
  const Case cases[] = {
      {"a title opens its menu at the first item", {{4, 47}}, 4, 1},
      {"a title's blanks count", {{4, 12}, {4, 30}}, 2, 1},
      {"beside the titles nothing", {{4, 11}, {4, 31}, {4, 2}}, 1, 1},
      {"an item gets the bar", {{12, 20}}, 1, 4},
      {"the bar's first and last columns", {{15, 6}, {11, 37}}, 1, 3},
      {"beside the items nothing", {{12, 5}, {12, 38}, {8, 20}, {18, 20}, {20, 20}}, 1, 1},
      {"the current menu's title keeps the bar", {{12, 20}, {4, 5}}, 1, 4},
      {"items of another menu", {{4, 66}, {13, 10}}, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    AtMenu(s);
    for (const Click& k : c.clicks) s.Mouse(Action::Click, k.row, k.col);
    s.Run();
    EXPECT_EQ(s.program().CurrentMenu, c.menu);
    EXPECT_EQ(s.program().SelectedItem, c.item);
    EXPECT_EQ(s.Bg(8 + c.item, 7), 7) << "highlighted";
    EXPECT_EQ(s.program().ScreenTexture, "Y") << "nothing ran";
  }
}

TEST(MenuMouse, ASecondClickRunsTheItemAsEnterWould) {
  Scenario clicked, entered;
  AtMenu(clicked).Mouse(Action::Click, 15, 10).Mouse(Action::Click, 15, 30);
  AtMenu(entered).Keys({"s", "s", "Enter"});
  clicked.Run();
  entered.Run();
  EXPECT_EQ(clicked.program().ScreenTexture, "N") << "SCRN ran";
  EXPECT_EQ(clicked.program().ScreenTexture, entered.program().ScreenTexture);
  EXPECT_EQ(test::RenderScreen(clicked.screen()), test::RenderScreen(entered.screen()));
}

TEST(MenuMouse, TheWheelAndClicksElsewhereLeaveTheMenuToItsKeys) {
  Scenario s;
  AtMenu(s).Mouse(Action::WheelDown, 10, 10).Mouse(Action::WheelUp, 10, 10).Key("Down");
  s.Run();
  EXPECT_EQ(s.program().SelectedItem, 2);
}

TEST(CtrlC, EndsTheProgramAtTheMenu) {
  Scenario s;
  AtMenu(s).Keys({"Down", "\x03", "Down"});
  EXPECT_THROW(s.Run(), ScriptInterrupted);
  EXPECT_EQ(s.program().SelectedItem, 2);
  EXPECT_FALSE(s.keyboard().InterruptKeysPlain());
}

}  // namespace
}  // namespace tw
