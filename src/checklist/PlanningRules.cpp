// Sections 9 and 10 of the checklist: tax planning considerations and
// miscellaneous items.
#include "checklist/RuleContext.h"
#include "ui/Vocabulary.h"

namespace tw::checklist {

namespace {

// Licensed professions and other personal services.
bool PersonalService(const RuleContext& r) { return r.C == 18 || r.C == 20; }

void TaxableYear(RuleContext& r) {
  if (Begins(r.T, "Sole")) return;
  if (r.C == 18 || !Begins(r.T, "Corp")) {
    r.Append(". Taxable year:  You may NOT elect a fiscal year, generally\\169");
    return;
  }
  // A C corporation outside the service categories keeps its choice.
  if (r.C < 12) {
    r.Append(". Taxable year:  You may elect a fiscal year, probably\\169");
    if (r.firm.Started == kYes) r.Append(". Consider changing to fiscal year (if not already done)\\169");
  }
}

void AccountingMethod(RuleContext& r) {
  std::string cash;
  if (Begins(r.T, "Corp")) {
    cash = "NOT ";
    if (PersonalService(r)) cash = "MAY be ";
  }
  if (Begins(r.firm.GrossClass, "Under")) cash = "";
  if (r.firm.Inventory == kYes) cash = "NOT ";
  r.Append(". Method of Accounting:  Cash method " + cash + "permitted\\205\\206");
  if (cash == "MAY be ") r.Append("---Allowed for certain personal service corporations\\233");
  if (Contains(r.T, "Part") && cash.empty()) r.Append("---But not if partners are C corporations, usually\\205\\231");
}

void Inventories(RuleContext& r) {
  if (r.C == 5) {
    if (r.firm.GrossClass != "Over $10 Mil.")
      r.Append(". May be able to use completed contract accounting method\\204");
    else
      r.Append(". Use of completed contract accounting severely restricted\\204");
  }
  if (r.firm.Inventory != "N") {
    // Small resellers are spared the capitalization rules.
    bool subject = r.C > 2 || r.firm.GrossClass == "Over $10 Mil.";
    r.Append(std::string(". ") + (subject ? "S" : "Not s") +
             "ubject to Uniform Capitalization Rules for inventory\\204");
    if (Begins(r.T, "Corp")) r.Append(". If using LIFO inventory, will incur tax if S Corp. elected\\234");
  }
}

void CloselyHeldCorporation(RuleContext& r) {
  if (r.firm.CloselyHeld == "N") return;
  if (PersonalService(r)) {
    r.Append(". Corp. may be `Pers. Service Corp.' subject to flat 34% tax\\233");
    r.Append(". Corp. may not be able to deduct `passive activity losses'\\109");
  } else {
    r.Append(". Corp. may not offset portfolio income with `passive losses'\\232");
  }
  if (r.C == 7 || r.C == 22) r.Append(". Your corp.'s royalties may be hit by Pers. Hold. Co. tax\\116");
  r.Append(". Your corporation can benefit from the dividends received\\245");
  r.Append(kIndent + "  deduction on investments it makes in corporate stocks");
}

void TaxPlanning(RuleContext& r) {
  r.Skip();
  r.Append("TAX PLANNING CONSIDERATIONS:");
  if (r.E > 1) r.Append(". May be able to earn jobs tax credit on some employees hired\\250");
  TaxableYear(r);
  AccountingMethod(r);
  Inventories(r);
  if (r.firm.Exporter == kYes)
    r.Append(". Consider a Foreign Sales Corp. to shelter export profits\\236\\237\\238\\202");
  if (r.firm.Franchise == kYes) r.Append(". May be able to amortize cost of acquiring your franchise\\217\\218");
  CloselyHeldCorporation(r);
}

void Miscellaneous(RuleContext& r) {
  r.Skip();
  r.Append("MISCELLANEOUS:");
  if (r.C == 4) r.Append(". Mail order firms--Comply with FTC Rule 435.1 re mail order\\100");
  if (r.C == 16) r.Append(". If lending, comply with Truth-in-Lending, usury laws\\101");
  if (r.ST == "HI" && r.E != 0) {
    r.Append(". As a HAWAII employer, obtain TDI coverage for employees\\240");
    r.Append(". Also, you MUST provide Prepaid Health Insurance in Hawaii\\241");
  }
  if (r.firm.Exporter != "N") {
    r.Append(". If your export sales are significant, you may be entitled\\143");
    r.Append(kIndent + "  to a rebate of customs duties on re-exported items");
  }
  r.Append(". Your firm may be subject to federal or state excise taxes\\263\\264");
  if (r.firm.SoleOwner != kYes && r.firm.Started != kYes && (Contains(r.T, "Corp") || Contains(r.T, "Lim")))
    r.Append(std::string(". Comply with securities laws before ") +
             (Contains(r.T, "Lim") ? "bringing in investors" : "issuing stock") + "\\168");
}

}  // namespace

void PlanningAndMiscellaneous(RuleContext& r) {
  TaxPlanning(r);
  Miscellaneous(r);
}

}  // namespace tw::checklist
