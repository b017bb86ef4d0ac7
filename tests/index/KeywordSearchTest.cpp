#include <gtest/gtest.h>

#include "index/Index.h"
#include "platform/Basic.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

// From the main menu into the keyword search ("k" selects KEY).
Scenario& AtKeyword(Scenario& s) {
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"k", "Enter"});
  return s;
}

std::string Highlighted(Scenario& s) {
  for (int row = 9; row <= 19; ++row)
    if (s.Bg(row, 7) == 7 && s.Fg(row, 7) == 0) return s.Row(row, 7, 31);
  return "";
}

// The search passes run directly over the index in keyword mode; the
// answers wait as keys.
struct PassLog {
  std::vector<std::string> searched;
  std::vector<int> offered;
  int accepted = 0;
  bool escaped = false;
};

PassLog RunPasses(Scenario& s, const std::string& key) {
  Program& p = s.Build();
  p.TopicCode = "KEY ";
  EXPECT_FALSE(FillIndex(p).has_value()) << "keyword mode carries on at once";
  PassLog log;
  KeywordPasses passes(p, {[&](const std::string& t) { log.searched.push_back(t); },
                           [&](int line) { log.offered.push_back(line); }});
  passes.Run(key);
  log.accepted = passes.Accepted();
  log.escaped = passes.Escaped();
  EXPECT_TRUE(s.keyboard().Empty()) << "every answer was used";
  return log;
}

