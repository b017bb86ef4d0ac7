// F1 at a menu: the help entry of the highlighted item in the dialog
// window; the closing key goes back to the menu.
#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "platform/Keys.h"
#include "shell/Shell.h"
#include "ui/Access.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {

constexpr int kHelpLines = 10;

std::string HelpFileName(const Program& p) {
  return p.ProgramDrive + "HELP" + std::to_string(MenuEntryOf(p.ItemNumber).helpFile) + ".QDX";
}

// Lines 1 to 10 of TextLines get the item's entry; a file without one gives
// an empty page.
void LoadHelpEntry(Program& p) {
  for (int i = 1; i <= kHelpLines; ++i) p.TextLines[i].clear();
  std::string name = HelpFileName(p);
  FieldReader in(name, p.svc.files.Read(name));
  while (!in.AtEnd()) {
    std::string field = in.Next();
    if (field.rfind("@H", 0) != 0) continue;
    if (static_cast<int>(LeadingValue(Mid(field, 3, 3))) != p.ItemNumber) continue;
    for (int i = 1; i <= kHelpLines && !in.AtEnd(); ++i) {
      std::string line = in.Next();
      if (line.find("@STATE") != std::string::npos)
        line = Fit("is " + p.StateName + "....", 29);
      p.TextLines[i] = line;
    }
    return;
  }
}

std::string ShowDialogPage(Program& p) {
  p.WindowTop = 1;
  p.WindowBottom = p.ScrollEnd;
  for (int i = p.WindowTop; i <= p.WindowBottom; ++i)
    PrintAt(p, i + 8, 46, role::kWindow, p.TextLines[i].substr(0, 29));
  PrintAt(p, 18, 46, "    <CONTINUE WHEN READY>    ");
  std::string k = WaitKeyAt(p, 9, 46);  // the first line of the entry
  if (key::IsExtended(k)) k = std::string(1, '\0');  // only its first character is read
  if (k == key::kEsc) {
    p.ItemNumber = 0;
    p.LastKey = key::kEsc;
  }
  ClearDialog(p);
  return k;
}

}  // namespace

std::string ShowHelp(Program& p) {
  if (!IsYes(p.MenuWaiting)) return "";
  // For a screen reader the status line says the keys in words, and the
  // window's announcement takes the row while it is open.
  const bool keysInWords = ForScreenReader(p);
  if (!keysInWords) PrintAt(p, 25, 1, role::kStatus, Repeat(' ', 10));
  DrawDialogWindow(p, DialogTitle::Help);
  const std::string code = p.MenuItems[p.MenuOffset + p.SelectedItem].substr(0, 5);
  ScreenContext help(
      p, [code] { return Whereabouts{"Help window for " + code.substr(0, code.find_last_not_of(' ') + 1), "",
                                      "any key continues"}; },
      ScreenContext::Opening::Announced, DialogWindowRegion());
  ShowAnswerMarker(p, 18, 50);
  Color(p, role::kWindow);
  Print(p, " ...Seeking help...");
  p.ItemNumber = p.MenuOffset + p.SelectedItem;
  LoadHelpEntry(p);
  p.ScrollEnd = kHelpLines;
  std::string k = ShowDialogPage(p);
  p.PendingKey = k;
  EraseDialogWindow(p);
  if (keysInWords) return k;
  PrintAt(p, 25, 1, role::kStatusKey, "  F1");
  Color(p, role::kStatusKeyName);
  Print(p, "-HELP ");
  return k;
}

}  // namespace tw
