#include "ui/Ui.h"

#include "platform/Basic.h"

namespace tw {

void DrawDoubleBox(Program& p, int top, int left, int innerRows) {
  PrintAt(p, top, left, Chr(201) + Repeat(205, 31) + Chr(187));
  for (int i = 1; i <= innerRows; ++i) PrintAt(p, top + i, left, Chr(186) + Repeat(' ', 31) + Chr(186));
  PrintAt(p, top + innerRows + 1, left, Chr(200) + Repeat(205, 31) + Chr(188));
}

void DrawYellowDoubleBox(Program& p, int top, int left, int innerRows) {
  Color(p, 14, 0);
  DrawDoubleBox(p, top, left, innerRows);
}

void SelectBox(Program& p) {
  bool edit = p.EditMode == "EDIT";
  DrawYellowDoubleBox(p, 11, 24, edit ? 5 : 4);
  PrintAt(p, 12, 30, Chr(16) + " PLEASE SELECT ONE: " + Chr(17));
  PrintAt(p, 13, 25, std::string("<Enter>= CONTINUE ") + (edit ? "EDITING" : ""));
  PrintAt(p, 14, 26, std::string("<ESC> = ") + (p.ReturnLine > 0 ? "RETURN TO LAST FILE" : "EXIT BACK TO MENU"));
  PrintAt(p, 15, 26, std::string("  P   = PRINT ") + (edit ? "WORKSHEET" : "DOCUMENT"));
  if (edit) PrintAt(p, 16, 26, "  S   = SAVE WORKSHEET ON DISK");
}

}  // namespace tw
