#include "checklist/StateConfirmation.h"

#include "platform/Basic.h"
#include "platform/Keys.h"
#include "setup/Setup.h"
#include "topics/Topics.h"
#include "ui/Draw.h"

namespace tw::checklist {

Handover RunStateConfirmation(Program& p) {
  Color(p, role::kWindow);
  PrintAt(p, 9, 46, "The state in which you are");
  PrintAt(p, 10, 46, "currently doing business or");
  PrintAt(p, 11, 46, "where you plan to be located");
  PrintAt(p, 12, 46, "is: " + Chr(16) + " " + p.StateName);
  PrintAt(p, 14, 49, "Is this correct? [Y / N]");
  for (;;) {
    std::string k = WaitKeyAt(p, 14, 67);  // the Y of [Y / N]
    if (key::IsLetter(k, 'Y') || k == key::kEsc) return kCarryOn;
    if (key::IsLetter(k, 'N')) break;
  }
  SelectState(p);
  p.LastStartDate = Today(p);
  MakeBookTitle(p);
  // The state list has covered the screen: back through the viewer's exit,
  // which draws the whole main screen again.
  return LeaveViewer(p);
}

}  // namespace tw::checklist
