// How old the edition is on a given day, and which states' guide books are
// not out yet: the title page's warning and the topics' chapter references
// both follow from it.
#include <string>

#include "platform/Basic.h"
#include "setup/Setup.h"

namespace tw {

int MonthNumberOf(const std::string& date) {
  int month = static_cast<int>(LeadingValue(Mid(date, 1, 2)));
  int year = static_cast<int>(LeadingValue(Mid(date, 7, 4)));
  return month + 12 * (year - 1989);
}

bool GuideBookPending(const std::string& stateCode) {
  // An empty code is found too: no state, no guide book.
  return std::string(" AK DC ID MT ND SD").find(" " + stateCode) != std::string::npos;
}

int EditionOldOn(const std::string& date, const std::string& stateCode) {
  return MonthNumberOf(date) >= kAgeLimitMonth && !GuideBookPending(stateCode) ? -1 : 0;
}

}  // namespace tw
