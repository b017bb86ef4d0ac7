#pragma once
// The double-line box and the selection dialog shared by the viewer, the
// printing dialog, the keyword search, the questionnaire and the worksheets.
#include "shell/Program.h"

namespace tw {

// A box of 31 columns inside, in the current colour.
void DrawDoubleBox(Program& p, int top, int left, int innerRows);
// The same in 14 on 0.
void DrawYellowDoubleBox(Program& p, int top, int left, int innerRows);
// The selection dialog: edit form while EditMode is "EDIT", else the
// document form.
void SelectBox(Program& p);

}  // namespace tw
