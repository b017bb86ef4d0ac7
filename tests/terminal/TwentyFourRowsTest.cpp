// Every screen at 80 x 24: the row the terminal leaves out, picked frame by
// frame as the terminal picks it, never holds text; the screens where a walk
// ends are kept as golden screens of 24 rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklist/FirmProfileFile.h"
#include "platform/Cp437.h"
#include "platform/terminal/Placement.h"
#include "support/Firms.h"
#include "support/Harness.h"

namespace tw {
namespace {

struct Walk {
  const char* name;
  std::vector<std::string> keys;
  const char* texture = "Y";
  bool mono = false;
  const char* date = "03-15-1990";
  const char* lastStart = "03-15-1990";  // "" shows the title at start-up
  bool firm = false;                     // answers about the firm were saved
};
void PrintTo(const Walk& w, std::ostream* o) { *o << w.name; }

// Judged on what the terminal shows, not on code page 437 bytes: blanks,
// shades and box-drawing lines only.
bool ShowsNoText(const Screen& screen, int row) {
  for (int col = 1; col <= kCols; ++col) {
    std::string shown = Cp437ToUtf8(screen.At(row, col).ch);
    bool box = shown.size() == 3 && shown[0] == '\xE2' && (shown[1] == '\x94' || shown[1] == '\x95');
    bool shade = shown == "░" || shown == "▒" || shown == "▓";
    if (shown != " " && shown != "\xC2\xA0" && !box && !shade) return false;
  }
  return true;
}

class TwentyFourRows : public testing::TestWithParam<Walk> {};

TEST_P(TwentyFourRows, NoTextIsLeftOut) {
  const Walk& w = GetParam();
  test::Scenario s;
  s.Date(w.date).Configured("OHIO", "OH", w.texture, w.lastStart).Monochrome(w.mono);
  if (w.firm) s.HomeFile("FIRMINFO.QDX", FirmProfileBytes(test::Firm()));
  for (const std::string& k : w.keys) s.Key(k);
  RowDropper dropper;
  int frames = 0, dropped = 0;
  s.keyboard().OnFrame([&] {
    ++frames;
    dropped = dropper.For(s.screen());
    EXPECT_TRUE(ShowsNoText(s.screen(), dropped))
        << "frame " << frames << " leaves out row " << dropped << ":\n" << test::RenderScreen(s.screen());
  });
  s.Run();
  ASSERT_GT(frames, 0);
  EXPECT_EQ(test::CompareWithGolden24(s.screen(), dropped, w.name), "");
}

const Walk kWalks[] = {
    // The golden screens of 25 rows, at 24.
    {"main-Y-colour", {}},
    {"main-N-colour", {}, "N"},
    {"main-NC-colour", {}, "NC"},
    {"main-NS-colour", {}, "NS"},
    {"main-Y-mono", {}, "Y", true},
    {"main-NS-mono", {}, "NS", true},
    {"title", {}, "Y", false, "03-15-1990", ""},
    {"title-age-warning", {}, "Y", false, "07-01-1991", ""},
    {"exit", {"x", "y", "Up", "Enter"}, "Y", false, "03-15-1990", ""},
    // The menus, help and the commands of the main menu.
    {"menu-start-up", {"Right", "Down"}},
    {"menu-tax", {"Right", "Right", "Down", "Down"}, "N"},
    {"menu-legal", {"Left", "Left", "Up"}},
    {"menu-checklists", {"Left"}, "NC"},
    {"help-window", {"Down", "F1"}},
    {"dialog-firm-name", {"Enter"}},
    {"questionnaire", {"Enter", "ACME TOOLS", "Enter"}},
    {"questionnaire-later", {"Enter", "ACME TOOLS", "Enter", "n", "Enter", "2", "Enter"}, "NS"},
    {"state-confirmation", {"Down", "Enter"}},
    {"state-list", {"Down", "Enter", "n"}},
    {"state-list-chosen", {"Down", "Enter", "n", "35", "Enter"}, "N"},
    {"index", {"Down", "Down", "Enter", "Down", "Down"}},
    {"index-topic", {"Down", "Down", "Enter", "Down", "Enter"}},
    {"keyword-search", {"Down", "Down", "Down", "Enter"}},
    {"keyword-search-found", {"Down", "Down", "Down", "Enter", "INCOME", "Enter"}},
    {"keyword-search-topic", {"Down", "Down", "Down", "Enter", "INCOME", "Enter", "y"}, "NC"},
    {"self-test", {"Down", "Down", "Down", "Down", "Down", "Enter"}},
    {"self-test-question", {"Down", "Down", "Down", "Down", "Down", "Enter", "Enter", "Enter"}, "N"},
    {"self-test-score",
     {"Down", "Down", "Down", "Down", "Down", "Enter", "Enter", "a", "b", "c", "a", "b", "c", "a", "b", "c", "a"}},
    {"configuration", {"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Enter"}},
    {"configuration-drives", {"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Enter", "n"}},
    {"texture-changed", {"Down", "Down", "Down", "Down", "Down", "Down", "Enter"}},
    {"end-session", {"Up", "Enter"}},
    {"wrong-clock", {}, "Y", false, "12-31-1989"},
    // Topics, printing, the checklist and the worksheets.
    {"viewer", {"Right", "Down", "Enter"}},
    {"viewer-scrolled", {"Right", "Down", "Enter", "Down", "Down", "PgDn"}, "N"},
    {"viewer-leaving", {"Right", "Down", "Enter", "Esc"}},
    {"print-prompt", {"Right", "Down", "Enter", "Esc", "P"}},
    {"printing-done", {"Right", "Down", "Enter", "Esc", "P", "Enter"}, "NS"},
    {"checklist-guard", {"Left", "Down", "Down", "Down", "Enter"}},
    {"checklist", {"Left", "s", "Enter"}, "Y", false, "03-15-1990", "03-15-1990", true},
    {"checklist-scrolled", {"Left", "s", "Enter", "PgDn", "Down", "Down"}, "N", false, "03-15-1990", "03-15-1990", true},
    {"worksheet-choice", {"Right", "Down", "Down", "Enter"}},
    {"worksheet", {"Right", "Down", "Down", "Enter", "S", "Enter"}},
    {"worksheet-moved", {"Right", "Down", "Down", "Enter", "S", "Enter", "PgDn", "Down", "Down"}, "NC"},
    {"worksheet-editing", {"Right", "Down", "Down", "Enter", "S", "Enter", "End", "Enter", "OUR PLAN"}},
    {"worksheet-leaving", {"Right", "Down", "Down", "Enter", "S", "Enter", "Esc"}},
    {"worksheet-print", {"Right", "Down", "Down", "Enter", "S", "Enter", "Esc", "P"}, "N"},
};

INSTANTIATE_TEST_SUITE_P(Screens, TwentyFourRows, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<Walk>& tested) {
                           std::string name = tested.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace tw
