// Every one of the 45 items runs on the delivered data and comes back to
// its menu with the same item highlighted (or ends the program).
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/Shell.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

// The keys that leave each kind of item again.
std::vector<std::string> LeaveKeys(Command command) {
  switch (command) {
    case Command::Questionnaire:
    case Command::TopicIndex:
    case Command::KeywordSearch: return {"Esc"};   // dialog commands
    case Command::SelfTest: return {"Esc"};        // self-test introduction
    case Command::Texture: return {};              // SCRN redraws at once
    case Command::Configuration: return {"y"};     // confirm the configuration
    case Command::Worksheet: return {"Esc"};       // worksheet choice
    case Command::Checklist: return {"x"};         // checklist guard
    case Command::HandOff:
    case Command::Exit: return {};                 // the program ends
    case Command::Topic:
    case Command::IncomeTaxTopic: return {"Esc", "Esc"};  // topics: dialog, leave
  }
  return {};
}

// Moves the bar to the item from the first item of MAIN.
void MoveTo(Scenario& s, int item) {
  int menu = 1;
  while (menu < 5 && item > LayoutOf(menu + 1).offset) ++menu;
  s.Key("Right", menu - 1);
  s.Key("Down", item - LayoutOf(menu).offset - 1);
}

TEST(EveryItem, RunsAndComesBack) {
  for (int item = 1; item <= kMenuItems; ++item) {
    Scenario s;
    s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990");
    MoveTo(s, item);
    s.Key("Enter");
    Command command = MenuEntryOf(item).command;
    for (const std::string& k : LeaveKeys(command)) s.Key(k);
    bool ended = s.Run();
    if (command == Command::HandOff) {
      EXPECT_TRUE(ended) << "TAXES ends at once";
      continue;
    }
    if (command == Command::Exit) {
      EXPECT_TRUE(s.Find("Hit any key to return to DOS").first) << "END waits on its exit screen";
      continue;
    }
    EXPECT_FALSE(ended) << "item " << item;
    const Program& p = s.program();
    int expected = command == Command::Configuration ? 1 : item;
    EXPECT_EQ(p.MenuWaiting, "Y") << "item " << item << " is back at a menu";
    EXPECT_EQ(p.MenuOffset + p.SelectedItem, expected) << "item " << item;
    EXPECT_TRUE(s.Shows(25, 1, "  F1-HELP ")) << "item " << item;
  }
}

TEST(EveryItem, TopicItemsOpenDeliveredTopics) {
  for (int item = 1; item <= kMenuItems; ++item) {
    const MenuEntry& entry = MenuEntryOf(item);
    bool opensTopics = entry.command == Command::Topic || entry.command == Command::IncomeTaxTopic;
    EXPECT_EQ(std::string(entry.topics).empty(), !opensTopics) << "item " << item;
    for (std::string refs : {std::string(entry.topics), std::string(entry.sCorporationTopics)}) {
      for (std::size_t at = refs.find('\\'); at != std::string::npos; at = refs.find('\\', at + 1)) {
        std::string file = "F" + refs.substr(at + 1, 3) + ".QDX";
        EXPECT_TRUE(std::filesystem::exists(test::DeliveredData() / file)) << "item " << item << ": " << file;
      }
    }
  }
}

}  // namespace
}  // namespace tw
