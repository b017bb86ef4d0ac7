// Placeholder until the worksheets land.
#include "shell/Shell.h"
#include "worksheets/Worksheets.h"

namespace tw {

Next RunWorksheet(Program& p) {
  Tone(p, 500, 4);
  --p.SelectedItem;
  p.PendingMove = 1;
  return Next::ShowMenu;
}

}  // namespace tw
