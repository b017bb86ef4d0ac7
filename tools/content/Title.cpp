// The title page (KVOTITLE.QDX): 24 rows, some of them drawn over by the
// age warning and the update notice.
#include "tools/content/Checking.h"

namespace tw::content {

namespace {

constexpr std::size_t kTitleWidth = 78;  // a title row

}  // namespace

void CheckTitle(Context& c) {
  const std::string file = "KVOTITLE.QDX";
  std::vector<Field> fields;
  if (!Load(c, file, fields, true)) {
    c.Add(file, 0, Severity::Error, "missing: the title page reads its 24 rows from it");
    return;
  }
  TextRules rules;
  rules.width = kTitleWidth;
  rules.inViewer = false;
  TextResult r = CheckText(c, file, fields, rules);
  if (r.maxStored < 24)
    c.Add(file, 0, Severity::Error, "holds " + std::to_string(r.maxStored) + " rows; the title page draws 24");
  else if (r.maxStored > 24)
    c.Add(file, fields[r.stored[24]].line, Severity::Warning, "rows after the 24th are never drawn");
  for (std::size_t row = 17; row <= 21 && row <= r.stored.size(); ++row) {
    const Field& f = fields[r.stored[row - 1]];
    if (!IsBlank(Mid(f.text, 3, 75)))
      c.Add(file, f.line, Severity::Warning,
            "title row " + Str(row) +
                " is drawn over by the age warning and the update notice: leave columns 3 to 77 blank");
  }
}

}  // namespace tw::content
