// The entrepreneur self-test: ten questions paged through the text viewing
// window, a score of 0 to 20 and its interpretation.
#include "selftest/SelfTest.h"

#include "platform/Basic.h"
#include "platform/Keys.h"
#include "topics/Topics.h"
#include "ui/Access.h"
#include "ui/Ui.h"

namespace tw {

namespace {

constexpr int kPageLines = 13;
constexpr int kQuestions = 10;

// The test's files are content: a missing one leaves its pages blank.
void LoadQuietly(Program& p, const std::string& name) {
  p.TextEnd = 0;
  try {
    LoadTextFile(p, name);
  } catch (const FileError&) {
    p.TextEnd = 0;
  }
}

void ShowResult(Program& p, int score) {
  LoadQuietly(p, p.ProgramDrive + "RATINGS.QDX");
  std::string rating = p.TextLines[RatingLineForScore(score)];
  Color(p, role::kWindow);
  PrintAt(p, 10, 12, "THE TEST IS OVER....Press any key to see your score.");
  const std::vector<std::string>& explanation = ScoreExplanation();
  for (std::size_t i = 0; i < explanation.size(); ++i) PrintAt(p, 12 + static_cast<int>(i), 12, explanation[i]);
  PrintAt(p, 21, 5, Repeat(' ', kTextWidth));
  WaitKey(p);
  PrintAt(p, 19, 8, "YOUR SCORE (FROM 0 TO 20) IS:  " + NumberForm(score));
  PrintAt(p, 20, 8, "INTERPRETATION:");
  PrintAt(p, 21, 5, Chr(16) + rating.substr(0, kTextWidth - 1));
  WaitKey(p);
}

// Runs the pages; false when the user left with Esc.
bool AskQuestions(Program& p, int& score) {
  int question = 1;
  ScreenContext asking(p, [&question] {
    return Whereabouts{"Self-test", "question " + std::to_string(question) + " of " + std::to_string(kQuestions),
                       "A, B or C answers, Esc menu", std::to_string(kQuestions) + " questions"};
  });
  for (;; ++question) {
    p.svc.keyboard.Flush(16);
    p.WindowBottom += kPageLines;
    p.WindowTop = p.WindowBottom - 12;
    PaintWindow(p);
    if (question > kQuestions) return true;
    PrintAt(p, 21, 20, "PRESS `A'  `B'  OR  `C' FOR YOUR ANSWER");
    int points = -1;
    while (points < 0) {
      std::string k = WaitKeyAt(p, 21, 27);  // the A of the answers
      if (k == key::kEsc) return false;
      points = PointsForAnswer(k);
      if (points < 0) Tone(p, 500, 4);
    }
    score += points;
  }
}

}  // namespace

int PointsForAnswer(const std::string& k) {
  if (key::IsLetter(k, 'A')) return 2;
  if (key::IsLetter(k, 'B')) return 1;
  if (key::IsLetter(k, 'C')) return 0;
  return -1;
}

const std::vector<std::string>& ScoreExplanation() {
  static const std::vector<std::string> lines = {
      "YOUR SCORE MAY RANGE FROM 0 TO 20, WITH 0 INDICATING",
      "THE VERY LEAST DEGREE OF SUITABILITY FOR STARTING YOUR",
      "OWN BUSINESS, AND 20 REPRESENTING THE HIGHEST APTITUDE.",
      "NOTE: This test is not foolproof, but if you've answered",
      "the questions as truthfully as possible, the results",
      "should at least give you some insight about yourself.",
  };
  return lines;
}

int RatingLineForScore(int score) {
  if (score <= 1) return 1;
  if (score == 2) return 2;
  if (score <= 5) return 3;
  if (score <= 7) return 4;
  if (score <= 12) return 5;
  if (score <= 16) return 6;
  if (score <= 19) return 7;
  return 8;
}

Next RunSelfTest(Program& p) {
  DrawTextWindow(p);
  LoadQuietly(p, p.ProgramDrive + "SELFTEST.QDX");
  for (int i = p.TextEnd + 1; i <= p.TextEnd + kPageLines && i <= kTextLines; ++i)
    p.TextLines[i] = Repeat(' ', kTextWidth);
  p.WindowTop = 1;
  p.WindowBottom = kPageLines;
  p.ScrollEnd = 400;
  PaintWindow(p);
  int score = 0;
  bool begun = false;
  {
    ScreenContext opening(p, [] { return Whereabouts{"Self-test", "", "any key begins, Esc menu"}; });
    begun = WaitKey(p) != key::kEsc;
  }
  if (begun && AskQuestions(p, score)) ShowResult(p, score);
  SetMenuCursor(p, {.item = p.SelectedItem});
  return LeaveViewer(p);
}

}  // namespace tw
