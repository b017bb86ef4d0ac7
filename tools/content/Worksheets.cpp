// The worksheets: each is composed of its introduction, the shared
// instructions (F213) and its template, whose ">" lines take the answers and
// whose "--END OF" line ends the printout.
#include "tools/content/Checking.h"

namespace tw::content {

namespace {

// Each worksheet: its introduction, the shared instructions, its template.
const struct {
  const char* code;
  const char* list;
} kWorksheets[] = {
    {"MARK", "\\212\\213\\214"}, {"HIRE", "\\221\\213\\222"}, {"PLAN", "\\223\\213\\224"}};

const std::set<std::string> kTemplates = {"214", "222", "224"};
const std::set<std::string> kIntroductions = {"212", "221", "223"};

void CheckTemplate(Context& c, const std::string& file, const std::vector<Field>& fields, const TextResult& r) {
  if (r.hasHeader)
    c.Add(file, fields[0].line, Severity::Warning,
          "a template's header line makes the reader append the chapter block to the worksheet itself once the "
          "edition is old");
  int answers = 0;
  int endLine = 0;
  int lastAnswer = 0;
  for (std::size_t i : r.stored) {
    const Field& f = fields[i];
    if (!f.text.empty() && f.text[0] == '>') {
      ++answers;
      lastAnswer = f.line;
    }
    if (!endLine && f.text.find("--END OF") != std::string::npos) endLine = f.line;
  }
  if (!answers) c.Add(file, 0, Severity::Error, "worksheet template without a \">\" answer line");
  if (!endLine)
    c.Add(file, 0, Severity::Error, "worksheet template without a line holding \"--END OF\" (printing stops there)");
  else if (lastAnswer > endLine)
    c.Add(file, endLine, Severity::Warning, "answer lines after \"--END OF\" are never printed");
}

// An introduction or the shared instructions: shown, never filled in.
void CheckIntroduction(Context& c, const std::string& file, const std::vector<Field>& fields, const TextResult& r) {
  for (std::size_t i : r.stored)
    if (!fields[i].text.empty() && fields[i].text[0] == '>') {
      c.Add(file, fields[i].line, Severity::Warning,
            "a \">\" at the start of a worksheet introduction line marks nothing and is shown as it is");
      break;
    }
}

}  // namespace

// The shared worksheet instructions and the templates are composed into a
// worksheet and may go without a header.
bool IsComposedIntoWorksheet(const std::string& number) { return number == "213" || kTemplates.contains(number); }

void CheckWorksheetPart(Context& c, const std::string& number, const std::string& file,
                        const std::vector<Field>& fields, const TextResult& r) {
  if (kTemplates.contains(number))
    CheckTemplate(c, file, fields, r);
  else if (kIntroductions.contains(number) || number == "213")
    CheckIntroduction(c, file, fields, r);
}

void UseWorksheetLists(Context& c) {
  for (const auto& w : kWorksheets) c.Use(w.list, std::string("worksheet ") + w.code, "", 0);
}

}  // namespace tw::content
