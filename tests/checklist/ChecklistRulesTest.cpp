// Which checklist lines appear for which firm and state.
#include <gtest/gtest.h>

#include "ChecklistSupport.h"
#include "platform/Basic.h"

namespace tw {
namespace {

using test::After;
using test::ChecklistFor;
using test::Firm;
using test::HasLine;
using test::I;

struct Case {
  const char* name;
  FirmProfile firm;
  const char* state;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::vector<std::string> lines = ChecklistFor(c.firm, c.state);
    for (const std::string& line : c.present) EXPECT_TRUE(HasLine(lines, I + line)) << c.name << ": " << line;
    for (const std::string& line : c.absent) EXPECT_FALSE(HasLine(lines, I + line)) << c.name << ": " << line;
  }
}

// Whether the lines stand one after the other.
bool InARow(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
  for (std::size_t i = 0; i + run.size() <= lines.size(); ++i)
    if (std::equal(run.begin(), run.end(), lines.begin() + static_cast<long>(i))) return true;
  return false;
}

const std::string kHeading1Texas = I + "FEDERAL AND TEXAS INCOME & PAYROLL TAX REQUIREMENTS:";

TEST(ChecklistRules, LoneNewSoleProprietorInTexas) {
  std::vector<std::string> lines = ChecklistFor(Firm(), "TX");
  EXPECT_EQ(After(lines, kHeading1Texas), (std::vector<std::string>{
                                              I + ". Estimated Tax payments required (quarterly)\\246\\231",
                                              I + ". The Sole Proprietorship is not a taxable entity\\110",
                                              I + ". Tax return is Form 1040, Schedule C\\246\\231",
                                              I + ". TEXAS has no personal or corporate income tax",
                                              I + ". File various 1099 information returns -- Payments of inter-\\267",
                                              I + "  est, dividends, royalties, etc.",
                                              I + ". Give 1099-MISC to independent contractors & file with IRS\\259",
                                              I + ". If acquiring real property, be sure to obtain Certificate\\270",
                                              I + "  of Non-Resident Status affidavit from seller, or YOU may",
                                              I + "  be liable for failure to withhold tax of up to 10% of the",
                                              I + "  sale price, if the seller isn't a U.S. citizen or resident.",
                                          }));
}

TEST(ChecklistRules, IncomeAndPayrollTax) {
  const std::string ss4 = ". File SS-4 Application for Federal Tax I.D. number\\247";
  const std::string de1 = ". Register as employer (Form DE-1) with Cal. Emp. Dev. Dept.\\247";
  Check({
      {"C corporation in Michigan",
       Firm().Entity("Corporation").Closely("Y"),
       "MI",
       {". Company must file Michigan `single business tax' return\\103", ". The Corporation is a taxable entity\\231",
        ". Tax return is Form 1120\\246\\231", ". Estimated Tax payments required (quarterly)\\246\\231", ss4},
       {". File MICHIGAN corporate income tax return\\231", ". Include business income on MICHIGAN individual return"}},
      {"S corporation in Michigan",
       Firm().Entity("S Corporation"),
       "MI",
       {". Include business income on MICHIGAN individual return",
        ". Company must file Michigan `single business tax' return\\103",
        ". Be sure to file your S corp. election (Form 2553) on time\\234",
        ". No Estimated Tax payments required by the business\\246\\231"},
       {". File California S corporation election on FTB Form 3560"}},
      {"S corporation in Florida",
       Firm().Entity("S Corporation").Started(),
       "FL",
       {". File FLORIDA corporate income tax return\\231", ". The S Corporation is not usually a taxable entity\\234",
        ". Tax return is Form 1120S\\246\\231"},
       {". FLORIDA has no individual income tax", ". Be sure to file your S corp. election (Form 2553) on time\\234"}},
      {"sole proprietor in Alaska",
       Firm(),
       "AK",
       {". ALASKA has no individual income tax"},
       {". Include business income on ALASKA individual return"}},
      {"sole proprietor in Ohio", Firm(), "OH", {". Include business income on OHIO individual return"}, {ss4}},
      {"partnership in Tennessee",
       Firm().Entity("Partnership"),
       "TN",
       {". No TENNESSEE tax on personal income, generally\\246", ss4,
        ". Tax return is Form 1065 (partners use Sch. E, Form 1040)\\246\\231",
        ". The Partnership is not usually a taxable entity\\111"},
       {". Include business income on TENNESSEE individual return"}},
      {"new California employer",
       Firm().Employees(3),
       "CA",
       {ss4, de1, ". Calif. tax return is Form 540 (CA individual tax return)\\246\\231",
        ". Pay CALIFORNIA state unemployment tax\\260\\261",
        ". Pay over California personal income tax and State\\247\\230",
        "  Disability Insurance (SDI) withheld from wages\\230"},
       {". Include business income on CALIFORNIA individual return",
        ". File CALIFORNIA corporate income tax return\\231"}},
      {"existing California employer", Firm().Employees(3).Started(), "CA", {}, {ss4, de1}},
      {"new California firm alone",
       Firm().Entity("Partnership"),
       "CA",
       {ss4, ". Calif. tax return is Form 565\\246\\231"},
       {de1, ". File and give copy of W-2 to each employee at the end of\\247"}},
      {"new California limited partnership",
       Firm().Entity("Limited Partnership"),
       "CA",
       {". But California LIMITED partnership pays min. franchise tax\\112",
        ". The Limited Partnership is not usually a taxable entity\\111"},
       {}},
      {"new California S corporation",
       Firm().Entity("S Corporation"),
       "CA",
       {". Be sure to file your S corp. election (Form 2553) on time\\234",
        ". File California S corporation election on FTB Form 3560", ". Calif. tax return is Form 100S\\246\\231"},
       {}},
      {"California C corporation",
       Firm().Entity("Corporation").Closely("Y"),
       "CA",
       {". Calif. tax return is Form 100\\246\\231"},
       {". File CALIFORNIA corporate income tax return\\231"}},
      {"existing employer in Ohio",
       Firm().Employees(5).Started(),
       "OH",
       {". File quarterly Form 941 federal payroll tax returns and\\247",
        "  deposit withheld employee income and FICA taxes",
        ". File federal unemployment tax (FUTA) returns (Form 940)\\260\\261", "  and deposit FUTA taxes",
        ". Pay OHIO state unemployment tax\\260\\261",
        ". File and give copy of W-2 to each employee at the end of\\247", "  each calendar year"},
       {ss4, ". Pay over California personal income tax and State\\247\\230"}},
      {"District of Columbia",
       Firm().Entity("Corporation").Closely("Y").Employees(2),
       "DC",
       {"FEDERAL AND D.C. INCOME & PAYROLL TAX REQUIREMENTS:", ". File D.C. corporate income tax return\\231",
        ". Pay D.C. state unemployment tax\\260\\261"},
       {}},
      {"Vermont", Firm(), "VT", {". Withhold Vermont Land Gains Tax on any land purchase\\270"}, {}},
  });
  // Continuations stand right under their items.
  EXPECT_TRUE(InARow(ChecklistFor(Firm().Entity("Partnership"), "TN"),
                     {I + ". No TENNESSEE tax on personal income, generally\\246",
                      I + "  --Only on certain types of investment income"}));
  EXPECT_TRUE(InARow(ChecklistFor(Firm().Entity("Corporation"), "SD"),
                     {I + ". SOUTH DAKOTA has no personal or corporate income tax",
                      I + "  (except on certain financial institutions such as banks)"}));
}

TEST(ChecklistRules, FirmWithoutEmployeesOrPlans) {
  std::vector<std::string> lines = ChecklistFor(Firm(), "TX");
  const std::string none = I + "(Not applicable--no employees)";
  auto at =
      std::find(lines.begin(), lines.end(), I + ". Give 1099-MISC to independent contractors & file with IRS\\259");
  ASSERT_NE(at, lines.end());
  std::vector<std::string> sections(at + 5, at + 23);
  EXPECT_EQ(sections,
            (std::vector<std::string>{"", I + "FEDERAL IMMIGRATION, WAGE/HOUR & CHILD LABOR LAWS:", none, "",
                                      I + "TEXAS WORKER COMPENSATION LAW:", none, "",
                                      I + "OSHA (JOB SAFETY & HEALTH) REQUIREMENTS:", none, "",
                                      I + "FAIR EMPLOYMENT (ANTI-DISCRIMINATION) LAWS:", none, "",
                                      I + "ERISA COMPLIANCE:  PENSION, PROFIT SHARING, & WELFARE PLANS",
                                      none + " (and no pension plans)", "", "", I + "LICENSING REQUIREMENTS:"}));
}

TEST(ChecklistRules, BenefitPlanSection) {
  const std::string heading = I + "ERISA COMPLIANCE:  PENSION, PROFIT SHARING, & WELFARE PLANS";
  const std::string pension = I + I + Chr(16) + " PENSION AND PROFIT SHARING PLANS:";
  const std::string form5500 = I + ". File appropriate Form 5500 series Annual Report w/IRS\\252";
  const std::vector<std::string> welfareTail = {I + " -- File Summary Plan Description with Dept. of Labor\\252",
                                                I + " -- File Form 5500 Annual Report for welfare plan (w/IRS)\\252",
                                                I + " -- Provide Summary Annual Report to employees\\252",
                                                I + " -- Give Sum. Mater. Mods. to emps., file w/ Dept. of Labor\\252"};
  auto section = [&](const FirmProfile& firm) {
    std::vector<std::string> lines = ChecklistFor(firm, "OH");
    auto from = std::find(lines.begin(), lines.end(), heading);
    auto to = std::find(from, lines.end(), I + "LICENSING REQUIREMENTS:");
    return std::vector<std::string>(from + 1, to);
  };
  EXPECT_EQ(section(Firm().Pension()), (std::vector<std::string>{pension, form5500, "", ""}));

  std::vector<std::string> noPlan = {pension + "  (None)", "", I + I + Chr(16) + " EMPLOYEE WELFARE PLANS:",
                                     I + ". Provide Summary Plan Description to employees\\252",
                                     I + ". For `funded' welfare plans:\\252"};
  noPlan.insert(noPlan.end(), welfareTail.begin(), welfareTail.end());
  noPlan.push_back("");
  EXPECT_EQ(section(Firm().Employees(1)), noPlan);

  std::vector<std::string> large = {pension,
                                    form5500,
                                    I + ". Sum. Plan Desc. & Sum. Ann. Rep. to emp. & Dept. of Labor\\252",
                                    I + ". Give Sum. of Mater. Mods. to employees, file w/ D. of L.\\252",
                                    I + I + Chr(16) + " EMPLOYEE WELFARE PLANS:",
                                    I + ". Provide Summary Plan Description to employees\\252",
                                    I + ". For `funded' welfare plans, or if over 99 participants:\\252"};
  large.insert(large.end(), welfareTail.begin(), welfareTail.end());
  large.push_back("");
  EXPECT_EQ(section(Firm().Employees(100).Pension()), large);
  EXPECT_EQ(section(Firm().Employees(99).Pension())[6], I + ". For `funded' welfare plans:\\252");
}

TEST(ChecklistRules, WorkersCompensation) {
  struct {
    const char* state;
    int employees;
    const char* line;
  } cases[] = {
      {"GA", 2, ". Workers' Comp. insurance is not required (Under 3 emp.)\\239"},
      {"GA", 3, ". Workers' Comp. insurance is required \\239"},
      {"RI", 3, ". Workers' Comp. insurance is not required (Under 4 emp.)\\239"},
      {"RI", 4, ". Workers' Comp. insurance is required \\239"},
      {"MO", 4, ". Workers' Comp. insurance is not required (Under 5 emp.)\\239"},
      {"MS", 5, ". Workers' Comp. insurance is required \\239"},
      {"WY", 1, ". Workers' Comp. insurance is required (for many employers)\\239"},
      {"TX", 40, ". Workers' Comp. insurance is not required \\239"},
      {"OH", 1, ". Workers' Comp. insurance is required \\239"},
  };
  for (const auto& c : cases) {
    // The blank after "required" is part of the text: compare as formatted.
    std::vector<std::string> lines = test::FormattedChecklistFor(Firm().Employees(c.employees), c.state);
    std::string heading = Fit(I + test::StateNamed(c.state) + " WORKER COMPENSATION LAW:", 71);
    auto at = std::find(lines.begin(), lines.end(), heading);
    ASSERT_LT(at + 2, lines.end()) << c.state;
    std::string line = c.line;
    std::size_t slash = line.find('\\');
    EXPECT_EQ(at[1], Fit(I + line.substr(0, slash), 71) + line.substr(slash)) << c.state << " " << c.employees;
    EXPECT_EQ(at[2], Repeat(' ', 71)) << c.state << ": the only line";
  }
  EXPECT_EQ(After(ChecklistFor(Firm().Employees(1), "CA"), I + "CALIFORNIA WORKER COMPENSATION LAW:").back(),
            I + ". In California, notify employees of Workers' Comp. benefits\\239");
}

TEST(ChecklistRules, FairEmploymentThresholds) {
  struct {
    int employees;
    std::vector<std::string> first4;
    bool eeo1;
    const char* equalPay;
  } cases[] = {
      {1,
       {". Discrimination based on age (40+) -- Exempt, under 20 emp.\\248",
        ". Post notice re age discrimination?  Exempt, under 20 emp.\\248",
        ". Discrimination based on race, etc. -- Exempt, under 15 emp.\\248",
        ". Post notice re racial, etc. discrim.? Exempt, under 15 emp.\\248"},
       false,
       "NO (Under 2 emp.)"},
      {14,
       {". Discrimination based on age (40+) -- Exempt, under 20 emp.\\248",
        ". Post notice re age discrimination?  Exempt, under 20 emp.\\248",
        ". Discrimination based on race, etc. -- Exempt, under 15 emp.\\248",
        ". Post notice re racial, etc. discrim.? Exempt, under 15 emp.\\248"},
       false,
       "YES"},
      {15,
       {". Discrimination based on age (40+) -- Exempt, under 20 emp.\\248",
        ". Post notice re age discrimination?  Exempt, under 20 emp.\\248",
        ". Discrimination based on race, etc. -- Prohibited\\248", ". Post notice re racial, etc. discrim.?  YES\\248"},
       false,
       "YES"},
      {20,
       {". Discrimination based on age (40+) -- Prohibited\\248", ". Post notice re age discrimination?  YES\\248",
        ". Discrimination based on race, etc. -- Prohibited\\248", ". Post notice re racial, etc. discrim.?  YES\\248"},
       false,
       "YES"},
      {99, {}, false, "YES"},
      {100, {}, true, "YES"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> section =
        After(ChecklistFor(Firm().Employees(c.employees), "OH"), I + "FAIR EMPLOYMENT (ANTI-DISCRIMINATION) LAWS:");
    for (std::size_t i = 0; i < c.first4.size(); ++i) EXPECT_EQ(section[i], I + c.first4[i]) << c.employees;
    EXPECT_EQ(HasLine(section, I + ". File Form EEO-1 with Equal Emp. Opportunity Commission\\248"), c.eeo1)
        << c.employees;
    EXPECT_EQ(section[c.eeo1 ? 5 : 4], I + ". Subject to Equal Pay Act (sex discrim.)?  " + c.equalPay + "\\248")
        << c.employees;
    EXPECT_EQ(section.back(), I + ". Discrimination by federal contractors barred--post notice\\248") << c.employees;
  }
}

TEST(ChecklistRules, WagesSafetyAndStateEmploymentLaws) {
  const std::string exempt = ". Exempt from most recordkeeping, since under 11 employees\\249";
  const std::string form101 = ". Maintain Form 101 Supplementary Record of injuries, etc.\\249";
  Check({
      {"Hawaii",
       Firm().Employees(10),
       "HI",
       {". Comply with HAWAII minimum wage ($3.85 per hour)\\251", exempt,
        ". HAWAII forbids using lie detector tests for hiring\\253"},
       {form101}},
      {"California",
       Firm().Employees(11),
       "CA",
       {". Comply with CALIFORNIA minimum wage ($4.25 per hour)\\251", form101,
        ". Comply with CAL/OSHA recordkeeping requirements\\249", ". Calif. discrimination laws apply?  YES\\248"},
       {exempt}},
      {"small California employer",
       Firm().Employees(4),
       "CA",
       {". Calif. discrimination laws apply?  NO. (Under 5 employees)\\248"},
       {}},
      {"District of Columbia",
       Firm().Employees(1),
       "DC",
       {". The D.C. minimum wage differs from the federal\\251"},
       {}},
      {"Iowa",
       Firm().Employees(1),
       "IA",
       {". The IOWA minimum wage differs from the federal\\251",
        ". Comply with federal minimum wage law ($3.35 per hour)\\251"},
       {}},
      {"Wisconsin",
       Firm().Employees(1),
       "WS",
       {". The WISCONSIN minimum wage differs from the federal\\251",
        ". WISCONSIN forbids using lie detector tests for hiring\\253"},
       {}},
      {"Ohio",
       Firm().Employees(1),
       "OH",
       {". Immigration Law: Complete INS Form I-9 for each new hire\\255",
        ". Comply with federal minimum wage law ($3.35 per hour)\\251",
        ". Comply with overtime pay rules for over 40 hrs. a week\\251",
        ". Comply with Child Labor laws (if hiring children under 18)\\226"},
       {". The OHIO minimum wage differs from the federal\\251",
        ". OHIO forbids using lie detector tests for hiring\\253",
        ". Comply with CAL/OSHA recordkeeping requirements\\249"}},
  });
}

// The lie-detector line of each state whose law stood in January 1990: the
// one line where it sums the law up, the state's own wording where the law
// bans less (New York, Nebraska) or sets limits rather than a ban (Utah).
// Nevada's law is not in it (its date is not known to us), nor are the
// states without one.
TEST(ChecklistRules, LieDetectorLinePerState) {
  const std::string forbids = " forbids using lie detector tests for hiring\\253";
  struct StateCase {
    const char* code;
    std::vector<std::string> lines;
  };
  const StateCase cases[] = {
      {"AK", {". ALASKA" + forbids}},
      {"ME", {". MAINE" + forbids}},
      {"CA", {". CALIFORNIA" + forbids}},
      {"MA", {". MASSACHUSETTS" + forbids}},
      {"WS", {". WISCONSIN" + forbids}},
      {"NY", {". NEW YORK forbids voice stress lie detectors for jobs\\253"}},
      {"NB",
       {". NEBRASKA forbids requiring lie detector tests for jobs\\253",
        "  (asking for a voluntary test is allowed on conditions)"}},
      {"UT", {". UTAH sets limits of its own on lie detector tests at work\\253"}},
      {"NV", {}},
      {"TX", {}},
      {"OH", {}},
  };
  for (const StateCase& c : cases) {
    std::vector<std::string> section =
        After(ChecklistFor(Firm().Employees(1), c.code), I + "FAIR EMPLOYMENT (ANTI-DISCRIMINATION) LAWS:");
    std::vector<std::string> got;
    for (std::size_t i = 0; i < section.size(); ++i)
      if (section[i].find("\\253") != std::string::npos)
        for (std::size_t k = i; k < section.size() && (k == i || section[k].rfind(I + "  ", 0) == 0); ++k)
          got.push_back(section[k].substr(I.size()));
    EXPECT_EQ(got, c.lines) << c.code;
  }
}

TEST(ChecklistRules, LicensingStateAndLocal) {
  Check({
      {"Hawaii with inventory",
       Firm().Inventory(),
       "HI",
       {". Register with HAWAII for general excise tax\\265\\264"},
       {}},
      {"Iowa",
       Firm(),
       "IA",
       {". Personal property is generally not taxable in IOWA\\266",
        "  (but manufacturing machinery is taxed as real property)"},
       {}},
      {"Hawaii without",
       Firm(),
       "HI",
       {". Register with HAWAII for general excise tax\\265\\264",
        ". Personal property is generally not taxable in HAWAII\\266",
        ". Intangible property is not subject to tax in HAWAII\\266"},
       {}},
      {"New Mexico without", Firm(), "NM", {". Register with NEW MEXICO for gross receipts tax\\265\\264"}, {}},
      {"Ohio without",
       Firm(),
       "OH",
       {". Personal property is generally taxable in OHIO\\266"},
       {". Register with OHIO for sales and use tax\\265\\264"}},
      {"Ohio with inventory",
       Firm().Inventory(),
       "OH",
       {". Register with OHIO for sales and use tax\\265\\264",
        ". Business inventories are not exempt from property tax\\266"},
       {}},
      {"Oregon with inventory",
       Firm().Inventory(),
       "OR",
       {". OREGON has no sales tax", ". Business inventories are exempt from property tax\\266"},
       {". Register with OREGON for sales and use tax\\265\\264"}},
      {"Michigan",
       Firm().Inventory(),
       "MI",
       {"  (Intangibles are taxable unless used in a business that",
        "   is subject to the Michigan Single Business Tax)"},
       {". Intangible property is not subject to tax in MICHIGAN\\266",
        ". Intangible property is subject to tax in MICHIGAN\\266"}},
      {"Florida", Firm(), "FL", {". Intangible property is subject to tax in FLORIDA\\266"}, {}},
      {"Pennsylvania",
       Firm(),
       "PA",
       {". Personal property is generally not taxable in PENNSYLVANIA\\266"},
       {". Intangible property is subject to tax in PENNSYLVANIA\\266"}},
      {"New York",
       Firm(),
       "NY",
       {". Must pay New York City Commercial Rent & Occupancy Tax\\266",
        "  based on the amount of rent your firm pays in NYC",
        ". Personal property is generally not taxable in NEW YORK\\266"},
       {}},
      {"New Jersey",
       Firm(),
       "NJ",
       {". Personal property is generally not taxable in NEW JERSEY\\266"},
       {". Personal property is generally taxable in NEW JERSEY\\266"}},
      {"New Hampshire",
       Firm(),
       "NH",
       {". Personal property is generally not taxable in NEW HAMPSHIRE\\266"},
       {". Personal property is generally taxable in NEW HAMPSHIRE\\266"}},
      {"Massachusetts",
       Firm(),
       "MA",
       {". Personal property of certain corporations is exempted from\\266", "  property tax in MASSACHUSETTS"},
       {}},
      {"Louisiana", Firm(), "LA", {". Register for local (city or parish) business license\\254"}, {}},
      {"professional",
       Firm().Category(18),
       "OH",
       {". Obtain professional license (M.D., CPA, etc.) from state\\254",
        ". Register for local (city or county) business license\\254",
        ". Apply for all necessary federal and state licenses\\254",
        ". If required, file assumed or fictitious name statement\\207"},
       {}},
      {"new limited partnership",
       Firm().Entity("Limited Partnership"),
       "OH",
       {". File Cert. of Limited Partnership with state/local agencies\\112"},
       {}},
      {"existing limited partnership",
       Firm().Entity("Limited Partnership").Started(),
       "OH",
       {},
       {". File Cert. of Limited Partnership with state/local agencies\\112"}},
  });
  // Continuations follow the property lines whether or not the inventory
  // line was given.
  EXPECT_TRUE(InARow(ChecklistFor(Firm(), "TN"), {I + ". Personal property is generally taxable in TENNESSEE\\266",
                                                  I + "  if business is subject to the business & occupations tax"}));
  EXPECT_TRUE(InARow(ChecklistFor(Firm(), "RI"), {I + ". Personal property is generally taxable in RHODE ISLAND\\266",
                                                  I + "  (However, Rhode Island exempts manufacturing inventories)"}));
  // The state taxes leave Pennsylvania's intangibles alone; its counties do
  // not, and the item says so, as Michigan's lines qualify its tax.
  EXPECT_TRUE(InARow(ChecklistFor(Firm(), "PA"),
                     {I + ". Intangible property is not subject to tax in PENNSYLVANIA\\266",
                      I + "  (But many counties tax residents' stocks and bonds under",
                      I + "   the county personal property tax)"}));
  EXPECT_TRUE(InARow(ChecklistFor(Firm(), "IA"), {I + ". Personal property is generally not taxable in IOWA\\266",
                                                  I + "  (but manufacturing machinery is taxed as real property)"}));
  EXPECT_TRUE(InARow(ChecklistFor(Firm().Inventory(), "RI"),
                     {I + ". Business inventories are not exempt from property tax\\266",
                      I + "  (However, Rhode Island exempts manufacturing inventories)"}));
}

TEST(ChecklistRules, TaxPlanningAndMiscellaneous) {
  const std::string mayElect = ". Taxable year:  You may elect a fiscal year, probably\\169";
  const std::string mayNotElect = ". Taxable year:  You may NOT elect a fiscal year, generally\\169";
  const std::string change = ". Consider changing to fiscal year (if not already done)\\169";
  const std::string cashMay = ". Method of Accounting:  Cash method MAY be permitted\\205\\206";
  const std::string cashNot = ". Method of Accounting:  Cash method NOT permitted\\205\\206";
  const std::string cash = ". Method of Accounting:  Cash method permitted\\205\\206";
  const std::string pscAllowed = "---Allowed for certain personal service corporations\\233";
  const std::string partners = "---But not if partners are C corporations, usually\\205\\231";
  const std::string unicap = ". Subject to Uniform Capitalization Rules for inventory\\204";
  const std::string noUnicap = ". Not subject to Uniform Capitalization Rules for inventory\\204";
  const std::string stock = ". Comply with securities laws before issuing stock\\168";
  const std::string investors = ". Comply with securities laws before bringing in investors\\168";
  const std::string jobs = ". May be able to earn jobs tax credit on some employees hired\\250";
  const std::string dividends = ". Your corporation can benefit from the dividends received\\245";
  Firm corporation = Firm().Entity("Corporation").SeveralOwners();
  Check({
      {"personal service corporation, large",
       Firm(corporation).Category(20).Gross("Over $10 Mil."),
       "OH",
       {cashMay, pscAllowed},
       {cash, cashNot, mayElect, mayNotElect}},
      {"personal service corporation, small", Firm(corporation).Category(20), "OH", {cash}, {pscAllowed, cashMay}},
      {"personal service corporation with inventory",
       Firm(corporation).Category(20).Inventory(),
       "OH",
       {cashNot, ". If using LIFO inventory, will incur tax if S Corp. elected\\234"},
       {pscAllowed}},
      {"large trading corporation", Firm(corporation).Gross("Over  $5 Mil."), "OH", {cashNot, mayElect}, {change}},
      {"partnership", Firm().Entity("Partnership").Category(20), "OH", {cash, partners, mayNotElect}, {pscAllowed}},
      {"existing C corporation, category 11", Firm(corporation).Category(11).Started(), "OH", {mayElect, change}, {}},
      {"C corporation, category 12", Firm(corporation).Category(12), "OH", {}, {mayElect, mayNotElect}},
      {"professional corporation", Firm(corporation).Category(18), "OH", {mayNotElect}, {mayElect}},
      {"S corporation", Firm().Entity("S Corporation").Category(3), "OH", {mayNotElect}, {mayElect}},
      {"sole proprietorship", Firm().Category(3), "OH", {cash}, {mayElect, mayNotElect, partners}},
      {"small reseller", Firm().Category(2).Inventory().Gross("Over  $5 Mil."), "OH", {noUnicap}, {unicap}},
      {"large reseller", Firm().Category(2).Inventory().Gross("Over $10 Mil."), "OH", {unicap}, {noUnicap}},
      {"small manufacturer",
       Firm().Category(3).Inventory(),
       "OH",
       {unicap},
       {noUnicap, ". If using LIFO inventory, will incur tax if S Corp. elected\\234"}},
      {"small contractor",
       Firm().Category(5),
       "OH",
       {". May be able to use completed contract accounting method\\204"},
       {unicap, noUnicap}},
      {"large contractor",
       Firm().Category(5).Gross("Over $10 Mil."),
       "OH",
       {". Use of completed contract accounting severely restricted\\204"},
       {}},
      {"exporter",
       Firm().Exporter(),
       "OH",
       {". Consider a Foreign Sales Corp. to shelter export profits\\236\\237\\238\\202",
        ". If your export sales are significant, you may be entitled\\143",
        "  to a rebate of customs duties on re-exported items"},
       {}},
      {"franchise",
       Firm().Franchise("Y").Employees(2),
       "OH",
       {". May be able to amortize cost of acquiring your franchise\\217\\218", jobs},
       {}},
      {"one employee",
       Firm().Employees(1),
       "OH",
       {". Your firm may be subject to federal or state excise taxes\\263\\264"},
       {jobs, ". May be able to amortize cost of acquiring your franchise\\217\\218",
        ". If your export sales are significant, you may be entitled\\143"}},
      {"closely held service corporation",
       Firm(corporation).Closely("Y").Category(20),
       "OH",
       {". Corp. may be `Pers. Service Corp.' subject to flat 34% tax\\233",
        ". Corp. may not be able to deduct `passive activity losses'\\109", dividends,
        "  deduction on investments it makes in corporate stocks"},
       {". Corp. may not offset portfolio income with `passive losses'\\232"}},
      {"closely held publisher",
       Firm(corporation).Closely("Y").Category(7),
       "OH",
       {". Corp. may not offset portfolio income with `passive losses'\\232",
        ". Your corp.'s royalties may be hit by Pers. Hold. Co. tax\\116", dividends},
       {". Corp. may be `Pers. Service Corp.' subject to flat 34% tax\\233"}},
      {"widely held corporation",
       Firm(corporation).Category(7),
       "OH",
       {stock},
       {dividends, ". Your corp.'s royalties may be hit by Pers. Hold. Co. tax\\116"}},
      {"mail order",
       Firm().Category(4),
       "OH",
       {". Mail order firms--Comply with FTC Rule 435.1 re mail order\\100"},
       {}},
      {"lender", Firm().Category(16), "OH", {". If lending, comply with Truth-in-Lending, usury laws\\101"}, {}},
      {"Hawaii employer",
       Firm().Employees(1),
       "HI",
       {". As a HAWAII employer, obtain TDI coverage for employees\\240",
        ". Also, you MUST provide Prepaid Health Insurance in Hawaii\\241"},
       {}},
      {"Hawaii alone", Firm(), "HI", {}, {". As a HAWAII employer, obtain TDI coverage for employees\\240"}},
      {"new limited partnership", Firm().Entity("Limited Partnership"), "OH", {investors}, {stock}},
      {"new general partnership", Firm().Entity("Partnership"), "OH", {}, {investors, stock}},
      {"existing corporation", Firm(corporation).Started(), "OH", {}, {stock}},
      {"sole owner's corporation", Firm().Entity("Corporation").Closely("Y"), "OH", {}, {stock}},
  });
}

}  // namespace
}  // namespace tw
