// One continuation at a time: commands that go on elsewhere return where,
// instead of calling it, so the stack never grows with the session.
#include "checklist/Checklist.h"
#include "shell/Shell.h"
#include "topics/Topics.h"

namespace tw {

Next RunStep(Program& p, Next next) {
  switch (next) {
    case Next::ShowMenu: return ShowMenu(p);
    case Next::RedrawMainScreen: return RedrawMainScreen(p);
    case Next::ShowMainScreen: return ShowMainScreen(p);
    case Next::DispatchCommand: return DispatchCommand(p);
    case Next::ContinueStartUp: return ContinueStartUp(p);
    case Next::StartViewer: return StartViewer(p);
    case Next::GenerateChecklist: return GenerateChecklist(p);
    case Next::End: break;
  }
  return Next::End;
}

void Run(Program& p) {
  Next next = StartUp(p);
  while (next != Next::End) next = RunStep(p, next);
}

}  // namespace tw
