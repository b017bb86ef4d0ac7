/*
 * Plays the self-test through scripted keys and reads the result off the simulated screen. The
 * question and rating files are generated with numbered lines, so the text on screen tells which
 * page or rating was chosen. StartTest sets up the files and keys, Run plays them until the script
 * is used up, and the checks then look at the screen left waiting.
 */
#include <gtest/gtest.h>

#include "platform/Basic.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

std::string Ratings() {
  std::string bytes;
  for (int i = 1; i <= 8; ++i) bytes += "rating line " + std::to_string(i) + "\r\n";
  return bytes;
}

std::string Questions(int lines = 156) {
  std::string bytes;
  for (int i = 1; i <= lines; ++i) bytes += (i % 13 == 0 ? std::string() : "page line " + std::to_string(i)) + "\r\n";
  return bytes;
}

// TEST on the main menu, with the given answers after the introduction.
Scenario& StartTest(Scenario& s, const std::string& answers, bool finish = true) {
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990")
      .HomeFile("SELFTEST.QDX", Questions())
      .HomeFile("RATINGS.QDX", Ratings())
      .Keys({"t", "t", "Enter", "x"});
  for (char c : answers) s.Key(std::string(1, c));
  if (finish) s.Key("x");  // past the "test is over" page
  return s;
}

TEST(SelfTest, ScoresAndInterprets) {
  // A counts 2, B counts 1 and C nothing, in either case: AAB and seven Cs give 2 + 2 + 1 = 5. The
  // scores sit on both sides of several rating limits, such as 1 and 2, 5 and 6, 12 and 13, 19 and
  // 20.
  struct {
    std::string answers;
    int score;
    int line;
  } cases[] = {{"AAAAAAAAAA", 20, 8}, {"CCCCCCCCCC", 0, 1}, {"BCCCCCCCCC", 1, 1}, {"BBCCCCCCCC", 2, 2},
               {"AABCCCCCCC", 5, 3}, {"AAACCCCCCC", 6, 4}, {"AAAAAACCCC", 12, 5}, {"AAAAAABCCC", 13, 6},
               {"AAAAAAAABC", 17, 7}, {"aaaaaaaaab", 19, 7}};
  for (const auto& c : cases) {
    Scenario s;
    StartTest(s, c.answers);
    EXPECT_FALSE(s.Run());
    EXPECT_TRUE(s.Shows(19, 8, "YOUR SCORE (FROM 0 TO 20) IS:  " + NumberForm(c.score) + " ")) << c.answers << s.Row(19);
    EXPECT_EQ(s.Row(21, 5, 14), Chr(16) + "rating line " + std::to_string(c.line)) << c.answers;
  }
}

TEST(SelfTest, PagesAndPrompt) {
  Scenario s;
  StartTest(s, "AAA", false);
  s.Run();
  EXPECT_TRUE(s.Shows(9, 5, "page line 53")) << "question 4 is page 5: lines 53 to 65";
  EXPECT_TRUE(s.Shows(21, 20, "PRESS `A'  `B'  OR  `C' FOR YOUR ANSWER"));
}

TEST(SelfTest, WrongKeySoundsAndKeepsTheQuestion) {
  Scenario s;
  StartTest(s, "AX", false);
  s.Run();
  EXPECT_TRUE(s.Sounded(500, 4));
  EXPECT_TRUE(s.Shows(9, 5, "page line 27")) << "still question 2";
}

TEST(SelfTest, EscLeavesWithoutAResult) {
  for (int at : {0, 7}) {
    Scenario s;
    s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990")
        .HomeFile("SELFTEST.QDX", Questions())
        .HomeFile("RATINGS.QDX", Ratings())
        .Keys({"t", "t", "Enter"});
    // With at = 0, Esc is pressed on the introduction. With at = 7, x and six answers come first,
    // so Esc falls on question 7.
    if (at > 0) s.Key("x");
    s.Key("A", at > 0 ? at - 1 : 0);
    s.Key("Esc");
    s.Run();
    EXPECT_FALSE(s.Find("YOUR SCORE").first) << at;
    EXPECT_TRUE(s.Shows(14, 7, "TEST  Entrepreneurs' self-test ")) << "back at MAIN with TEST";
    EXPECT_EQ(s.Bg(14, 7), 7);
  }
}

TEST(SelfTest, ShortOrMissingFilesDoNotStopIt) {
  Scenario s;
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990")
      .WithoutDeliveredData()
      .HomeFile("SELFTEST.QDX", Questions(20))
      .Keys({"t", "t", "Enter", "x", "A"});
  s.Run();
  EXPECT_EQ(s.Row(9, 5, 71), std::string(71, ' ')) << "page 3 lies past the file: blank";
  Scenario t;
  t.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").WithoutDeliveredData();
  t.Keys({"t", "t", "Enter", "x", "AAAAAAAAAA", "x", "x"});
  t.Run();
  EXPECT_TRUE(t.Shows(14, 7, "TEST  Entrepreneurs' self-test "));
}

}  // namespace
}  // namespace tw
