#include "export/StoredFiles.h"

#include <algorithm>
#include <vector>

#include "checklist/FirmProfileFile.h"
#include "platform/FieldReader.h"
#include "ui/Vocabulary.h"

namespace tw::exporting {

namespace {

constexpr std::size_t kProfileTexts = 13;  // then the category's number
constexpr int kCategories = 24;

bool WholeNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool OneOf(const std::string& value, std::initializer_list<const char*> allowed) {
  return std::any_of(allowed.begin(), allowed.end(), [&value](const char* a) { return value == a; });
}

// The line's own form: a quoted text, or for the last one a number.
bool InForm(const WrittenLine& line, std::size_t index) {
  return index < kProfileTexts ? IsQuotedLine(line.text) : WholeNumber(line.text);
}

// The start of the line's form, where a file's writing stopped inside it.
bool BegunInForm(const WrittenLine& line, std::size_t index) {
  if (index >= kProfileTexts || InForm(line, index)) return InForm(line, index);
  return IsQuotedLineBegun(line.text);
}

// A finished profile holds what the questionnaire can answer.
void CheckAnswers(const std::string& path, const FirmProfile& f) {
  auto wrong = [&path](int line, const std::string& what) {
    throw FileError(path, "not a firm profile (line " + std::to_string(line) + " is " + what + ")");
  };
  if (!OneOf(f.Entity, {"Sole Proprietorship", "Partnership", "Limited Partnership", "Corporation", "S Corporation"}))
    wrong(5, "no legal entity");
  if (!OneOf(f.GrossClass, {"Over $10 Mil.", "Over  $5 Mil.", "Under $5 Mil."})) wrong(7, "no revenue class");
  for (auto [line, answer] : {std::pair{2, &f.Started}, {4, &f.SoleOwner}, {9, &f.Exporter}, {10, &f.Inventory},
                              {11, &f.PensionPlan}})
    if (*answer != kYes && *answer != kNo) wrong(line, "not Y or N");
  if (f.BusinessCategory < 1 || f.BusinessCategory > kCategories) wrong(14, "no business category");
}

}  // namespace

void CheckFirmProfileFile(const Files& files, const std::string& name) {
  if (!files.Present(name)) return;
  std::string path = files.PathOf(name).string();
  std::string bytes = files.Read(name);
  if (bytes.empty()) throw FileError(path, "empty, not a firm profile");
  std::vector<WrittenLine> lines = WrittenLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > kProfileTexts) throw FileError(path, "not a firm profile (more than 14 lines)");
    bool form = lines[i].ended ? InForm(lines[i], i) : BegunInForm(lines[i], i);
    if (!form)
      throw FileError(path, "not a firm profile (line " + std::to_string(i + 1) + ")");
  }
  std::size_t complete = lines.size() - (lines.back().ended ? 0 : 1);
  if (complete <= kProfileTexts) throw FileError(path, CutShortAfter(complete));
  FirmProfile firm = ParseFirmProfile(bytes);
  if (firm.ProfileComplete == kYes) CheckAnswers(path, firm);
}

std::string ReportByPath(const Files& files, const FileError& error) {
  std::string path;
  try {
    path = files.PathOf(error.File()).string();
  } catch (const FileError&) {
    return error.what();  // named by its path already
  }
  if (error.Failure() == "input past end of file") {
    // The reader wanted more fields than the file holds.
    bool empty = false;
    try {
      empty = files.Read(error.File()).empty();
    } catch (const FileError&) {
      empty = false;
    }
    return path + (empty ? ": empty" : ": ends before its last field (cut short, or not a file of this program)");
  }
  std::string said = error.what();
  std::string rest = said.substr(error.File().size());
  std::string where = " (" + path + ")";
  if (rest.size() > where.size() && rest.compare(rest.size() - where.size(), where.size(), where) == 0)
    rest.erase(rest.size() - where.size());
  return path + rest;
}

}  // namespace tw::exporting
