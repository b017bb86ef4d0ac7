// The startup checklist: the guard, the header block, the ten sections,
// the closing caution, and the hand-over to the text viewing window.
#include "checklist/Checklist.h"
#include "checklist/RuleContext.h"
#include "platform/Basic.h"
#include "topics/Topics.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {

using checklist::kIndent;

Next ShowGuard(Program& p) {
  Color(p, role::kWindow);
  PrintAt(p, 11, 29, "CANNOT EXECUTE COMMAND:");
  PrintAt(p, 14, 16, "You must first answer a series of questions about");
  PrintAt(p, 15, 16, "your firm (using the `DATA' command on the MAIN MENU");
  PrintAt(p, 16, 16, "to input your answers) before your startup checklist");
  PrintAt(p, 17, 16, "can be created by the program and displayed....");
  PrintAt(p, 20, 29, "(PRESS ANY KEY TO EXIT)");
  WaitKey(p);
  return LeaveViewer(p);
}

// Lines 12 to 38; returns the line the first section starts on.
int WriteHeader(Program& p) {
  const FirmProfile& f = p.Firm;
  auto& line = p.TextLines;
  line[12] = kIndent + kIndent + "   BUSINESS STARTUP CHECKLIST";
  line[13] = kIndent + kIndent + "   ==========================";
  line[16] = "NAME OF COMPANY:   " + f.FirmName;
  line[18] = "TYPE OF BUSINESS:  " + f.BusinessType;
  line[20] = "LOCATION:          " + p.StateName;
  line[22] = std::string("STATUS:            ") + (f.Started == kYes ? "Existing business" : "Startup");
  line[24] = "TYPE OF ENTITY:    " + f.Entity;
  // The label is one shorter: the value's sign blank aligns it.
  line[26] = "NO. OF EMPLOYEES: " + f.Employees;
  line[28] = std::string("INVENTORIES:       ") + (f.Inventory == kYes ? "Yes" : "None");
  std::string owners = "Sole owner";
  if (f.SoleOwner == "N") owners = "Multiple owners";
  if (f.CloselyHeld == kYes) owners = "Closely held C corporation";
  if (f.CloselyHeld == "N" && f.Entity.starts_with("Corp")) owners = "Not a `Closely-Held C corporation'";
  line[30] = "OWNERSHIP:         " + owners;
  line[32] = std::string("PENSION PLANS:     ") + (f.PensionPlan == "N" ? "No" : "Yes");
  line[34] =
      std::string("AVERAGE GROSS:     ") + (f.GrossClass.starts_with("Un") ? "Small business -- " : "") + f.GrossClass;
  line[36] = std::string("EXPORTER:          ") + (f.Exporter == "N" ? "No" : "Yes");
  if (!f.Franchise.empty()) line[38] = std::string("FRANCHISE:         ") + (f.Franchise == "N" ? "No" : "Yes");
  return FirstSectionLine(f);
}

// Returns the end line.
int WriteClosing(checklist::RuleContext& r) {
  r.Skip(2);
  r.Append(kIndent + "  THE FOREGOING CHECKLIST IS NOT COMPLETE, AND NOT");
  r.Append(kIndent + "  EVERY ITEM LISTED WILL NECESSARILY APPLY IN YOUR");
  r.Append(kIndent + "  CASE, SINCE VARIOUS EXCEPTIONS MAY BE APPLICABLE.");
  r.Append(kIndent + "  CONSULT YOUR ATTORNEY OR TAX ADVISER FOR DETAILS.");
  r.Skip(2);
  int end = r.Cursor();
  r.Append(Repeat(' ', 29) + "--END OF CHECKLIST--");
  return end;
}

// Every line to 71 visible characters, its reference codes from column 72;
// lines that start at the margin are indented. The header carries no codes:
// a backslash typed into the firm name or business type stays text.
void FormatLine(std::string& line, bool mayCarryCodes) {
  std::size_t slash = mayCarryCodes ? line.find('\\') : std::string::npos;
  std::string codes = slash == std::string::npos ? std::string() : line.substr(slash);
  std::string text = line.substr(0, slash);
  if (text.empty() || text[0] != ' ') text = kIndent + text;
  line = Fit(text, kTextWidth) + codes;
}

}  // namespace

int FirstSectionLine(const FirmProfile& firm) { return firm.Franchise.empty() ? 38 : 40; }

Next GenerateChecklist(Program& p) {
  Color(p, role::kWindow);
  ResetTextLines(p);
  if (p.Firm.ProfileComplete != kYes) return ShowGuard(p);
  int firstSection = WriteHeader(p);
  checklist::RuleContext rules(p, firstSection);
  checklist::IncomeAndPayrollTax(rules);
  checklist::EmploymentLaw(rules);
  checklist::LicensingAndLocal(rules);
  checklist::PlanningAndMiscellaneous(rules);
  int end = WriteClosing(rules);
  for (int i = 1; i <= end + 2; ++i) FormatLine(p.TextLines[i], i >= firstSection);
  p.TextEnd = end + 1;
  p.PrintFrom = kChecklistFirstLine - 1;
  p.PrintEnd = end + 1;
  return Required(FinishText(p));
}

}  // namespace tw
