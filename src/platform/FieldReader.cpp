#include "platform/FieldReader.h"

#include <cmath>
#include <cstdio>

#include "platform/Basic.h"
#include "platform/Files.h"

namespace tw {

namespace {
constexpr char kEndOfFileMark = 26;  // a DOS editor's Ctrl-Z ends the text
}

FieldReader::FieldReader(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {
  end_ = bytes_.find(kEndOfFileMark);
  if (end_ == std::string::npos) end_ = bytes_.size();
}

bool FieldReader::AtEnd() const { return pos_ >= end_; }

bool FieldReader::IsLineEnd(std::size_t at) const {
  return at < end_ && (bytes_[at] == '\r' || bytes_[at] == '\n');
}

void FieldReader::SkipLineEnd() {
  if (pos_ < end_ && bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
  } else if (pos_ < end_ && bytes_[pos_] == '\n') {
    ++pos_;
  }
}

std::string FieldReader::Next() {
  if (AtEnd()) throw FileError(name_, "input past end of file");
  bool quoted = continuesQuote_;
  continuesQuote_ = false;
  if (!quoted) {
    while (pos_ < end_ && bytes_[pos_] == ' ') ++pos_;
    quoted = pos_ < end_ && bytes_[pos_] == '"';
    if (quoted) ++pos_;
  }
  return quoted ? ReadQuoted() : ReadPlain();
}

std::string FieldReader::ReadQuoted() {
  // A quoted field runs to its closing quote; an unclosed one ends with its
  // line, so one stray quote cannot swallow the rest of the file.
  std::string field;
  while (pos_ < end_ && bytes_[pos_] != '"' && !IsLineEnd(pos_) && field.size() < kMaxField)
    field.push_back(bytes_[pos_++]);
  if (field.size() >= kMaxField && pos_ < end_ && bytes_[pos_] != '"' && !IsLineEnd(pos_)) {
    continuesQuote_ = true;  // the rest of the quoted text is the next field
    return field;
  }
  if (pos_ < end_ && bytes_[pos_] == '"') ++pos_;
  // Whatever stands between the closing quote and the delimiter is dropped.
  while (pos_ < end_ && bytes_[pos_] != ',' && !IsLineEnd(pos_)) ++pos_;
  SkipDelimiter();
  return field;
}

std::string FieldReader::ReadPlain() {
  std::string field;
  while (pos_ < end_ && bytes_[pos_] != ',' && !IsLineEnd(pos_)) {
    if (field.size() >= kMaxField) return field;  // the rest is the next field
    field.push_back(bytes_[pos_++]);
  }
  SkipDelimiter();
  return field;
}

void FieldReader::SkipDelimiter() {
  if (pos_ < end_ && bytes_[pos_] == ',') ++pos_;
  else SkipLineEnd();
}

double FieldReader::NextNumber() { return LeadingValue(Next()); }

std::vector<std::string> ReadAllFields(const std::string& name, const std::string& bytes) {
  FieldReader reader(name, bytes);
  std::vector<std::string> fields;
  while (!reader.AtEnd()) fields.push_back(reader.Next());
  return fields;
}

std::vector<WrittenLine> WrittenLines(const std::string& bytes) {
  std::vector<WrittenLine> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find('\n', at);
    WrittenLine line{bytes.substr(at, end == std::string::npos ? std::string::npos : end - at), end != std::string::npos};
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    lines.push_back(std::move(line));
    at = end == std::string::npos ? bytes.size() : end + 1;
  }
  return lines;
}

bool IsQuotedLine(const std::string& text) {
  return text.size() >= 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1;
}

bool IsQuotedLineBegun(const std::string& text) {
  return !text.empty() && text.front() == '"' && text.find('"', 1) == std::string::npos;
}

std::string CutShortAfter(std::size_t complete) {
  return complete == 0 ? "cut short in its first line" : "cut short after line " + std::to_string(complete);
}

std::string QuotedField(const std::string& text) {
  std::string clean = text;
  for (char& c : clean)
    if (c == '"') c = ' ';  // a quote would end the field early on reading
  return "\"" + clean + "\"";
}

std::string NumberField(double value) {
  char buffer[64];
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    (void)std::snprintf(buffer, sizeof buffer, "%.0f", value);
  else
    (void)std::snprintf(buffer, sizeof buffer, "%.7G", value);
  return buffer;
}

std::string RecordLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    line += fields[i];
  }
  return line + "\r\n";
}

}  // namespace tw
