#pragma once
// What every checklist rule reads, and the line cursor through which the
// sections write the checklist into TextLines.
#include <string>
#include <string_view>

#include "ui/Program.h"

namespace tw::checklist {

inline const std::string kIndent(10, ' ');

class RuleContext {
 public:
  // The values the rules test are taken once, from the profile and state.
  RuleContext(Program& p, int firstLine);

  const FirmProfile& firm;
  double E;        // employees
  std::string T;   // entity
  std::string ST;  // state code
  std::string SN;  // state name as the rules print it ("D.C." for DC)
  int C;           // business category

  void Append(const std::string& text);
  // Adds to the end of the line appended last.
  void Extend(const std::string& text);
  void Skip(int lines = 1);
  int Cursor() const { return cursor_; }

  // Whether ST is one of the codes of a blank-separated list ("CA HI").
  bool StateIn(std::string_view codes) const;

 private:
  Program& p_;
  int cursor_;
};

// Whether a state code is one of a blank-separated list ("CA HI").
inline bool CodeIn(std::string_view code, std::string_view codes) {
  if (code.empty()) return false;
  std::string list = " " + std::string(codes) + " ";
  return list.find(" " + std::string(code) + " ") != std::string::npos;
}

inline bool Begins(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

void IncomeAndPayrollTax(RuleContext& r);       // section 1
void EmploymentLaw(RuleContext& r);             // sections 2 to 6
void LicensingAndLocal(RuleContext& r);         // sections 7 and 8
void PlanningAndMiscellaneous(RuleContext& r);  // sections 9 and 10

}  // namespace tw::checklist
