/*
 * Opens the help window with F1 from menu items and checks the entry shown and what the closing
 * key does afterwards. HelpFiles writes entries that name their own item, so the window tells
 * which one was found. AtMenu adds a configuration dated today, which lets the keys start at the
 * main menu. The last test uses the delivered help files.
 */
#include <gtest/gtest.h>

#include "support/Harness.h"

namespace tw {
namespace {

using test::Lines;
using test::Scenario;

// Help files in the home, each entry's first line naming its item.
void HelpFiles(Scenario& s) {
  // Items 1 to 14, 15 to 29 and 30 to 45 each have a file of their own. This split has to match
  // the one the program uses, or it would look for an entry in the wrong file.
  for (int file = 1; file <= 3; ++file) {
    std::string bytes;
    int from = file == 1 ? 1 : file == 2 ? 15 : 30, to = file == 1 ? 14 : file == 2 ? 29 : 45;
    for (int item = from; item <= to; ++item) {
      bytes += "@H" + std::to_string(item) + "\r\n" + "Help for item " + std::to_string(item) + "\r\n";
      bytes += item == 2 ? "The state in use @STATE\r\n" : "second line\r\n";
      for (int i = 3; i <= 10; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    }
    s.HomeFile("HELP" + std::to_string(file) + ".QDX", bytes);
  }
}

Scenario& AtMenu(Scenario& s) {
  HelpFiles(s);
  return s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990");
}

TEST(Help, OpensTheEntryOfTheHighlightedItem) {
  struct {
    std::vector<std::string> keys;
    int item;
  } cases[] = {{{"s"}, 2}, {{"Right", "b"}, 15}, {{"Right", "Right", "Right"}, 29}, {{"Left", "Left", "c"}, 31}};
  // Items 15 and 29 are the first and last of the second help file. Left twice from the first menu
  // wraps round to the fourth, whose items begin at 29, and c then goes to 31.
  for (const auto& c : cases) {
    Scenario s;
    AtMenu(s);
    for (const auto& k : c.keys) s.Key(k);
    s.Key("F1");
    s.Run();
    EXPECT_TRUE(s.Shows(9, 46, "Help for item " + std::to_string(c.item))) << s.Row(9);
    EXPECT_TRUE(s.Shows(8, 51, "    HELP  WINDOW   "));
    EXPECT_EQ(s.Fg(8, 51), 14);
    EXPECT_EQ(s.Bg(8, 51), 4);
    EXPECT_TRUE(s.Shows(18, 46, "    <CONTINUE WHEN READY>    "));
    EXPECT_TRUE(s.Shows(25, 1, std::string(10, ' '))) << "F1-HELP removed while open";
  }
}

TEST(Help, StateLineIsReplacedWhole) {
  Scenario s;
  AtMenu(s).Keys({"s", "F1"});
  s.Run();
  // The words before @STATE vanish as well, and the new text is padded to the 29 columns of the
  // window.
  EXPECT_EQ(s.Row(10, 46, 29), "is OHIO....                  ");
}

TEST(Help, ClosingKeyGoesToTheMenu) {
  struct {
    const char* name;
    std::vector<std::string> keys;
    const char* highlighted;
  } cases[] = {
      {"letter applied twice", {"F1", "s"}, "SCRN  Change screen texture    "},
      {"down only closes", {"F1", "Down"}, "DATA  Enter data about company "},
      {"esc only closes", {"F1", "Esc"}, "DATA  Enter data about company "},
      {"blank moves", {"F1", " "}, "STATE Select state law to apply"},
      {"plus moves", {"F1", "+"}, "STATE Select state law to apply"},
  };
  // A letter moves the bar twice: s goes from DATA to STATE and on to SCRN. A blank or a plus
  // moves it one item, while Down and Esc leave it where it was.
  for (const auto& c : cases) {
    Scenario s;
    AtMenu(s);
    for (const auto& k : c.keys) s.Key(k);
    s.Run();
    // Item 1 is on row 9. Taking the row from SelectedItem checks that the program's idea of the
    // item and the highlighted row agree.
    EXPECT_EQ(s.Row(9 + (s.program().SelectedItem - 1), 7, 31), c.highlighted) << c.name;
    EXPECT_EQ(s.Bg(9 + (s.program().SelectedItem - 1), 7), 7) << c.name;
    EXPECT_TRUE(s.Shows(25, 1, "  F1-HELP ")) << c.name;
    EXPECT_TRUE(s.Shows(9, 44, std::string(1, static_cast<char>(176)))) << c.name << ": window erased";
  }
}

TEST(Help, EnterAtThePromptRunsTheItem) {
  Scenario s;
  // Enter closes the window and also runs the highlighted item, which shows in the changed
  // texture.
  AtMenu(s).Keys({"s", "s", "F1", "Enter"});  // SCRN
  s.Run();
  EXPECT_EQ(s.program().ScreenTexture, "N");
}

TEST(Help, AMissingEntryShowsAnEmptyPage) {
  Scenario s;
  // The file has an entry for item 1 but none for item 2, where s puts the bar. The window has to
  // stay blank and not show the text of another entry.
  s.HomeFile("HELP1.QDX", Lines({"@H1", "only one", "", "", "", "", "", "", "", ""}));
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"s", "F1"});
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.Row(9, 46, 29), std::string(29, ' '));
}

TEST(Help, DeliveredHelpHasEveryItem) {
  for (int item = 1; item <= 45; ++item) {
    Scenario s;
    s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990");
    // Move to the item by menus.
    int menu = item <= 9 ? 1 : item <= 19 ? 2 : item <= 28 ? 3 : item <= 38 ? 4 : 5;
    // The number of the first item in each menu turns an item into key presses: item 31 is in menu
    // 4, which starts at 29, so Right is pressed three times and Down twice.
    int first = menu == 1 ? 1 : menu == 2 ? 10 : menu == 3 ? 20 : menu == 4 ? 29 : 39;
    s.Key("Right", menu - 1);
    s.Key("Down", item - first);
    s.Key("F1");
    s.Run();
    std::string page;
    // The nine text rows are joined, so a single character anywhere in the window is enough to
    // pass.
    for (int row = 9; row <= 17; ++row) page += s.Row(row, 46, 29);
    EXPECT_NE(page.find_first_not_of(' '), std::string::npos) << "item " << item;
  }
}

}  // namespace
}  // namespace tw
