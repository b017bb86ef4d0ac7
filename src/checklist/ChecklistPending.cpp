// Placeholders until the questionnaire and the checklist land.
#include "checklist/Checklist.h"
#include "shell/Shell.h"
#include "topics/Topics.h"

namespace tw {

Next RunFirmQuestionnaire(Program& p) {
  Tone(p, 500, 4);
  return Next::Continue;
}

Next GenerateChecklist(Program& p) {
  Tone(p, 500, 4);
  return LeaveViewer(p);
}

}  // namespace tw
