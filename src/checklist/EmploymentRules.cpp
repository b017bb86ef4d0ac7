// Sections 2 to 6 of the checklist: immigration and wage-hour law,
// workers' compensation, job safety, fair employment, benefit plans.
#include "checklist/Checklist.h"
#include "checklist/RuleContext.h"
#include "platform/Basic.h"

namespace tw {

const char* const kLieDetectorLawStates =
    "AK CA CT DE DC HI ID IA ME MD MA MI MN MT NB NJ NY OR PA RI UT VT WA WV WS";

std::vector<std::string> LieDetectorLines(const std::string& code, const std::string& name) {
  if (!checklist::CodeIn(code, kLieDetectorLawStates)) return {};
  // Where the one line would say more than the state's law, the state's
  // own: New York bans voice stress analysers only, Nebraska bans
  // requiring a test but not asking for one, Utah sets limits of its own.
  if (code == "NY") return {". " + name + " forbids voice stress lie detectors for jobs\\253"};
  if (code == "NB")
    return {". " + name + " forbids requiring lie detector tests for jobs\\253",
            checklist::kIndent + "  (asking for a voluntary test is allowed on conditions)"};
  if (code == "UT") return {". " + name + " sets limits of its own on lie detector tests at work\\253"};
  return {". " + name + " forbids using lie detector tests for hiring\\253"};
}

}  // namespace tw

