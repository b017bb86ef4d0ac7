// Sections 7 and 8 of the checklist: licensing, and the other state and
// local requirements (business names, sales and property taxes).
#include "checklist/Checklist.h"
#include "checklist/RuleContext.h"
#include "ui/Vocabulary.h"

namespace tw {

std::vector<std::string> IntangiblesLines(const std::string& code, const std::string& name) {
  using checklist::CodeIn;
  using checklist::kIndent;
  const char* untaxed = "AK AR CA CO CT DC ID HI ME MD MA MS MO NB NV NH NJ NM OK OR PA UT WA WS";
  const char* taxed = "AL FL GA IN KS KY LA MT NC TN WV";
  std::vector<std::string> lines;
  if (CodeIn(code, untaxed) || CodeIn(code, taxed))
    lines.push_back(". Intangible property is" + std::string(CodeIn(code, untaxed) ? " not " : " ") +
                    "subject to tax in " + name + "\\266");
  // Pennsylvania's state taxes leave intangibles alone; many of its counties
  // tax them.
  if (code == "PA") {
    lines.push_back(kIndent + "  (But many counties tax residents' stocks and bonds under");
    lines.push_back(kIndent + "   the county personal property tax)");
  }
  // Michigan gets no item, only the lines on when its tax applies.
  if (code == "MI") {
    lines.push_back(kIndent + "  (Intangibles are taxable unless used in a business that");
    lines.push_back(kIndent + "   is subject to the Michigan Single Business Tax)");
  }
  return lines;
}

}  // namespace tw

namespace tw::checklist {

namespace {

void Licensing(RuleContext& r) {
  r.Skip();
  r.Append("LICENSING REQUIREMENTS:");
  r.Append(". Apply for all necessary federal and state licenses\\254");
  if (r.C == 18) r.Append(". Obtain professional license (M.D., CPA, etc.) from state\\254");
  r.Append(std::string(". Register for local (city or ") + (r.ST == "LA" ? "parish" : "county") +
           ") business license\\254");
}

void SalesTax(RuleContext& r) {
  if (r.StateIn("OR AK MT DE NH")) {
    r.Append(". " + r.SN + " has no sales tax");
    return;
  }
  std::string kind = r.ST == "HI" ? "general excise" : r.ST == "NM" ? "gross receipts" : "sales and use";
  // Hawaii's and New Mexico's taxes fall on every business, not only on
  // sellers of goods.
  if (Begins(kind, "g") || r.firm.Inventory == kYes)
    r.Append(". Register with " + r.SN + " for " + kind + " tax\\265\\264");
}

void PropertyTax(RuleContext& r) {
  r.Append(". Pay real property tax and, if applicable, file personal\\266");
  r.Append(kIndent + "  property tax statement");
  r.Append(". Personal property is generally" + std::string(r.StateIn("DE HI IL IA MN NY ND SD PA NH NJ") ? " not " : " ") +
           "taxable in " + r.SN + "\\266");
  // Iowa's law makes machinery used in manufacturing real property.
  if (r.ST == "IA") r.Append(kIndent + "  (but manufacturing machinery is taxed as real property)");
  if (r.ST == "NY") {
    r.Append(". Must pay New York City Commercial Rent & Occupancy Tax\\266");
    r.Append(kIndent + "  based on the amount of rent your firm pays in NYC");
  }
  if (r.firm.Inventory == kYes) {
    const char* exempt = "AL AZ CA CO CT FL ID KS ME MI MO MT NB NH NJ NM NV NC OR TN UT WA WS WY";
    const char* taxed = "AK AR GA IN KY LA MA MS OH RI TX WV";
    if (r.StateIn(exempt) || r.StateIn(taxed))
      r.Append(". Business inventories are" + std::string(r.StateIn(exempt) ? " " : " not ") +
               "exempt from property tax\\266");
  }
  if (r.ST == "TN") r.Append(kIndent + "  if business is subject to the business & occupations tax");
  if (r.ST == "RI") r.Append(kIndent + "  (However, Rhode Island exempts manufacturing inventories)");
  for (const std::string& line : IntangiblesLines(r.ST, r.SN)) r.Append(line);
  if (r.ST == "MA") {
    r.Append(". Personal property of certain corporations is exempted from\\266");
    r.Append(kIndent + "  property tax in " + r.SN);
  }
}

void StateAndLocal(RuleContext& r) {
  r.Skip();
  r.Append("OTHER " + r.SN + " AND LOCAL REQUIREMENTS:");
  r.Append(". If required, file assumed or fictitious name statement\\207");
  if (Begins(r.T, "Lim") && r.firm.Started == "N")
    r.Append(". File Cert. of Limited Partnership with state/local agencies\\112");
  SalesTax(r);
  PropertyTax(r);
}

}  // namespace

void LicensingAndLocal(RuleContext& r) {
  Licensing(r);
  StateAndLocal(r);
}

}  // namespace tw::checklist
