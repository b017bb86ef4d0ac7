// The built-in data list: the disclaimer box (items 1 to 9), then the
// topic index (items 10 onward).
#include <vector>
#include <string>

#include "platform/Basic.h"
#include "ui/Ui.h"

namespace tw {

namespace {

// The longest names, such as "DISCHARGE OR FIRING EMPLOYEE", fill this field exactly, so a
// reference list starts at column 29 whatever the length of its name. A new name has to fit within
// it too.
constexpr std::size_t kNameField = 28;

// One index line before formatting. Both members point at string literals, which lets the whole
// table be a compile-time constant; EntryLine turns each entry into display text.
struct IndexEntry {
  // Three leading dots mark a sub-entry. They are plain text to this code, so a sub-entry belongs
  // to its heading only by its place in the table.
  const char* name;
  // Each reference is one backslash (doubled in the source) and three digits, and OpenTopic walks
  // the list four characters at a time, loading the files in that order. "\\208\\209\\207" loads
  // F208.QDX, F209.QDX and F207.QDX. A first digit of 2 selects TextDrive, and other digits select
  // ProgramDrive. A separator between references would end the walk early.
  const char* references;  // empty for a heading
};

// The index in its order: the scan entries, then the further entries only
// the keyword search sees. Sub-entries follow their heading.
constexpr IndexEntry kIndex[] = {
    {"ACCRUAL BASIS ACCOUNTING", "\\206"},  // TextLines line 13
    {"ACCUMULATED EARNINGS TAX", "\\201"},
    {"ACCOUNTING", ""},
    {"...Internal controls", "\\203"},
    {"...Tax accounting methods", "\\204\\205\\206"},
    {"ALLOCATING PURCHASE PRICE", "\\219"},
    {"ALTERNATIVE MINIMUM TAX", "\\102"},
    {"ASSUMED NAME", "\\207"},
    {"BORROWING -- SOURCES", "\\211"},
    {"BUSINESS BUYER'S CHECKLIST", "\\257"},
    {"BUSINESS NAME", "\\208\\209\\207"},
    {"BUYING A BUSINESS", "\\215\\216"},
    {"CASH BASIS ACCOUNTING", "\\205"},
    {"CASH FLOW--MAXIMIZING", "\\225"},
    {"CHILD LABOR LAWS", "\\226"},
    {"CORPORATIONS", ""},
    {"...C corporations", "\\231\\232\\233\\103"},
    {"...Closely held corporations", "\\232"},
    {"...Domestic Int'l Sales Corp", "\\237\\202"},
    {"...Foreign Sales Corps.", "\\238\\202"},
    {"...Personal service corps.", "\\233"},
    {"...S corporations", "\\234"},
    {"...Thin corporations", "\\106"},
    {"COVENANT NOT TO COMPETE", "\\219"},
    {"CUSTOMS REBATES --EXPORTERS", "\\143"},
    {"DISABILITY INSURANCE", "\\240\\230"},
    {"DISC CORPORATIONS", "\\237\\202"},
    {"DISCRIMINATION LAWS", "\\248"},
    {"DIVIDENDS RECEIVED DEDUCTION", "\\245"},
    {"EMPLOYEES", ""},
    {"...Child labor laws", "\\226"},
    {"...Employment (payroll) tax", "\\247\\230\\258\\260"},
    {"...Fair employment laws", "\\248"},
    {"...Immigration--hiring rules", "\\255"},
    {"...Independent contractors", "\\259"},
    {"...Mass layoff notification", "\\108"},
    {"...Other state labor laws", "\\253"},
    {"...Safety and health laws", "\\249"},
    {"...Tax credit for hiring", "\\250"},
    {"...Wage and hour regulations", "\\251"},
    {"...Withholding taxes", "\\247\\230\\258"},
    {"...Workers' compensation law", "\\239"},
    {"EMPLOYMENT (PAYROLL) TAXES", "\\247\\230\\258\\260"},
    {"ERISA--PENSION PLAN LAWS", "\\252"},
    {"ESTIMATED INCOME TAXES", "\\246"},
    {"EXCISE TAXES", "\\263\\264"},
    {"EXPORT SALES--TAX INCENTIVES", "\\236\\237\\238\\202\\143"},
    {"FAIR EMPLOYMENT PRACTICES", "\\248"},
    {"FICA TAX (SOCIAL SECURITY)", "\\258"},
    {"FICTITIOUS BUSINESS NAME", "\\207"},
    {"FINANCING  -- SOURCES", "\\211"},
    {"FINDING A BUSINESS TO BUY", "\\215"},
    {"FISCAL YEAR -- TAX PLANNING", "\\169"},
    {"FOREIGN SALES CORPORATIONS", "\\238\\202"},
    {"FOREIGN BUYERS - REAL ESTATE", "\\270"},
    {"FRANCHISES", "\\217\\218"},
    {"FRINGE BENEFITS", "\\244\\241\\240\\242"},
    {"FUTA TAX--FEDERAL UNEMP. TAX", "\\260\\261"},
    {"GROUP TERM LIFE INSURANCE", "\\242"},
    {"HEALTH AND SAFETY REGULATION", "\\249"},
    {"HOME OFFICE DEDUCTIONS", "\\210"},
    {"HIRING EMPLOYEES", "\\250\\248\\255"},
    {"IMMIGRATION LAW--EMPLOYERS", "\\255"},
    {"INCOME TAXES ON BUSINESS", "\\246\\231\\103"},
    {"INDEPENDENT CONTRACTORS", "\\259"},
    {"INFORMATION RETURNS", "\\267"},
    {"INSURANCE", "\\241\\240\\230\\242\\239"},
    {"INTERNAL FINANCIAL CONTROLS", "\\203"},
    {"INVENTORIES--TAX ACCOUNTING", "\\204"},
    {"ISSUING STOCK OR SECURITIES", "\\168"},
    {"LEASES", "\\256"},
    {"LEGAL ENTITY--SELECTION OF", ""},
    {"...Capital-intensive firms", "\\114"},
    {"...Corporations", "\\135\\231\\234"},
    {"...Limited partnerships", "\\112"},
    {"...Partnerships", "\\111"},
    {"...Professional corporations", "\\113"},
    {"...Real estate rental firms", "\\115"},
    {"...S corporations", "\\234"},
    {"...Software firms, authors", "\\116"},
    {"...Sole proprietorships", "\\110"},
    {"...Summary comparison", "\\117"},
    {"LICENSES", "\\254"},
    {"LIFE INSURANCE--GROUP TERM", "\\242"},
    {"LIMITED PARTNERSHIPS", "\\112"},
    {"LOANS -- SOURCES OF", "\\211"},
    {"MAIL ORDER SALES", "\\100"},
    {"MEDICAL INSURANCE", "\\241"},
    {"MEDICAL REIMBURSEMENT PLANS", "\\241"},
    {"MINIMUM WAGE LAW", "\\251"},
    {"NAME OF BUSINESS", "\\208\\209\\207"},
    {"NEGOTIATIONS-BUYING BUSINESS", "\\219"},
    {"NON-COMPETE AGREEMENT", "\\219"},
    {"OCCUPATIONAL SAFETY & HEALTH", "\\249"},
    {"OFFICE IN THE HOME DEDUCTION", "\\210"},
    {"OSHA", "\\249"},
    {"OVERTIME PAY", "\\251"},
    {"PARTNERSHIPS", "\\111\\112"},
    {"PASSIVE ACTIVITY LOSSES", "\\109"},
    {"PENSION PLANS", "\\252"},
    {"PERSONAL HOLDING COMPANY TAX", "\\104"},
    {"PERSONAL PROPERTY TAX", "\\266"},
    {"PERSONAL SERVICE CORPORATION", "\\233"},
    {"PLANT CLOSING, LAYOFF NOTICE", "\\108"},
    {"PROFESSIONAL SERVICE FIRMS", "\\113"},
    {"PROPERTY TAX", "\\266"},
    {"PROTECTING TRADEMARKS", "\\209"},
    {"PURCHASE PRICE--ALLOCATION", "\\219"},
    {"REAL ESTATE TAXES", "\\266\\270"},
    {"RETIREMENT PLANS", "\\252"},
    {"S CORPORATIONS", "\\234"},
    {"SBA LOANS AND GUARANTEES", "\\211"},
    {"SALES AND USE TAXES", "\\265\\264"},
    {"SECTION 89 REGULATIONS", "\\244\\241\\240\\242"},
    {"SECURITIES AND BLUE-SKY LAWS", "\\168"},
    {"SELF-EMPLOYMENT TAX", "\\262"},
    {"SMALL BUSINESS ADMIN.", "\\211"},
    {"SOCIAL SECURITY TAXES", "\\258\\262"},
    {"SOLE PROPRIETORSHIPS", "\\110"},
    {"SUBCHAPTER S CORPORATIONS", "\\234"},
    {"TARGETED JOBS TAX CREDIT", "\\250"},
    {"TAX ACCOUNTING METHODS", "\\204\\205\\206"},
    {"TAX CREDITS", "\\250"},
    {"TAX CLEARANCES--BUYOUTS", "\\220"},
    {"TAX INFORMATION RETURNS", "\\267"},
    {"TAX YEAR", "\\169"},
    {"TELEPHONE HOTLINE ASSISTANCE", "\\107"},
    {"THIN CAPITALIZATION", "\\106"},
    {"TRADE NAMES", "\\208\\207"},
    {"TRADEMARKS", "\\209"},
    {"TRUTH-IN-LENDING LAW", "\\101"},
    {"UNEMPLOYMENT TAX", "\\260\\261"},
    {"UNREASONABLE COMPENSATION", "\\105"},
    {"USURY LAW", "\\101"},
    {"VENTURE CAPITAL FINANCING", "\\211"},
    {"WELFARE PLANS -- ERISA RULES", "\\252"},
    {"WITHHOLDING TAXES", "\\247\\230\\270"},
    {"WORKERS COMPENSATION", "\\239"},
    // Lines 151 on: seen by the keyword search only.
    {"1099 FORMS", "\\267"},
    {"C CORPORATIONS", "\\231\\232\\233"},
    {"DISCHARGE OR FIRING EMPLOYEE", "\\261\\253\\108"},
    {"DOMESTIC INT'L SALES CORPS", "\\237\\202"},
    {"F.I.C.A. TAX", "\\258"},
    {"F.U.T.A. TAX", "\\260\\261"},
    {"GENERAL EXCISE TAX (HAWAII)", "\\264"},
    {"GROSS RECEIPTS TAX (NEW MEX)", "\\265"},
    {"ILLEGAL ALIENS -- HIRING", "\\255"},
    {"INCORPORATION", "\\135\\231\\234"},
    {"LAND GAINS TAX (VERMONT)", "\\270"},
    {"LOAN INTEREST RATES--LIMITS", "\\101"},
    {"SIGNING A LEASE -- CHECKLIST", "\\256"},
    {"PREPAID HEALTH CARE (HAWAII)", "\\241"},
    {"S.D.I. (CALIF. DISABILITY)", "\\230"},
    {"SDI INSURANCE (CALIFORNIA)", "\\230"},
    {"SINGLE BUSINESS TAX-MICHIGAN", "\\103"},
    {"SMALL BUSINESS CORPORATIONS", "\\234"},
    {"TARGETED JOBS CREDIT", "\\250"},
    {"TAXABLE YEAR END", "\\169"},
    {"TDI INSURANCE (HAWAII)", "\\240"},
    {"UNIFORM CAPITALIZATION RULES", "\\204"},
    {"WAGES, HOURS, PAYDAYS", "\\251\\253"},
    {"WORKMEN'S COMPENSATION", "\\239"},
};

// The name field padded to 28, then the reference list; a heading keeps
// one blank where the list would start.
std::string EntryLine(const IndexEntry& e) {
  std::string refs = e.references;
  // "OSHA" gets 24 blanks and then its list, while the heading "ACCOUNTING" gets 18 blanks and the
  // extra one, 29 characters in total. With no backslash in the line, OpenTopic would find no
  // topic to load for a heading.
  return Fit(e.name, kNameField) + (refs.empty() ? std::string(" ") : refs);
}

// The text must be exactly 55 characters, the number of line characters in the top and bottom
// borders, or the right edge goes out of line. The last sentence of the disclaimer has 10
// characters and is therefore padded with 45 blanks. The viewer's PaintBox looks for this same
// edge character, 179, to find where the box begins.
std::string BoxLine(const std::string& text) { return Chr(179) + text + Chr(179); }

// Gives the complete list that the three access functions below share. Callers get a reference to
// the one stored list, which is const, so reading an item never rebuilds or changes it.
const std::vector<std::string>& Items() {
  // Built on the first call and kept until the program ends; later calls skip the lambda.
  static const std::vector<std::string> items = [] {
    // The order is fixed by number: FinishText reads items 1 to 9 as the disclaimer box, so a line
    // added to or taken from the box means changing its loop too. The title and the rule below it
    // are items 10 and 11.
    std::vector<std::string> list = {
        Chr(218) + Repeat(196, 55) + Chr(191),
        BoxLine("THE PRECEDING INFORMATION WAS OBTAINED FROM SOURCES BE-"),
        BoxLine("LIEVED TO BE ACCURATE, BUT IS PROVIDED  WITH THE UNDER-"),
        BoxLine("STANDING THAT THE PUBLISHER IS NOT ENGAGED IN RENDERING"),
        BoxLine("LEGAL, ACCOUNTING,  OR OTHER PROFESSIONAL SERVICES.  IF"),
        BoxLine("LEGAL ADVICE  OR OTHER  EXPERT ASSISTANCE IS  REQUIRED,"),
        BoxLine("THE SERVICES OF A  COMPETENT PROFESSIONAL PERSON SHOULD"),
        BoxLine("BE SOUGHT." + Repeat(' ', 45)),
        Chr(192) + Repeat(196, 55) + Chr(217),
        "        TOPIC INDEX          ",
        std::string(29, '='),
    };
    // Entries follow in table order, the first one as item 12. Moving an entry in kIndex therefore
    // changes the item numbers of those it passes.
    for (const IndexEntry& e : kIndex) list.push_back(EntryLine(e));
    return list;
  }();
  return items;
}

}  // namespace

// Items are numbered from 1, so this count is also the number of the last item.
int DataListSize() { return static_cast<int>(Items().size()); }

// The position is stored unchecked, as ReadDataItem does the range test. It is kept in Program, so
// any two readers of the list share it, and each should set its own start before reading.
void SetDataListPosition(Program& p, int item) { p.DataListPosition = item; }

// Reads the list in sequence: after SetDataListPosition(p, 1), nine calls return the disclaimer
// box and leave the position at 10, the index title.
std::string ReadDataItem(Program& p) {
  // The position moves on even when the item turns out to be outside the list, so repeated reads
  // past the end keep counting up.
  int item = p.DataListPosition++;
  // An empty string means there is no such item. No stored item is empty, since even a heading
  // line is padded, so a caller can take it as the end of the list.
  if (item < 1 || item > DataListSize()) return "";
  // Item numbers start at 1 and the vector at 0, so item 12, the first index entry, is element 11.
  return Items()[static_cast<std::size_t>(item - 1)];
}

}  // namespace tw
