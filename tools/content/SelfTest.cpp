// The self-test (SELFTEST.QDX): twelve pages of thirteen lines, ten of them
// questions; and its eight interpretations (RATINGS.QDX).
#include "tools/content/Checking.h"

namespace tw::content {

namespace {

constexpr std::size_t kRatingWidth = 70;
constexpr int kSelfTestLines = 156;

}  // namespace

void CheckSelfTest(Context& c) {
  const std::string file = "SELFTEST.QDX";
  std::vector<Field> fields;
  if (!Load(c, file, fields, true)) {
    c.Add(file, 0, Severity::Error, "missing: the self-test reads its pages from it");
    return;
  }
  TextResult r = CheckText(c, file, fields, {});
  if (r.maxStored != kSelfTestLines || r.countsDiffer)
    c.Add(file, 0, Severity::Error,
          "holds " + std::to_string(r.maxStored) + " lines as read; the self-test is 12 pages of 13 lines, 156");
  for (int page = 2; page <= 11; ++page) {
    const std::size_t top = 13 * static_cast<std::size_t>(page - 1);
    if (top + 13 > r.stored.size()) break;
    // The answer prompt covers screen columns 20 to 58: characters 16 to 54.
    const Field& last = fields[r.stored[top + 12]];
    if (!IsBlank(Mid(last.text, 16, 39)))
      c.Add(file, last.line, Severity::Error,
            "line 13 of question page " + std::to_string(page) +
                " must be blank in screen columns 20 to 58 (characters 16 to 54): the answer prompt covers it");
    for (char answer : {'A', 'B', 'C'}) {
      bool shown = false;
      for (std::size_t k = top; k < top + 13 && !shown; ++k) {
        std::string s = fields[r.stored[k]].text;
        std::size_t at = s.find_first_not_of(' ');
        shown = at != std::string::npos && at + 1 < s.size() && s[at] == answer &&
                (s[at + 1] == '.' || s[at + 1] == ')');
      }
      if (!shown)
        c.Add(file, fields[r.stored[top]].line, Severity::Warning,
              "question page " + std::to_string(page) + " shows no answer " + std::string(1, answer));
    }
  }
}

void CheckRatings(Context& c) {
  const std::string file = "RATINGS.QDX";
  std::vector<Field> fields;
  if (!Load(c, file, fields, true)) {
    c.Add(file, 0, Severity::Error, "missing: the self-test reads its eight interpretations from it");
    return;
  }
  TextRules rules;
  rules.width = kRatingWidth;
  rules.inViewer = false;
  TextResult r = CheckText(c, file, fields, rules);
  if (r.maxStored != 8 || r.countsDiffer)
    c.Add(file, 0, Severity::Error,
          "holds " + std::to_string(r.maxStored) + " lines as read; one per score band, 8");
}

}  // namespace tw::content
