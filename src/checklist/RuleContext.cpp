#include "checklist/RuleContext.h"

#include "checklist/Checklist.h"
#include "platform/Basic.h"

namespace tw {

std::string ChecklistStateName(const std::string& code, const std::string& name) {
  return code == "DC" ? "D.C." : name;
}

}  // namespace tw

namespace tw::checklist {

RuleContext::RuleContext(Program& p, int firstLine)
    : firm(p.Firm),
      E(LeadingValue(p.Firm.Employees)),
      T(p.Firm.Entity),
      ST(p.StateCode),
      SN(ChecklistStateName(p.StateCode, p.StateName)),
      C(p.Firm.BusinessCategory),
      p_(p),
      cursor_(firstLine) {}

void RuleContext::Append(const std::string& text) {
  if (cursor_ <= kTextLines) p_.TextLines[cursor_] = text;
  ++cursor_;
}

void RuleContext::Extend(const std::string& text) {
  if (cursor_ - 1 >= 1 && cursor_ - 1 <= kTextLines) p_.TextLines[cursor_ - 1] += text;
}

void RuleContext::Skip(int lines) { cursor_ += lines; }

bool RuleContext::StateIn(std::string_view codes) const { return CodeIn(ST, codes); }

}  // namespace tw::checklist
