// Section 1 of the checklist: federal and state income and payroll tax.
#include "checklist/RuleContext.h"
#include "ui/Vocabulary.h"

namespace tw::checklist {

namespace {

bool SoleProprietorship(const RuleContext& r) { return Begins(r.T, "Sole"); }

// The four entity cases of the return forms: sole proprietorship,
// partnership of either kind, C corporation, S corporation.
std::string ByEntity(const RuleContext& r, const char* sole, const char* partnership, const char* corporation,
                     const char* sCorporation) {
  if (SoleProprietorship(r)) return sole;
  if (Contains(r.T, "Part")) return partnership;
  if (r.T == "Corporation") return corporation;
  if (r.T == "S Corporation") return sCorporation;
  return "";
}

void TaxableEntityLine(RuleContext& r) {
  std::string q;
  std::string code;
  if (r.T == "Sole Proprietorship") {
    q = "not ";
    code = "\\110";
  } else if (r.T == "Corporation") {
    code = "\\231";
  } else if (r.T == "S Corporation") {
    q = "not usually ";
    code = "\\234";
  } else if (r.T == "Partnership" || r.T == "Limited Partnership") {
    q = "not usually ";
    code = "\\111";
  }
  r.Append(". The " + r.T + " is " + q + "a taxable entity" + code);
}

// At most one line on the state's own income tax; California has its
// return form line already.
void StateIncomeTaxLines(RuleContext& r) {
  std::string given;
  if (r.ST == "CA") given = " ";
  if (r.StateIn("SD TX NV WA WY")) {
    given = ". " + r.SN + " has no personal or corporate income tax";
    r.Append(given);
  }
  if (r.ST == "SD") r.Append(kIndent + "  (except on certain financial institutions such as banks)");
  bool corporate = Contains(r.T, "Cor");
  if (r.ST != "MI" && given.empty() && corporate) {
    given = ". File " + r.SN + " corporate income tax return\\231";
    r.Append(given);
  }
  if (r.StateIn("FL AK") && given.empty() && !corporate) {
    given = ". " + r.SN + " has no individual income tax";
    r.Append(given);
  }
  if (r.StateIn("NH CT TN") && given.empty() && !corporate) {
    given = ". No " + r.SN + " tax on personal income, generally";
    r.Append(given + "\\246");
  }
  if (Contains(given, "general")) r.Append(kIndent + "  --Only on certain types of investment income");
  if (!Begins(r.T, "Cor") && given.empty()) r.Append(". Include business income on " + r.SN + " individual return");
  if (r.ST == "MI") r.Append(". Company must file Michigan `single business tax' return\\103");
}

void PayrollLines(RuleContext& r) {
  r.Append(". File quarterly Form 941 federal payroll tax returns and\\247");
  r.Append(kIndent + "  deposit withheld employee income and FICA taxes");
  r.Append(". File federal unemployment tax (FUTA) returns (Form 940)\\260\\261");
  r.Append(kIndent + "  and deposit FUTA taxes");
  r.Append(". Pay " + r.SN + " state unemployment tax\\260\\261");
  if (r.ST == "CA") {
    r.Append(". Pay over California personal income tax and State\\247\\230");
    r.Append(kIndent + "  Disability Insurance (SDI) withheld from wages\\230");
  }
  r.Append(". File and give copy of W-2 to each employee at the end of\\247");
  r.Append(kIndent + "  each calendar year");
}

}  // namespace

void IncomeAndPayrollTax(RuleContext& r) {
  r.Append("FEDERAL AND " + r.SN + " INCOME & PAYROLL TAX REQUIREMENTS:");
  // A new firm needs an employer number unless it is a sole proprietor
  // working alone.
  bool newEmployerNumber = r.firm.Started != kYes && !(r.T == "Sole Proprietorship" && r.E == 0);
  if (newEmployerNumber) {
    r.Append(". File SS-4 Application for Federal Tax I.D. number\\247");
    if (r.ST == "CA" && r.E > 0) r.Append(". Register as employer (Form DE-1) with Cal. Emp. Dev. Dept.\\247");
  }
  if (SoleProprietorship(r) || r.T == "Corporation")
    r.Append(". Estimated Tax payments required (quarterly)\\246\\231");
  else
    r.Append(". No Estimated Tax payments required by the business\\246\\231");
  TaxableEntityLine(r);
  if (Contains(r.T, "Limited") && r.ST == "CA")
    r.Append(". But California LIMITED partnership pays min. franchise tax\\112");
  r.Append(". Tax return is Form " +
           ByEntity(r, "1040, Schedule C", "1065 (partners use Sch. E, Form 1040)", "1120", "1120S") + "\\246\\231");
  if (r.ST == "CA")
    r.Append(". Calif. tax return is Form " + ByEntity(r, "540 (CA individual tax return)", "565", "100", "100S") +
             "\\246\\231");
  StateIncomeTaxLines(r);
  if (Begins(r.T, "S Cor") && r.firm.Started == "N") {
    r.Append(". Be sure to file your S corp. election (Form 2553) on time\\234");
    if (r.ST == "CA") r.Append(". File California S corporation election on FTB Form 3560");
  }
  r.Append(". File various 1099 information returns -- Payments of inter-\\267");
  r.Append(kIndent + "  est, dividends, royalties, etc.");
  r.Append(". Give 1099-MISC to independent contractors & file with IRS\\259");
  r.Append(". If acquiring real property, be sure to obtain Certificate\\270");
  r.Append(kIndent + "  of Non-Resident Status affidavit from seller, or YOU may");
  r.Append(kIndent + "  be liable for failure to withhold tax of up to 10% of the");
  r.Append(kIndent + "  sale price, if the seller isn't a U.S. citizen or resident.");
  if (r.ST == "VT") r.Append(". Withhold Vermont Land Gains Tax on any land purchase\\270");
  if (r.E != 0) PayrollLines(r);
}

}  // namespace tw::checklist
