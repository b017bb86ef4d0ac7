// The fewest bytes an xterm-256color terminal needs to go from one screen to
// another: cursor moves, attribute changes and the changed characters,
// written row by row, where rewriting a few unchanged cells may stand in for
// a move and erasing (ECH, EL) for a run of blanks; the cheapest of that
// alone, after clearing the screen, or after one scroll of a band of rows
// (a scrolling region, or deleting and inserting lines); then the cursor
// put where the program leaves it. The repeat sequence is left out:
// ncursesw never sends it in a UTF-8 locale.
#pragma once

#include "Emulator.h"

namespace bench {

long Floor(const Screen& before, const Screen& after);

// The parts, for reading the figures and for checking them by hand.
int MoveCost(int fromRow, int fromCol, bool wrapPending, int toRow, int toCol);
int AttrCost(const Attr& from, const Attr& to);

}  // namespace bench
