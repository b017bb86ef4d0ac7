// The screen-reader mode under both kinds of reader: yasr, which speaks
// what the program sends (in UTF-8 and in C), and Fenrir, which watches the
// screen and speaks the lines that changed, or the cursor's line when only
// the cursor moved. Both hear the same: the walk speaks no decoration; a
// move says the new item or line once and nothing else; a screen says how
// much it holds as it opens and Ctrl-G where one is; a box is heard alone;
// the old key help is never read again on the way to a new screen; the key
// help is in words; say-line reads the selection and the line just heard.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "screenreader/FenrirPane.h"
#include "screenreader/Walk.h"
#include "screenreader/YasrPane.h"

namespace tw::test::sr {
namespace {

enum class Reader { Yasr, Fenrir };

struct ReaderCase {
  Reader reader;
  const char* locale;
};

std::string CaseName(const testing::TestParamInfo<ReaderCase>& tested) {
  std::string name = tested.param.reader == Reader::Yasr ? "Yasr" : "Fenrir";
  return name + (std::string(tested.param.locale) == "C" ? "C" : "Utf8");
}

class ScreenReaderMode : public testing::TestWithParam<ReaderCase> {
 protected:
  void SetUp() override {
    if (GetParam().reader == Reader::Yasr) {
      REQUIRE_SCREEN_READER_TOOLS();
    } else {
      REQUIRE_FENRIR();
    }
  }
  std::unique_ptr<ReaderPane> Pane(bool configured) const {
    PaneOptions o;
    o.locale = GetParam().locale;
    o.programOptions = {"--screen-reader"};
    o.configured = configured;
    if (GetParam().reader == Reader::Yasr) return std::make_unique<YasrPane>(o);
    return std::make_unique<FenrirPane>(o);
  }
};

// The words as heard: blanks and Fenrir's line separators made one blank.
std::string Heard(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == ',' || c == '\n';
    if (!blank)
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// What the program made the reader say in a step: Fenrir's word for its
// own pass-through key is its own.
std::vector<std::string> SaidIn(const ReaderPane& pane, const WalkRecord& walk, const std::string& name) {
  std::vector<std::string> said;
  const WalkStep* step = walk.Find(name);
  if (step == nullptr) return {"no step " + name};
  for (const Utterance& u : SpokenIn(pane, *step)) {
    std::string words = Heard(u.text);
    if (!words.empty() && words != "bypass") said.push_back(words);
  }
  return said;
}

std::string Listed(const std::vector<std::string>& said) {
  std::string out;
  for (const std::string& s : said) out += "[" + s + "] ";
  return out;
}

bool AnySays(const std::vector<std::string>& said, const std::string& words) {
  for (const std::string& s : said)
    if (s.find(Heard(words)) != std::string::npos) return true;
  return false;
}

// The text of a row of the screen after a step, as heard.
std::string RowAfter(const WalkRecord& walk, const std::string& name, int row) {
  const WalkStep* step = walk.Find(name);
  if (step == nullptr || row < 1 || row > static_cast<int>(step->after.size())) return "";
  return Heard(step->after[static_cast<std::size_t>(row - 1)]);
}

// What a row held before a step outside the columns first..last, as heard.
std::string BesideBefore(const WalkRecord& walk, const std::string& name, int row, int first, int last) {
  const WalkStep* step = walk.Find(name);
  if (step == nullptr) return "";
  std::string text = step->before[static_cast<std::size_t>(row - 1)];
  text.resize(80, ' ');
  return Heard(text.substr(0, static_cast<std::size_t>(first - 1))) + "|" +
         Heard(text.substr(static_cast<std::size_t>(last)));
}

TEST_P(ScreenReaderMode, EachMoveSaysOneThingAndEveryScreenItsOwnLines) {
  std::unique_ptr<ReaderPane> pane = Pane(false);
  WalkRecord walk = WalkThrough(*pane);
  ASSERT_TRUE(walk.Done()) << walk.failure << "\n" << pane->Report();
  // The terminal's own set-up string (tmux designates the line-drawing set
  // as the second set, ESC ) 0) is spoken by yasr as "B" and "0" before the
  // program draws anything; the program's own speech starts after it.
  const Utterances spoken = pane->Spoken();
  std::size_t first = 0;
  while (first < spoken.size() && spoken[first].text.find("CONFIGURATION INFO") == std::string::npos) ++first;
  ASSERT_LT(first, spoken.size()) << pane->Report();
  EXPECT_LE(first, 2u) << "only the set-up string before the first screen: " << pane->Report();
  EXPECT_FALSE(AnyDecoration(pane->SpokenSince(first), TextFor(GetParam().locale))) << pane->Report(first);
  if (auto* yasr = dynamic_cast<YasrPane*>(pane.get())) {
    EXPECT_FALSE(yasr->OutputHasLineDrawingSwitch());
    EXPECT_FALSE(yasr->OutputHasBoxOrBlockCharacter());
  }

  // A move: the new item or line once, and nothing of the one it left.
  struct Move {
    const char* step;
    const char* says;  // "" for the line the cursor ends on
    const char* left;  // what must not be heard; "" for nothing
  };
  const Move moves[] = {
      {"menu: Down 1", "STATE Select state law to apply", "Enter data about company"},
      {"menu: Down 2", "INDX Quick scan of topic index", "Select state law to apply"},
      {"topic: Down 2", "", ""},
      {"topic: Down 3", "", ""},
      {"index: Down 1", "ACCUMULATED EARNINGS TAX", "ACCRUAL"},
      {"index: Up", "ACCUMULATED EARNINGS TAX", "ACCOUNTING"},
  };
  for (const Move& m : moves) {
    const std::vector<std::string> said = SaidIn(*pane, walk, m.step);
    const WalkStep* step = walk.Find(m.step);
    ASSERT_TRUE(step) << m.step;
    const std::string line = *m.says ? Heard(m.says) : RowAfter(walk, m.step, step->cursor.first);
    ASSERT_FALSE(line.empty()) << m.step;
    ASSERT_EQ(said.size(), 1u) << m.step << ": " << Listed(said);
    EXPECT_EQ(said.front(), line) << m.step;
    if (*m.left) {
      EXPECT_FALSE(AnySays(said, m.left)) << m.step << ": " << Listed(said);
    }
  }

  // A page reads from the line the cursor is on, the page's first.
  const WalkStep* page = walk.Find("topic: PgDn");
  ASSERT_TRUE(page);
  const std::vector<std::string> paged = SaidIn(*pane, walk, "topic: PgDn");
  ASSERT_FALSE(paged.empty());
  EXPECT_EQ(paged.front().rfind(RowAfter(walk, "topic: PgDn", page->cursor.first), 0), 0u) << Listed(paged);

  // A new menu: its title and items, not the bar of menu titles.
  const std::vector<std::string> menu = SaidIn(*pane, walk, "menu: Right");
  EXPECT_TRUE(AnySays(menu, "Business Start Up MENU")) << Listed(menu);
  EXPECT_TRUE(AnySays(menu, "Money sources for startups")) << Listed(menu);
  EXPECT_FALSE(AnySays(menu, "Legal Matters")) << Listed(menu);

  // Help and the viewer's Esc box alone, with nothing beside them.
  const std::vector<std::string> help = SaidIn(*pane, walk, "help: help key");
  EXPECT_TRUE(AnySays(help, "CONTINUE WHEN READY")) << Listed(help);
  EXPECT_FALSE(AnySays(help, "Money sources for startups")) << Listed(help);
  const std::vector<std::string> box = SaidIn(*pane, walk, "topic: Esc box");
  EXPECT_TRUE(AnySays(box, "PLEASE SELECT ONE")) << Listed(box);
  for (int row = 12; row <= 15; ++row) {
    const std::string beside = BesideBefore(walk, "topic: Esc box", row, 24, 56);
    for (const std::string& part : {beside.substr(0, beside.find('|')), beside.substr(beside.find('|') + 1)})
      if (part.size() > 3) {
        EXPECT_FALSE(AnySays(box, part)) << "row " << row << " [" << part << "] " << Listed(box);
      }
  }

  // A screen that opens: its lines and how much it holds; the key help left
  // behind is not read on the way.
  const std::vector<std::string> topic = SaidIn(*pane, walk, "topic: Enter");
  EXPECT_TRUE(AnySays(topic, "SELECTING THE LEGAL ENTITY")) << Listed(topic);
  EXPECT_TRUE(AnySays(topic, "122 lines")) << Listed(topic);
  EXPECT_FALSE(AnySays(topic, "question mark")) << Listed(topic);
  const std::regex position("(Line|Entry|Question) [0-9]+ of", std::regex::icase);
  for (const char* step : {"topic: Down 2", "index: Down 1", "menu: Down 1", "questions: started N"})
    for (const std::string& said : SaidIn(*pane, walk, step))
      EXPECT_FALSE(std::regex_search(said, position)) << step << ": no position at a move: " << said;
  const std::vector<std::string> where = SaidIn(*pane, walk, "topic: Ctrl-G");
  EXPECT_TRUE(AnySays(where, "line 4 of 122")) << Listed(where);
  const std::vector<std::string> question = SaidIn(*pane, walk, "questions: firm name");
  EXPECT_TRUE(AnySays(question, "Have you already started")) << Listed(question);
  EXPECT_FALSE(AnySays(question, "Enter data about company")) << Listed(question);

  // The key help in words every reader says alike.
  std::string keys;
  for (const std::string& said : SaidIn(*pane, walk, "title page: Enter"))
    if (std::size_t at = said.find("F1 or question mark"); at != std::string::npos) keys = said.substr(at);
  EXPECT_EQ(keys, Heard("F1 or question mark: help. Left, Right: menus. Up, Down: move. Enter: run."));

  // Typing speaks the letters typed, or nothing: never a drawn cursor.
  for (const WalkStep& step : walk.steps) {
    if (step.name.rfind("worksheet: type", 0) != 0) continue;
    for (const Utterance& u : SpokenIn(*pane, step))
      EXPECT_EQ(u.text.find_first_not_of(std::string(kWalkWorksheetText) + " "), std::string::npos)
          << step.name << ": [" << u.text << "]";
  }
}

TEST_P(ScreenReaderMode, SayLineReadsTheSelectionAndTheLineJustSpoken) {
  std::unique_ptr<ReaderPane> pane = Pane(true);
  ReaderPane& p = *pane;
  ASSERT_TRUE(p.WaitShows("Enter data about company")) << p.Report();
  p.Settle();
  p.Key("Down");
  ASSERT_TRUE(p.WaitScreen([&](const std::vector<std::string>&) { return p.Cursor().first == 10; })) << p.Report();
  p.Settle();
  std::size_t mark = p.Mark();
  p.SayLine();
  ASSERT_TRUE(p.WaitSpoken("Select state law to apply", mark)) << p.Report(mark);
  EXPECT_EQ(p.Cursor(), std::make_pair(10, 7));

  // A topic: say-line says again the line the last Down read.
  p.Key("Right");
  ASSERT_TRUE(p.WaitShows("Business Start Up MENU")) << p.Report();
  p.Key("Enter");
  ASSERT_TRUE(p.WaitShows(" lines")) << p.Report();
  p.Settle();
  for (int down = 0; down < 2; ++down) p.Key("Down");
  ASSERT_TRUE(p.WaitScreen([&](const std::vector<std::string>&) { return p.Cursor().first == 20; })) << p.Report();
  p.Settle();
  const std::string line = p.CursorLine();
  const std::string words = line.substr(line.find_first_not_of(' '), 30);
  mark = p.Mark();
  p.SayLine();
  EXPECT_TRUE(p.WaitSpoken(words, mark)) << "[" << words << "] " << p.Report(mark);
}

INSTANTIATE_TEST_SUITE_P(Readers, ScreenReaderMode,
                         testing::Values(ReaderCase{Reader::Yasr, "C.UTF-8"}, ReaderCase{Reader::Yasr, "C"},
                                         ReaderCase{Reader::Fenrir, "C.UTF-8"}),
                         CaseName);

}  // namespace
}  // namespace tw::test::sr
