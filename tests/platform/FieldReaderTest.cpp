/*
 * Checks how comma-separated data files are split into fields, and that lines built by the writing
 * helpers read back unchanged. The table feeds whole files to ReadAllFields, while the later tests
 * step through a FieldReader with Next, NextNumber and AtEnd.
 */
#include <gtest/gtest.h>

#include "platform/FieldReader.h"
#include "platform/Files.h"

namespace tw {
namespace {

using Fields = std::vector<std::string>;

// The bytes are a std::string because one case holds a NUL, which would end a C string early.
struct FieldCase {
  const char* name;
  std::string bytes;
  Fields fields;
  friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

class FieldReaderCases : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldReaderCases, ReadsFields) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(ReadAllFields("T.QDX", c.bytes), c.fields);
}

// The longest field the reader returns in one piece. What goes beyond it comes back as the next
// field.
const std::string k255(255, 'x');

// CR, LF and the pair each end one line, so "a\r\n\r\nb" has a single empty field between. Blanks
// before a field are dropped unless quoted, and a quote left open ends with its line. The
// control-Z case splits its literal in two because "b" would otherwise be read as a further hex
// digit.
INSTANTIATE_TEST_SUITE_P(
    Conventions, FieldReaderCases,
    testing::Values(
        FieldCase{"plain", "abc\r\ndef\r\n", {"abc", "def"}},
        FieldCase{"commas", "a,b,c\r\n", {"a", "b", "c"}},
        FieldCase{"leading_blanks_skipped", "   abc\r\n", {"abc"}},
        FieldCase{"trailing_blanks_kept", "abc   \r\n", {"abc   "}},
        FieldCase{"tab_not_skipped", "\tabc\r\n", {"\tabc"}},
        FieldCase{"quoted_with_comma", "\"a, b\"\r\nc\r\n", {"a, b", "c"}},
        FieldCase{"quoted_keeps_leading_blanks", "\"  a\"\r\n", {"  a"}},
        FieldCase{"quoted_then_comma", "\"a\",\"b\",7\r\n", {"a", "b", "7"}},
        FieldCase{"empty_line", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        FieldCase{"cr_alone", "a\rb\r", {"a", "b"}},
        FieldCase{"lf_alone", "a\nb\n", {"a", "b"}},
        FieldCase{"no_final_line_end", "a\r\nb", {"a", "b"}},
        FieldCase{"empty_file", "", {}},
        FieldCase{"unclosed_quote_ends_with_line", "\"abc\r\ndef\r\n", {"abc", "def"}},
        FieldCase{"unclosed_quote_at_end", "\"abc", {"abc"}},
        FieldCase{"nul_and_high_bytes", std::string("a\0\xb0", 3) + "\r\n",
                  {std::string("a\0\xb0", 3)}},
        FieldCase{"field_over_255_split", k255 + "yz\r\n", {k255, "yz"}},
        FieldCase{"quoted_over_255_split", "\"" + k255 + "yz\"\r\n", {k255, "yz"}},
        FieldCase{"exactly_255", k255 + "\r\nb\r\n", {k255, "b"}},
        FieldCase{"ctrl_z_ends_file", "a\r\n\x1a" "b\r\n", {"a"}}),
    [](const testing::TestParamInfo<FieldCase>& tested) { return tested.param.name; });

TEST(FieldReader, ReadingPastTheEndIsAFileError) {
  FieldReader in("X.QDX", "a\r\n");
  EXPECT_EQ(in.Next(), "a");
  // Callers must ask this before Next(), since reading on at the end throws.
  EXPECT_TRUE(in.AtEnd());
  try {
    in.Next();
    FAIL() << "no error";
  } catch (const FileError& e) {
    // Caught by hand rather than with EXPECT_THROW, so that the file name and the reason can be
    // checked too.
    EXPECT_EQ(e.File(), "X.QDX");
    EXPECT_EQ(e.Failure(), "input past end of file");
  }
}

TEST(FieldReader, NumbersAndRecordsRoundTrip) {
  std::string line = RecordLine({QuotedField("Y"), QuotedField("OHIO"), NumberField(-1), NumberField(34)});
  // Texts are quoted and numbers are bare, without the leading blank that NumberText would give.
  EXPECT_EQ(line, "\"Y\",\"OHIO\",-1,34\r\n");
  FieldReader in("R.QDX", line);
  EXPECT_EQ(in.Next(), "Y");
  EXPECT_EQ(in.Next(), "OHIO");
  EXPECT_EQ(in.NextNumber(), -1);
  EXPECT_EQ(in.NextNumber(), 34);
  EXPECT_TRUE(in.AtEnd());
}

TEST(FieldReader, WrittenTextNeverHoldsAQuote) {
  // Each inner quote becomes a blank, which keeps the length. Left in, it would end the field
  // early when read back.
  EXPECT_EQ(QuotedField("say \"hi\""), "\"say  hi \"");
}

}  // namespace
}  // namespace tw
