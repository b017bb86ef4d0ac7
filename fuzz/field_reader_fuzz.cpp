// The field reader on any bytes: every field within its length and its
// line, nothing read past a Ctrl-Z, and the fields written back in the
// program's own form read back the same.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "platform/Files.h"

namespace tw::fuzz {

int FieldReaderInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Bytes(data, size);
  std::vector<std::string> fields = ReadAllFields("FUZZ.QDX", bytes);

  const std::string beforeMark = bytes.substr(0, bytes.find('\x1a'));
  FUZZ_CHECK(ReadAllFields("FUZZ.QDX", beforeMark) == fields, "bytes after Ctrl-Z changed the fields");
  std::size_t total = 0;
  for (const std::string& f : fields) {
    FUZZ_CHECK(f.size() <= kMaxField, "a field longer than 255 characters");
    FUZZ_CHECK(f.find_first_of("\r\n\x1a") == std::string::npos, "a field holds a line end or Ctrl-Z");
    total += f.size();
  }
  FUZZ_CHECK(total <= beforeMark.size(), "more field text than input");

  // Reading past the end is a file error, never a crash.
  FieldReader reader("FUZZ.QDX", bytes);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    FUZZ_CHECK(reader.Next() == fields[i], "Next and ReadAllFields disagree");
  }
  FUZZ_CHECK(reader.AtEnd(), "fields left after the last");
  bool refused = false;
  try {
    static_cast<void>(reader.NextNumber());
  } catch (const FileError&) {
    refused = true;
  }
  FUZZ_CHECK(refused, "a read past the end gave a field");

  // Written back quoted, one record a line, they read back as written
  // (a quote inside a field is written as a blank).
  std::string written;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string f = fields[i];
    std::replace(f.begin(), f.end(), '"', ' ');
    expected.push_back(f);
    written += QuotedField(f) + (i % 3 == 2 ? "\r\n" : ",");
  }
  FUZZ_CHECK(ReadAllFields("FUZZ.QDX", written) == expected, "quoted fields do not read back");

  // Whole numbers survive the number form.
  for (const std::string& f : fields) {
    double value = LeadingValue(f);
    FUZZ_CHECK(!std::isnan(value), "a number read as NaN");
    if (std::fabs(value) < 1e15 && value == std::floor(value))
      FUZZ_CHECK(LeadingValue(NumberField(value)) == value, "a whole number does not survive NumberField");
  }
  return 0;
}

}  // namespace tw::fuzz

TRADEWISE_FUZZ_ENTRY(tw::fuzz::FieldReaderInput)
