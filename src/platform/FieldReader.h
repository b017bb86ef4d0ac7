#pragma once
// The comma-delimited field format of every data file: leading blanks
// skipped, a quoted field runs to its closing quote, any other field to the
// next comma or line end; at most 255 characters a field.
#include <string>
#include <vector>

namespace tw {

constexpr std::size_t kMaxField = 255;

class FieldReader {
 public:
  FieldReader(std::string name, std::string bytes);

  bool AtEnd() const;
  // The next field; reading past the end is a file error.
  std::string Next();
  double NextNumber();
  const std::string& Name() const { return name_; }

 private:
  std::string ReadQuoted();
  std::string ReadPlain();
  // Past the comma after a field, or past the line end.
  void SkipDelimiter();
  void SkipLineEnd();
  bool IsLineEnd(std::size_t at) const;

  std::string name_;
  std::string bytes_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool continuesQuote_ = false;
};

// Every field of a text, in order (the content checker and tests use it).
std::vector<std::string> ReadAllFields(const std::string& name, const std::string& bytes);

// A file as the lines the program wrote it in, for telling a damaged file
// from one the program saved: each without its line end, and whether it
// had one (the last line of a file cut short has none).
struct WrittenLine {
  std::string text;
  bool ended = false;
};
std::vector<WrittenLine> WrittenLines(const std::string& bytes);
// A line holding one text as QuotedField writes it: in quotes, none inside.
bool IsQuotedLine(const std::string& text);
// The start of such a line whose writing stopped before its closing quote.
bool IsQuotedLineBegun(const std::string& text);
// How a file that stopped after `complete` whole lines is described.
std::string CutShortAfter(std::size_t complete);

// Writing: texts enclosed in double quotes, numbers plain, CR LF line end.
std::string QuotedField(const std::string& text);
std::string NumberField(double value);
std::string RecordLine(const std::vector<std::string>& fields);

}  // namespace tw
