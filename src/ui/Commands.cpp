// The small steps every command takes around its dialog, and the key and
// text helpers the commands share.
#include "platform/Basic.h"
#include "platform/Keys.h"
#include "ui/Ui.h"

namespace tw {

void BeginCommand(Program& p) {
  p.ItemCount = -1;
  --p.SelectedItem;
  p.PendingMove = 1;
  ShowEscHint(p);
}

Next LeaveDialog(Program& p) {
  ClearDialog(p);
  EraseDialogWindow(p);
  return Next::ShowMenu;
}

void DecodeScrollKey(Program& p) {
  const std::string& k = p.LastKey;
  if (k.empty()) return;
  char c = key::IsExtended(k) ? k[1] : k[0];
  bool extended = key::IsExtended(k);
  if ((!extended && c == '9') || (extended && c == key::kPgUp)) p.ScrollStep = -12;
  else if ((!extended && c == '3') || (extended && c == key::kPgDn)) p.ScrollStep = 12;
  else if ((!extended && c == '8') || (extended && c == key::kUp)) p.ScrollStep = -1;
  else if ((!extended && c == '2') || (extended && c == key::kDown)) p.ScrollStep = 1;
  else if ((!extended && c == '7') || (extended && c == key::kHome)) p.ScrollStep = 55;
  else if ((!extended && c == '1') || (extended && c == key::kEnd)) p.ScrollStep = 49;
}

void ResetTextLines(Program& p) {
  for (int i = 1; i <= kTextLines; ++i) p.TextLines[i] = i <= 10 ? Repeat(' ', 71) : std::string();
}

void Pause(Program& p, int seconds) { p.svc.clock.Pause(seconds); }

}  // namespace tw