struct OfferCase {
  const char* name;
  std::string key;
  std::vector<std::string> answers;
  std::vector<int> offered;
  int accepted;
  bool escaped;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class Offers : public testing::TestWithParam<OfferCase> {};

TEST_P(Offers, InOrder) {
  const OfferCase& c = GetParam();
  Scenario s;
  for (const std::string& a : c.answers) s.Key(a);
  PassLog log = RunPasses(s, c.key);
  EXPECT_EQ(log.offered, c.offered);
  EXPECT_EQ(log.accepted, c.accepted);
  EXPECT_EQ(log.escaped, c.escaped);
}

const std::vector<std::string> kNo(15, "N");

INSTANTIATE_TEST_SUITE_P(
    Keys, Offers,
    testing::Values(
        // The heading ACCOUNTING (line 15) has no references and is never offered.
        OfferCase{"accounting", "ACCOUNTING", {"N", "n", "N", "N", "N"}, {13, 25, 81, 134, 17}, 0, false},
        OfferCase{"sub_entry_in_pass_2", "INTERNAL CONTROLS", {"Esc"}, {16}, 0, true},
        OfferCase{"sba_loans_in_pass_1", "SBA LOANS", {"x", "y"}, {124}, 124, false},
        OfferCase{"accepted_after_rejections", "ACCOUNTING", {"N", "N", "Y"}, {13, 25, 81}, 81, false},
        // Ten rejections are remembered; the eleventh (line 30) comes up again.
        OfferCase{"eleventh_rejection_offered_again",
                  "CORPORATIONS",
                  [] {
                    auto keys = kNo;
                    keys.push_back("Esc");
                    return keys;
                  }(),
                  {39, 66, 123, 132, 152, 168, 86, 115, 160, 29, 30, 34, 35, 89, 91, 30},
                  0,
                  true}),
    [](const testing::TestParamInfo<OfferCase>& tested) { return tested.param.name; });

TEST(KeywordPasses, ShortenedSearchOrder) {
  Scenario s;
  s.Key("N", 5);
  PassLog log = RunPasses(s, "INTERNAL CONTROLS");
  // ...Internal controls in pass 2; then INTERNAL FINANCIAL CONTROLS at CONTROL, INDEPENDENT
  // CONTRACTORS at CONTR, LOAN INTEREST RATES at INTER, ...Independent contractors at contr.
  EXPECT_EQ(log.offered, (std::vector<int>{16, 80, 77, 162, 47}));
  const std::vector<std::string> expected = {
      "INTERNAL CONTROLS", "...Internal controls",
      // the shortened search of the key as typed
      "INTERNAL CONTROL", "CONTROL", "INTERNAL CONTRO", "CONTRO", "INTERNAL CONTR", "CONTR",
      "INTERNAL CONT", "INTERNAL CON", "INTERNAL CO", "INTERNAL C", "INTERNAL ", "INTERNAL", "INTERNA",
      "INTERN", "INTER",
      // then capitalised, then lower case
      "Internal control", "control"};
  ASSERT_GE(log.searched.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(log.searched.begin(), log.searched.begin() + expected.size()), expected);
  EXPECT_EQ(log.searched.back(), "inter");
  EXPECT_EQ(log.searched.size(), 2u + 3 * 15);
}

TEST(KeywordPasses, WaitingKeyDuringShortenedSearch) {
  Scenario escaped;
  escaped.TypedAhead("Esc");
  PassLog log = RunPasses(escaped, "QQQQQQ");
  EXPECT_TRUE(log.escaped);
  EXPECT_EQ(log.searched, (std::vector<std::string>{"QQQQQQ", "...Qqqqqq"}));

  Scenario other;
  other.TypedAhead("x");  // read and dropped; the search goes on
  log = RunPasses(other, "QQQQQQ");
  EXPECT_FALSE(log.escaped);
  EXPECT_EQ(log.searched, (std::vector<std::string>{"QQQQQQ", "...Qqqqqq", "QQQQQ", "Qqqqq", "qqqqq"}));
}

TEST(KeywordPasses, FiveCharactersAndSixEndingInBlank) {
  Scenario five;
  EXPECT_EQ(RunPasses(five, "QQQQQ").searched, (std::vector<std::string>{"QQQQQ", "...Qqqqq"}));
  Scenario blank;
  // "QQQQQ " is skipped as a shortened text, "QQQQQ" is tried.
  EXPECT_EQ(RunPasses(blank, "QQQQQ X").searched,
            (std::vector<std::string>{"QQQQQ X", "...Qqqqq x", "QQQQQ", "Qqqqq", "qqqqq"}));
}

TEST(KeywordSearch, Panel) {
  Scenario s;
  AtKeyword(s).Run();
  EXPECT_EQ(s.Row(9, 46, 29), Repeat(219, 29));
  EXPECT_EQ(s.Row(10, 46, 29), "TYPE IN A KEY WORD FOR WHICH ");
  EXPECT_EQ(s.Row(11, 46, 29), "YOU WISH TO SEARCH THE INDEX ");
  EXPECT_EQ(s.Row(14, 46, 29), "   Press <Enter> when ready  ");
  EXPECT_EQ(s.Row(15, 46, 29), "    OR Press <Esc> to exit   ");
  EXPECT_EQ(s.Row(17, 46, 29), Chr(16) + Repeat(' ', 28)) << "the field covers the length hint";
  EXPECT_EQ(s.Row(18, 46, 29), Repeat(219, 29));
  EXPECT_EQ(s.program().ScrollEnd, 174);
  EXPECT_EQ(s.program().TextLines[174].substr(0, 22), "WORKMEN'S COMPENSATION");
}

TEST(KeywordSearch, OfferBox) {
  Scenario s;
  AtKeyword(s).Keys({"accounting", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Shows(17, 46, Chr(16) + " ...Possible match found... "));
  EXPECT_EQ(s.Fg(17, 50), 0);
  EXPECT_EQ(s.Bg(17, 50), 3);
  EXPECT_TRUE(s.Shows(11, 4, Chr(201) + Repeat(205, 31) + Chr(187)));
  EXPECT_TRUE(s.Shows(15, 4, Chr(200)));
  EXPECT_TRUE(s.Shows(12, 6, Chr(16) + " ACCRUAL BASIS ACCOUNTING    " + Chr(186)));
  EXPECT_TRUE(s.Shows(14, 14, "O.K.?   [Y/N]        "));
  EXPECT_EQ(s.Fg(12, 8), 14);
  EXPECT_EQ(s.Bg(12, 8), 0);
}

TEST(KeywordSearch, RejectedBoxIsClearedBeforeTheNextStep) {
  Scenario s;
  AtKeyword(s).Keys({"sba loans", "Enter", "N"});
  s.Run();
  EXPECT_TRUE(s.Shows(17, 46, "...NOT FOUND...PRESS ANY KEY "));
  for (int row = 8; row <= 21; ++row) EXPECT_EQ(s.Row(row, 1, 39), Repeat(static_cast<char>(176), 39)) << row;
}

TEST(KeywordSearch, LeadingNonLettersDroppedThenOpensEntry) {
  const std::string topic = test::Lines({"@002 CH20", "INFORMATION RETURNS TEXT"});
  Scenario offered;
  AtKeyword(offered).Keys({"1099 forms", "Enter"});
  offered.Run();
  EXPECT_TRUE(offered.Shows(12, 8, "1099 FORMS  ")) << "line 151, beyond the quick scan";
  EXPECT_FALSE(offered.Sounded(550, 2)) << "FORMS is long enough";

  Scenario opened;
  opened.HomeFile("F267.QDX", topic);
  AtKeyword(opened).Keys({"1099 forms", "Enter", "Y"});
  opened.Run();
  EXPECT_EQ(opened.program().TextLines[14].substr(0, 24), "INFORMATION RETURNS TEXT");
  EXPECT_NE(opened.Find("TEXT VIEWING WINDOW").first, 0);
}

// A key word typed with an accented letter is searched in capitals; the
// index is in plain letters, so É at the start goes like any non-capital and
// the rest is found.
TEST(KeywordSearch, AnAccentedLetterIsKeptAndSearchedInCapitals) {
  Scenario s;
  AtKeyword(s).Keys({"\x82xport", "Enter"});
  std::string typed;
  s.keyboard().OnFrame([&] {
    if (s.Row(17, 47, 1) == "\x90") typed = s.Row(17, 47, 6);
  });
  s.Run();
  EXPECT_EQ(typed, "\x90XPORT") << "typed as É, in capitals";
  EXPECT_NE(s.Row(12, 8, 28).find("EXPORT"), std::string::npos) << "an entry with EXPORT found from XPORT: " << s.Row(12);
}

struct MessageCase {
  const char* name;
  std::string key;
  std::string shown;
  int bg;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class Refused : public testing::TestWithParam<MessageCase> {};

TEST_P(Refused, ShowsMessageThenAsksAgain) {
  const MessageCase& c = GetParam();
  Scenario shown;
  AtKeyword(shown).Keys({c.key, "Enter"});
  shown.Run();
  EXPECT_TRUE(shown.Shows(17, 46, c.shown));
  EXPECT_EQ(shown.Bg(17, 47), c.bg);
  EXPECT_TRUE(shown.Sounded(550, 2));

  Scenario again;
  AtKeyword(again).Keys({c.key, "Enter", "x"});  // any key: the question again
  again.Run();
  EXPECT_TRUE(again.Shows(17, 46, Chr(16) + Repeat(' ', 28)));
  EXPECT_TRUE(again.Shows(10, 46, "TYPE IN A KEY WORD FOR WHICH "));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Refused,
    testing::Values(MessageCase{"too_short", "abcd", "(No fewer than 5 characters) ", 7},
                    MessageCase{"short_once_digits_dropped", "12345", "(No fewer than 5 characters) ", 7},
                    MessageCase{"short_once_blank_dropped", " abcd", "(No fewer than 5 characters) ", 7},
                    MessageCase{"not_found", "zzzzz", "...NOT FOUND...PRESS ANY KEY ", 3}),
    [](const testing::TestParamInfo<MessageCase>& tested) { return tested.param.name; });

TEST(KeywordSearch, NewKeyStartsWithEmptyRejectedList) {
  Scenario s;
  // SBA LOANS rejected, nothing else found; asked again, it is offered again.
  AtKeyword(s).Keys({"sba loans", "Enter", "N", "x", "sba loans", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Shows(12, 8, "SBA LOANS AND GUARANTEES"));
}

TEST(KeywordSearch, EscPaths) {
  struct {
    const char* name;
    std::vector<std::string> keys;
  } cases[] = {
      {"at_the_field", {"Esc"}},
      {"at_a_confirmation", {"accounting", "Enter", "Esc"}},
      {"at_the_length_hint", {"abc", "Enter", "Esc"}},
      {"at_not_found", {"zzzzz", "Enter", "Esc"}},
  };
  for (const auto& c : cases) {
    Scenario s;
    AtKeyword(s);
    for (const std::string& k : c.keys) s.Key(k);
    s.Run();
    EXPECT_EQ(Highlighted(s), "KEY   Search for key words     ") << c.name;
    EXPECT_EQ(s.Find("DIALOG WINDOW").first, 0) << c.name;
    EXPECT_TRUE(s.Shows(8, 17, " MAIN MENU ")) << c.name;
  }
}

}  // namespace
}  // namespace tw
