// The five menus and their 45 items (31 characters each).
#include <array>

#include "shell/Shell.h"

namespace tw {

namespace {

const std::array<MenuLayout, 6> kLayouts = {{
    {0, 0, 0, 0},
    {9, 0, 4, 17},
    {10, 9, 12, 10},
    {9, 19, 34, 15},
    {10, 28, 47, 12},
    {7, 38, 65, 14},
}};

const char* const kTitles[6] = {"", "MAIN", "Business Start Up", "Tax Info", "Legal Matters",
                                "Checklists"};

const char* const kItems[kMenuItems + 1] = {
    "",
    "DATA  Enter data about company ",
    "STATE Select state law to apply",
    "INDX  Quick scan of topic index",
    "KEY   Search for key words     ",
    "TAXES Tax Calculations Submenu ",
    "TEST  Entrepreneurs' self-test ",
    "SCRN  Change screen texture    ",
    "CFIG  Change disk configuration",
    "END   END THIS SESSION NOW     ",
    "MONY Money sources for startups",
    "ENTY Selecting the legal entity",
    "PLAN Develop a business plan   ",
    "MARK Marketing feasiblty. study",
    "HIRE Hiring & personnel policy ",
    "BUY  Buy an existing business? ",
    "TRAP Traps in buying a business",
    "FRAN Franchises---pros and cons",
    "NEG  Negotiating the purchase  ",
    "CLOS Closing deal--legal points",
    "INTX Income tax, estimated tax ",
    "WITH Withholding income taxes  ",
    "FICA Social Security (FICA) tax",
    "UNEM Unemployment taxes        ",
    "S/E  Self-Employment tax       ",
    "EXC  Excise taxes              ",
    "SALE State sales and use taxes ",
    "PROP Real & pers. property tax ",
    "INFO Information returns (1099)",
    "LIC  Licensing requirements    ",
    "NAME Business name registration",
    "COMP Workers' Compensation laws",
    "WAGE Wage-hour, child labor law",
    "OSHA Safety & Health regulation",
    "EBP  Employee ben. plans--ERISA",
    "FAIR Fair employment laws      ",
    "IMMI Immigration laws -- hiring",
    "SEC  Securities law/regulations",
    "LEND Truth-in-Lending and usury",
    "LEASE Signing a business lease ",
    "ACQ   Acquire existing business",
    "EVAL  Evaluating a franchise   ",
    "START Startups:  Your checklist",
    "CTRL  Internal finan. controls ",
    "FLOW  Maximizing your cash flow",
    "INDEP Independent contractors? ",
};

}  // namespace

const MenuLayout& LayoutOf(int menu) { return kLayouts[menu >= 1 && menu <= 5 ? menu : 1]; }

void BuildMenuTables(Program& p) {
  for (int i = 1; i <= 5; ++i) p.MenuTitles[i] = kTitles[i];
  for (int i = 1; i <= kMenuItems; ++i) p.MenuItems[i] = kItems[i];
}

}  // namespace tw
