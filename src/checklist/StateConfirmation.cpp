#include "checklist/StateConfirmation.h"

#include "platform/Basic.h"
#include "platform/Keys.h"
#include "setup/Setup.h"
#include "topics/Topics.h"
#include "ui/Draw.h"

namespace tw::checklist {

namespace {

// The name after "is: ► " on row 12, within the window (to column 74); a
// longer one goes on below, broken at a blank where it has one, and what
// two rows cannot hold is left out.
void ShowStateName(Program& p) {
  constexpr int kNameColumn = 52;
  constexpr std::size_t kRoom = 74 - kNameColumn + 1;
  std::string first = p.StateName.substr(0, kRoom);
  std::string rest = p.StateName.substr(first.size());
  const std::size_t blank = first.rfind(' ');
  if (!rest.empty() && rest[0] != ' ' && blank != std::string::npos && blank > 0) {
    rest = first.substr(blank + 1) + rest;
    first.resize(blank);
  }
  PrintAt(p, 12, 46, "is: " + Chr(16) + " " + first);
  const std::size_t from = rest.find_first_not_of(' ');
  if (from != std::string::npos) PrintAt(p, 13, kNameColumn, rest.substr(from, kRoom));
}

}  // namespace

Handover RunStateConfirmation(Program& p) {
  Color(p, role::kWindow);
  PrintAt(p, 9, 46, "The state in which you are");
  PrintAt(p, 10, 46, "currently doing business or");
  PrintAt(p, 11, 46, "where you plan to be located");
  ShowStateName(p);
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
