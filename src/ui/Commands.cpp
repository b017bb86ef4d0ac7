// The small steps every command takes around its dialog, and the key and
// text helpers the commands share.
#include "platform/Basic.h"
#include "platform/Keys.h"
#include "ui/Access.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"

namespace tw {

void SetMenuCursor(Program& p, MenuTarget target) {
  // ShowMenu steps to the menu, which redraws its frame, and DrawMenuItems
  // moves the bar one item on before it draws.
  if (target.menu) {
    p.CurrentMenu = *target.menu - 1;
    p.MenuStep = 1;
  }
  if (target.item) {
    p.SelectedItem = *target.item - 1;
    p.PendingMove = 1;
  }
}

void BeginCommand(Program& p) {
  p.ItemCount = -1;
  SetMenuCursor(p, {.item = p.SelectedItem});
  ShowEscHint(p);
}

Next LeaveDialog(Program& p) {
  ClearDialog(p);
  EraseDialogWindow(p);
  return Next::ShowMenu;
}

std::optional<int> DecodeScrollKey(const std::string& k) {
  // Each step with its key and the number pad digit that stands for it.
  struct ScrollKey {
    int scan;
    char digit;
    int step;
  };
  static constexpr ScrollKey kKeys[] = {
      {key::kPgUp, '9', -scroll::kPage}, {key::kPgDn, '3', scroll::kPage},
      {key::kUp, '8', -scroll::kLine},   {key::kDown, '2', scroll::kLine},
      {key::kHome, '7', scroll::kToTop}, {key::kEnd, '1', scroll::kToEnd},
  };
  if (k.empty()) return std::nullopt;
  const bool extended = key::IsExtended(k);
  for (const ScrollKey& s : kKeys) {
    if (extended ? key::Scan(k) == s.scan : k[0] == s.digit) return s.step;
  }
  return std::nullopt;
}

std::optional<int> WindowScrollStep(const std::string& k) {
  if (k == " " || k == "+") return scroll::kLine;
  if (k == "-") return -scroll::kLine;
  return DecodeScrollKey(k);
}

int CurrentViewerLine(const Program& p) {
  if (ForScreenReader(p)) return p.WindowTop + p.ReadingRow;
  return p.WindowBottom - kViewerLineAboveBottom;
}

int CurrentViewerRow(const Program& p) { return CurrentViewerLine(p) - p.WindowTop + 9; }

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
