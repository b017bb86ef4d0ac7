#pragma once
// The firm questionnaire and the start-up checklist built from it.
#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// DATA (the questionnaire) or STAT (the state confirmation), in the dialog
// window; carrying on means back to the dispatcher.
[[nodiscard]] Handover RunFirmQuestionnaire(Program& p);
// Builds the checklist into TextLines and hands it to the viewer (or shows
// the guard message when no profile is complete).
[[nodiscard]] Next GenerateChecklist(Program& p);

}  // namespace tw
