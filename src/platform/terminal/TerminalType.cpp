#include "platform/terminal/TerminalType.h"

#include <curses.h>
#include <term.h>  // apart from the rest: its capability macros name common words
#include <unistd.h>

namespace tw {

TypeLookup LookUpTerminalType(const std::string& type) {
  int found = 0;
  // Unlike a failed newterm, a failed setupterm leaves nothing allocated.
  if (setupterm(type.c_str(), STDOUT_FILENO, &found) == OK) {
    (void)del_curterm(cur_term);
    return TypeLookup::Described;
  }
  return found == 0 ? TypeLookup::NotDescribed : TypeLookup::Unusable;
}

}  // namespace tw
