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
  // Each step with its key and the number pad digit that stands for it.
  struct ScrollKey {
    char scan, digit;
    int step;
  };
  static constexpr ScrollKey kKeys[] = {
      {key::kPgUp, '9', -12}, {key::kPgDn, '3', 12}, {key::kUp, '8', -1},
      {key::kDown, '2', 1},   {key::kHome, '7', 55}, {key::kEnd, '1', 49},
  };
  const std::string& k = p.LastKey;
  if (k.empty()) return;
  bool extended = key::IsExtended(k);
  char c = extended ? k[1] : k[0];
  for (const ScrollKey& s : kKeys) {
    if (c == (extended ? s.scan : s.digit)) {
      p.ScrollStep = s.step;
      return;
    }
  }
}

std::string WaitScrollKey(Program& p, int row, int col) {
  for (;;) {
    Input in = WaitInputAt(p, row, col);
    if (!in.IsMouse()) return in.key;
    if (in.mouse->action == MouseEvent::Action::WheelUp) return key::Up();
    if (in.mouse->action == MouseEvent::Action::WheelDown) return key::Down();
  }
}

void ResetTextLines(Program& p) {
  for (int i = 1; i <= kTextLines; ++i) p.TextLines[i] = i <= 10 ? Repeat(' ', 71) : std::string();
}

void Pause(Program& p, int seconds) { p.svc.clock.Pause(seconds); }

}  // namespace tw
