// The screen-reader mode under yasr, in UTF-8 and in C: the walk speaks no
// decoration and sends none, each Down at a menu speaks the item it moves
// to whole and with its marker, "say line" reads the line the cursor is on
// (the selected item, the viewer line just spoken), the positions are on
// screen, and typing in the editor speaks nothing but the letters typed.
#include <gtest/gtest.h>

#include <string>

#include "screenreader/ScreenReaderPane.h"
#include "screenreader/Walk.h"

namespace tw::test::sr {
namespace {

class ScreenReaderMode : public testing::TestWithParam<const char*> {
 protected:
  PaneOptions Options(bool configured) const {
    PaneOptions o;
    o.locale = GetParam();
    o.programOptions = {"--screen-reader"};
    o.configured = configured;
    return o;
  }
};

bool AnySays(const Utterances& spoken, const std::string& words) {
  for (const Utterance& u : spoken)
    if (u.text.find(words) != std::string::npos) return true;
  return false;
}

TEST_P(ScreenReaderMode, TheWalkSpeaksNoDecorationAndNamesEverySelection) {
  REQUIRE_SCREEN_READER_TOOLS();
  ScreenReaderPane pane(Options(false));
  WalkRecord walk = WalkThrough(pane);
  ASSERT_TRUE(walk.Done()) << walk.failure << "\n" << pane.Report();
  // The terminal's set-up string (tmux's designates the line-drawing set as
  // the second set, ESC ) 0) is spoken by yasr as "B" and "0" before the
  // program draws anything; the program's own speech starts after it.
  std::size_t first = 0;
  const Utterances spoken = pane.Spoken();
  while (first < spoken.size() && spoken[first].text.find("CONFIGURATION INFO") == std::string::npos) ++first;
  ASSERT_LT(first, spoken.size()) << pane.Report();
  EXPECT_LE(first, 2u) << "only the set-up string before the first screen: " << pane.Report();
  EXPECT_FALSE(pane.AnyDecorationSince(first)) << pane.Report(first);
  EXPECT_FALSE(pane.OutputHasLineDrawingSwitch());
  EXPECT_FALSE(pane.OutputHasBoxOrBlockCharacter());
  struct Move {
    const char* step;
    const char* item;  // spoken whole, after its marker
  };
  const Move moves[] = {{"menu: Down 1", ">STATE Select state law to apply"},
                        {"menu: Down 2", ">INDX  Quick scan of topic index"},
                        {"menu: Down 3", ">KEY   Search for key words"},
                        {"menu: Right", "Business Start Up MENU"}};
  for (const Move& m : moves) {
    const WalkStep* step = walk.Find(m.step);
    ASSERT_TRUE(step) << m.step;
    EXPECT_TRUE(AnySays(SpokenIn(pane, *step), m.item)) << m.step << ": " << Joined(SpokenIn(pane, *step));
  }
  // Typing speaks the letters typed, or nothing: never a drawn cursor.
  for (const WalkStep& step : walk.steps) {
    if (step.name.rfind("worksheet: type", 0) != 0) continue;
    for (const Utterance& u : SpokenIn(pane, step))
      EXPECT_EQ(u.text.find_first_not_of(std::string(kWalkWorksheetText) + " "), std::string::npos)
          << step.name << ": [" << u.text << "]";
  }
}

TEST_P(ScreenReaderMode, SayLineReadsTheSelectionAndTheLineJustSpoken) {
  REQUIRE_SCREEN_READER_TOOLS();
  ScreenReaderPane pane(Options(true));
  ASSERT_TRUE(pane.WaitShows("F1-HELP")) << pane.Report();
  pane.Settle();
  pane.Key("Down");
  ASSERT_TRUE(pane.WaitShows(">STATE")) << pane.Report();
  pane.Settle();
  std::size_t mark = pane.Mark();
  pane.SayLine();
  ASSERT_TRUE(pane.WaitSpoken(">STATE Select state law to apply", mark)) << pane.Report(mark);
  EXPECT_EQ(pane.Cursor(), std::make_pair(10, 7));

  // A topic: each Down speaks the line the reading line moved to, and say
  // line says it again; its place is on the last row.
  pane.Key("Right");
  ASSERT_TRUE(pane.WaitShows("Business Start Up MENU")) << pane.Report();
  pane.Key("Enter");
  ASSERT_TRUE(pane.WaitShows("Line 1 of ")) << pane.Report();
  pane.Settle();
  for (int down = 0; down < 2; ++down) pane.Key("Down");
  ASSERT_TRUE(pane.WaitShows("Line 3 of ")) << pane.Report();
  pane.Settle();
  const std::string line = pane.CursorLine();
  const std::string words = line.substr(line.find_first_not_of(' '), 30);
  mark = pane.Mark();
  pane.SayLine();
  EXPECT_TRUE(pane.WaitSpoken(words, mark)) << "[" << words << "] " << pane.Report(mark);
  EXPECT_NE(pane.Row(25).find("Line 3 of "), std::string::npos) << pane.Row(25);
}

INSTANTIATE_TEST_SUITE_P(Locales, ScreenReaderMode, testing::Values("C.UTF-8", "C"),
                         [](const testing::TestParamInfo<const char*>& tested) {
                           return std::string(tested.param) == "C" ? std::string("C") : std::string("Utf8");
                         });

}  // namespace
}  // namespace tw::test::sr