namespace tw::checklist {

namespace {

const char* const kNoEmployees = "(Not applicable--no employees)";

// Opens an employment section; false when the firm has no employees and
// the section ends with the not-applicable line.
bool Heading(RuleContext& r, const std::string& heading) {
  r.Skip();
  r.Append(heading);
  if (r.E != 0) return true;
  r.Append(kNoEmployees);
  return false;
}

void WageHour(RuleContext& r) {
  if (!Heading(r, "FEDERAL IMMIGRATION, WAGE/HOUR & CHILD LABOR LAWS:")) return;
  r.Append(". Immigration Law: Complete INS Form I-9 for each new hire\\255");
  r.Append(". Comply with federal minimum wage law ($3.35 per hour)\\251");
  if (r.ST == "CA" || r.ST == "HI")
    r.Append(". Comply with " + r.SN + " minimum wage ($" + (r.ST == "HI" ? "3.85" : "4.25") + " per hour)\\251");
  if (r.StateIn("AK CO CT DC GA IA ME MA MN NH ND OR PA RI VT VA WA WS WY"))
    r.Append(". The " + r.SN + " minimum wage differs from the federal\\251");
  r.Append(". Comply with overtime pay rules for over 40 hrs. a week\\251");
  r.Append(". Comply with Child Labor laws (if hiring children under 18)\\226");
}

void WorkersCompensation(RuleContext& r) {
  if (!Heading(r, r.SN + " WORKER COMPENSATION LAW:")) return;
  // Where insurance is not required, and below how many employees.
  std::string exempt;
  std::string note;
  if (r.ST == "TX") exempt = "not ";
  if (r.StateIn("AR FL GA NC VA")) {
    exempt = "not ";
    note = "(Under 3 emp.)";
    if (r.E > 2) exempt = note = "";
  }
  if (r.StateIn("SC RI") && r.E < 4) {
    exempt = "not ";
    note = "(Under 4 emp.)";
  }
  if (r.StateIn("MO MS") && r.E < 5) {
    exempt = "not ";
    note = "(Under 5 emp.)";
  }
  if (r.ST == "WY") note = "(for many employers)";
  r.Append(". Workers' Comp. insurance is " + exempt + "required " + note + "\\239");
  if (r.ST == "CA") r.Append(". In California, notify employees of Workers' Comp. benefits\\239");
}

void JobSafety(RuleContext& r) {
  if (!Heading(r, "OSHA (JOB SAFETY & HEALTH) REQUIREMENTS:")) return;
  r.Append(". Comply with federal job safety & health regulations\\249");
  r.Append(". Post OSHA notices in the workplace\\249");
  r.Append(". Report any job fatalities or multiple injuries in 48 hrs.\\249");
  r.Append(". Certain businesses must maintain Log of injuries (Form 200)\\249");
  if (r.E >= 11)
    r.Append(". Maintain Form 101 Supplementary Record of injuries, etc.\\249");
  else
    r.Append(". Exempt from most recordkeeping, since under 11 employees\\249");
  if (r.ST == "CA") r.Append(". Comply with CAL/OSHA recordkeeping requirements\\249");
}

void FairEmployment(RuleContext& r) {
  if (!Heading(r, "FAIR EMPLOYMENT (ANTI-DISCRIMINATION) LAWS:")) return;
  std::string age = r.E >= 20 ? "Prohibited" : "Exempt, under 20 emp.";
  std::string race = r.E >= 15 ? "Prohibited" : "Exempt, under 15 emp.";
  r.Append(". Discrimination based on age (40+) -- " + age + "\\248");
  r.Append(". Post notice re age discrimination?  " + (r.E >= 20 ? std::string("YES") : age) + "\\248");
  r.Append(". Discrimination based on race, etc. -- " + race + "\\248");
  r.Append(". Post notice re racial, etc. discrim.? " + (r.E >= 15 ? std::string(" YES") : race) + "\\248");
  if (r.E > 99) r.Append(". File Form EEO-1 with Equal Emp. Opportunity Commission\\248");
  r.Append(std::string(". Subject to Equal Pay Act (sex discrim.)?  ") + (r.E >= 2 ? "YES" : "NO (Under 2 emp.)") +
           "\\248");
  r.Append(". Discrimination by federal contractors barred--post notice\\248");
  for (const std::string& line : LieDetectorLines(r.ST, r.SN)) r.Append(line);
  if (r.ST == "CA")
    r.Append(std::string(". Calif. discrimination laws apply?  ") + (r.E >= 5 ? "YES" : "NO. (Under 5 employees)") +
             "\\248");
}

void BenefitPlans(RuleContext& r) {
  r.Skip();
  r.Append("ERISA COMPLIANCE:  PENSION, PROFIT SHARING, & WELFARE PLANS");
  bool noPlan = r.firm.PensionPlan == "N";
  if (r.E == 0 && noPlan) {
    r.Append(std::string(kNoEmployees) + " (and no pension plans)");
    r.Skip();
    return;
  }
  r.Append(kIndent + kIndent + Chr(16) + " PENSION AND PROFIT SHARING PLANS:");
  if (noPlan) {
    r.Extend("  (None)");
    r.Skip();
  } else {
    r.Append(". File appropriate Form 5500 series Annual Report w/IRS\\252");
    // A plan without employees has no welfare plans to report on.
    if (r.E == 0) {
      r.Skip();
      return;
    }
    r.Append(". Sum. Plan Desc. & Sum. Ann. Rep. to emp. & Dept. of Labor\\252");
    r.Append(". Give Sum. of Mater. Mods. to employees, file w/ D. of L.\\252");
  }
  r.Append(kIndent + kIndent + Chr(16) + " EMPLOYEE WELFARE PLANS:");
  r.Append(". Provide Summary Plan Description to employees\\252");
  r.Append(std::string(". For `funded' welfare plans") + (r.E > 99 ? ", or if over 99 participants" : "") + ":\\252");
  r.Append(kIndent + " -- File Summary Plan Description with Dept. of Labor\\252");
  r.Append(kIndent + " -- File Form 5500 Annual Report for welfare plan (w/IRS)\\252");
  r.Append(kIndent + " -- Provide Summary Annual Report to employees\\252");
  r.Append(kIndent + " -- Give Sum. Mater. Mods. to emps., file w/ Dept. of Labor\\252");
}

}  // namespace

void EmploymentLaw(RuleContext& r) {
  WageHour(r);
  WorkersCompensation(r);
  JobSafety(r);
  FairEmployment(r);
  BenefitPlans(r);
}

}  // namespace tw::checklist
