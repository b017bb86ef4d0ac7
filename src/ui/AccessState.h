#pragma once
// What the program keeps for a user who cannot see the screen: where they
// are (the screens open, innermost last), the last message shown, and where
// the cursor last waited. It lives beside the program state, not in it: it
// is not text of the program's own, so the text memory does not charge it,
// and the memory recovery does not clear it.
#include <functional>
#include <string>
#include <vector>

namespace tw {

// What Ctrl-G and the screen-reader mode's last row say of a screen.
struct Whereabouts {
  std::string screen;    // "Text viewer: MONEY SOURCES FOR A START-UP"
  std::string position;  // "line 14 of 62"; "" where there is none
  std::string keys;      // "Up Down PgUp PgDn scroll, Esc menu"
  // How much there is, which a move does not change ("62 lines"): the
  // screen-reader mode's last row says it while the screen is open, so it
  // is heard as the screen opens and never in place of a line.
  std::string extent = {};
};

struct AccessState {
  // The screens open now, each as a way to describe it.
  std::vector<std::function<Whereabouts()>> screens;
  // The last notice the program showed ("...PRINTING COMPLETED...").
  std::string lastMessage;
  // The extent last shown at the end of row 25, to clear it when it goes.
  std::string extentShown;
};

}  // namespace tw
