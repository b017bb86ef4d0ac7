#include "platform/Basic.h"
#include "ui/Draw.h"
#include "ui/Access.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"

namespace tw {

Region DrawDoubleBox(Program& p, int top, int left, int innerRows, Attr attr) {
  const Rect box{top, left, innerRows, 31};
  DrawBox(p, box, BoxStyle::Double, attr);
  return BoxRegion(box);
}

Region SelectBox(Program& p) {
  bool edit = p.EditMode == kWorksheetOpen;
  const Region drawn = DrawDoubleBox(p, 11, 24, edit ? 5 : 4, role::kHint);
  PrintAt(p, 12, 30, Chr(16) + " PLEASE SELECT ONE: " + Chr(17));
  PrintAt(p, 13, 25, std::string("<Enter>= CONTINUE ") + (edit ? "EDITING" : ""));
  PrintAt(p, 14, 26, std::string("<ESC> = ") + (p.ReturnLine > 0 ? "RETURN TO LAST FILE" : "EXIT BACK TO MENU"));
  PrintAt(p, 15, 26, std::string("  P   = PRINT ") + (edit ? "WORKSHEET" : "DOCUMENT"));
  if (edit) PrintAt(p, 16, 26, "  S   = SAVE WORKSHEET ON DISK");
  return drawn;
}

Whereabouts ChoiceWhereabouts(const Program& p) {
  const bool edit = p.EditMode == kWorksheetOpen;
  std::string keys = std::string("Enter continues") + (edit ? " editing" : "");
  keys += p.ReturnLine > 0 ? ", Esc last file" : ", Esc menu";
  keys += edit ? ", P prints, S saves" : ", P prints";
  return {"Choice", "", keys};
}

}  // namespace tw
