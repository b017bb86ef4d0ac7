// The five menus and their 45 items: one table for the menus, dispatch and
// help.
#include <array>
#include <stdexcept>
#include <string>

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

// Every item: its text (31 characters), what it runs, the topics it opens
// and the help file that holds its entry ("@H" + the item number).
const std::array<MenuEntry, kMenuItems> kEntries = {{
    {"DATA  Enter data about company ", Command::Questionnaire, "", 1},  // 1
    {"STATE Select state law to apply", Command::Questionnaire, "", 1},  // 2
    {"INDX  Quick scan of topic index", Command::TopicIndex, "", 1},  // 3
    {"KEY   Search for key words     ", Command::KeywordSearch, "", 1},  // 4
    {"TAXES Tax Calculations Submenu ", Command::HandOff, "", 1},  // 5
    {"TEST  Entrepreneurs' self-test ", Command::SelfTest, "", 1},  // 6
    {"SCRN  Change screen texture    ", Command::Texture, "", 1},  // 7
    {"CFIG  Change disk configuration", Command::Configuration, "", 1},  // 8
    {"END   END THIS SESSION NOW     ", Command::Exit, "", 1},  // 9
    {"MONY Money sources for startups", Command::Topic, "\\211", 1},  // 10
    {"ENTY Selecting the legal entity", Command::Topic, "\\117", 1},  // 11
    {"PLAN Develop a business plan   ", Command::Worksheet, "", 1},  // 12
    {"MARK Marketing feasiblty. study", Command::Worksheet, "", 1},  // 13
    {"HIRE Hiring & personnel policy ", Command::Worksheet, "", 1},  // 14
    {"BUY  Buy an existing business? ", Command::Topic, "\\215", 2},  // 15
    {"TRAP Traps in buying a business", Command::Topic, "\\216", 2},  // 16
    {"FRAN Franchises---pros and cons", Command::Topic, "\\217\\218", 2},  // 17
    {"NEG  Negotiating the purchase  ", Command::Topic, "\\219", 2},  // 18
    {"CLOS Closing deal--legal points", Command::Topic, "\\220", 2},  // 19
    {"INTX Income tax, estimated tax ", Command::IncomeTaxTopic, "\\246\\231", 2, "\\246\\234"},  // 20
    {"WITH Withholding income taxes  ", Command::Topic, "\\247\\230", 2},  // 21
    {"FICA Social Security (FICA) tax", Command::Topic, "\\258", 2},  // 22
    {"UNEM Unemployment taxes        ", Command::Topic, "\\260\\261", 2},  // 23
    {"S/E  Self-Employment tax       ", Command::Topic, "\\262", 2},  // 24
    {"EXC  Excise taxes              ", Command::Topic, "\\263\\264", 2},  // 25
    {"SALE State sales and use taxes ", Command::Topic, "\\265\\264", 2},  // 26
    {"PROP Real & pers. property tax ", Command::Topic, "\\266\\270", 2},  // 27
    {"INFO Information returns (1099)", Command::Topic, "\\267", 2},  // 28
    {"LIC  Licensing requirements    ", Command::Topic, "\\254", 2},  // 29
    {"NAME Business name registration", Command::Topic, "\\209\\208\\207", 3},  // 30
    {"COMP Workers' Compensation laws", Command::Topic, "\\239", 3},  // 31
    {"WAGE Wage-hour, child labor law", Command::Topic, "\\251\\226\\253", 3},  // 32
    {"OSHA Safety & Health regulation", Command::Topic, "\\249", 3},  // 33
    {"EBP  Employee ben. plans--ERISA", Command::Topic, "\\252", 3},  // 34
    {"FAIR Fair employment laws      ", Command::Topic, "\\248", 3},  // 35
    {"IMMI Immigration laws -- hiring", Command::Topic, "\\255", 3},  // 36
    {"SEC  Securities law/regulations", Command::Topic, "\\168", 3},  // 37
    {"LEND Truth-in-Lending and usury", Command::Topic, "\\101", 3},  // 38
    {"LEASE Signing a business lease ", Command::Topic, "\\256", 3},  // 39
    {"ACQ   Acquire existing business", Command::Topic, "\\257", 3},  // 40
    {"EVAL  Evaluating a franchise   ", Command::Topic, "\\218", 3},  // 41
    {"START Startups:  Your checklist", Command::Checklist, "", 3},  // 42
    {"CTRL  Internal finan. controls ", Command::Topic, "\\203", 3},  // 43
    {"FLOW  Maximizing your cash flow", Command::Topic, "\\225", 3},  // 44
    {"INDEP Independent contractors? ", Command::Topic, "\\259", 3},  // 45
}};

}  // namespace

const MenuEntry& MenuEntryOf(int item) {
  if (item < 1 || item > kMenuItems) throw std::out_of_range("no menu item " + std::to_string(item));
  return kEntries[static_cast<std::size_t>(item - 1)];
}

const MenuLayout& LayoutOf(int menu) { return kLayouts[menu >= 1 && menu <= 5 ? menu : 1]; }

const char* MenuTitleOf(int menu) { return kTitles[menu >= 1 && menu <= 5 ? menu : 1]; }

void BuildMenuTables(Program& p) {
  for (int i = 1; i <= 5; ++i) p.MenuTitles[i] = MenuTitleOf(i);
  for (int i = 1; i <= kMenuItems; ++i) p.MenuItems[i] = MenuEntryOf(i).text;
}

}  // namespace tw
