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

// Writing: texts enclosed in double quotes, numbers plain, CR LF line end.
std::string QuotedField(const std::string& text);
std::string NumberField(double value);
std::string RecordLine(const std::vector<std::string>& fields);

}  // namespace tw
