#include <gtest/gtest.h>

#include "index/Index.h"
#include "platform/Basic.h"
#include "platform/headless/Headless.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

TEST(FieldFilter, Characters) {
  struct {
    int in;
    int out;
  } cases[] = {
      {'a', 'A'}, {'z', 'Z'}, {'Q', 'Q'}, {'7', '7'},     // letters up, digits kept
      {'#', '#'}, {'^', '^'}, {',', ','}, {'@', '@'},     // the edges and middle of 35..94
      {'[', '['}, {'\\', '\\'}, {'!', '!'}, {'`', '`'},   // brackets, backslash, the two extras
      {8, 8},     {13, 13},   {27, 27},                   // Backspace, Enter, Esc
      {' ', ' '}, {'"', ' '}, {'_', ' '}, {'{', ' '},     // everything else becomes a blank
      {'|', ' '}, {'}', ' '}, {'~', ' '}, {127, ' '},
      {200, ' '}, {255, ' '}, {0, ' '},                   // other codes above 126, the extended-key zero
      {155, ' '}, {159, ' '}, {224, ' '}, {176, ' '},     // signs, Greek, shades
      {9, ' '},   {10, ' '},
      // Code page 437's letters: kept, in capitals where there is one.
      {130, 144}, {164, 165}, {129, 154}, {135, 128}, {132, 142}, {134, 143}, {145, 146}, {148, 153},
      {144, 144}, {128, 128}, {131, 131}, {138, 138}, {160, 160}, {163, 163}, {152, 152}, {225, 225},
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<unsigned char>(FilterFieldChar(static_cast<char>(c.in))), c.out) << "code " << c.in;
}

struct FieldCase {
  const char* name;
  int length;
  std::vector<std::string> keys;
  std::string result;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class FieldEntry : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldEntry, Returns) {
  const FieldCase& c = GetParam();
  Scenario s;
  for (const std::string& k : c.keys) s.Key(k);
  Program& p = s.Build();
  EXPECT_EQ(EnterField(p, {.row = 10, .col = 20, .length = c.length}), c.result);
  EXPECT_TRUE(s.keyboard().Empty()) << "every key was read";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FieldEntry,
    testing::Values(
        FieldCase{"letters_up_digits_kept", 5, {"a", "b", "1", "Enter"}, "AB1"},
        FieldCase{"enter_and_backspace_cannot_start", 5, {"Enter", "Backspace", "x", "Enter"}, "X"},
        FieldCase{"sixth_letter_dropped", 5, {"abcdef", "Enter"}, "ABCDE"},
        FieldCase{"length_0_means_5", 0, {"abcdefg", "Enter"}, "ABCDE"},
        FieldCase{"backspace_removes_last", 5, {"A", "B", "Backspace", "C", "Enter"}, "AC"},
        FieldCase{"backspace_of_only_char_restarts", 5, {"A", "Backspace", "Enter", "B", "Enter"}, "B"},
        FieldCase{"backspace_in_full_field", 3, {"abcd", "Backspace", "x", "Enter"}, "ABX"},
        FieldCase{"up_arrow_is_blank_then_h", 5, {"Up", "Enter"}, " H"},
        FieldCase{"filtered_blanks", 6, {" ", "\"", "_", "!", "`", "Enter"}, "   !`"},
        FieldCase{"esc_first", 5, {"Esc"}, "\x1b"},
        FieldCase{"esc_after_text", 5, {"ab", "Esc"}, "\x1b"},
        FieldCase{"blank_answer_is_not_empty", 5, {" ", "Enter"}, " "}),
    [](const testing::TestParamInfo<FieldCase>& tested) { return tested.param.name; });

// Runs the field until the keys are used up and returns its screen row.
std::string FieldAfter(Scenario& s, std::initializer_list<std::string> keys) {
  s.Keys(keys);
  Program& p = s.Build();
  EXPECT_THROW(EnterField(p, {.row = 10, .col = 20, .length = 5}), ScriptExhausted);
  return s.Row(10, 19, 7);
}

TEST(FieldEntryScreen, PointerAndField) {
  Scenario fresh;
  EXPECT_EQ(FieldAfter(fresh, {}), Chr(16) + "      ");
  EXPECT_EQ(fresh.Fg(10, 19), 0);
  EXPECT_TRUE(fresh.Blink(10, 19));
  EXPECT_EQ(fresh.Bg(10, 19), 7);
  EXPECT_EQ(fresh.Bg(10, 24), 7) << "field of five blanks in 0 on 7";
  EXPECT_EQ(fresh.Bg(10, 25), 0) << "nothing beyond the field";

  Scenario typed;
  EXPECT_EQ(FieldAfter(typed, {"a", "b"}), Chr(16) + "AB    ");
  Scenario erased;
  EXPECT_EQ(FieldAfter(erased, {"a", "b", "Backspace"}), Chr(16) + "A     ");
  Scenario emptied;
  EXPECT_EQ(FieldAfter(emptied, {"x", "Backspace"}), Chr(16) + "      ");
  EXPECT_TRUE(emptied.Blink(10, 19)) << "the pointer is drawn again";
}

}  // namespace
}  // namespace tw
