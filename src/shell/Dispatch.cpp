// Running the highlighted item: the checks and signals before every
// command, and the branch to the command's own routine.
#include "checklist/Checklist.h"
#include "index/Index.h"
#include "platform/Basic.h"
#include "selftest/SelfTest.h"
#include "setup/Setup.h"
#include "shell/Shell.h"
#include "topics/Topics.h"
#include "worksheets/Worksheets.h"

namespace tw {

namespace {

constexpr long kRecoveryThreshold = 20000;

// The topic reference of every item that opens a topic.
std::string TopicReference(const Program& p, int item) {
  switch (item) {
    case 10: return "\\211";
    case 11: return "\\117";
    case 15: return "\\215";
    case 16: return "\\216";
    case 17: return "\\217\\218";
    case 18: return "\\219";
    case 19: return "\\220";
    case 20: return p.Firm.Entity.substr(0, 5) == "S Cor" ? "\\246\\234" : "\\246\\231";
    case 21: return "\\247\\230";
    case 22: return "\\258";
    case 23: return "\\260\\261";
    case 24: return "\\262";
    case 25: return "\\263\\264";
    case 26: return "\\265\\264";
    case 27: return "\\266\\270";
    case 28: return "\\267";
    case 29: return "\\254";
    case 30: return "\\209\\208\\207";
    case 31: return "\\239";
    case 32: return "\\251\\226\\253";
    case 33: return "\\249";
    case 34: return "\\252";
    case 35: return "\\248";
    case 36: return "\\255";
    case 37: return "\\168";
    case 38: return "\\101";
    case 39: return "\\256";
    case 40: return "\\257";
    case 41: return "\\218";
    case 43: return "\\203";
    case 44: return "\\225";
    case 45: return "\\259";
    default: return "";
  }
}

// Items 1 to 4 run in the dialog window and come back to MAIN.
Next RunDialogCommand(Program& p) {
  BeginCommand(p);
  DrawDialogWindow(p);
  Handover after = p.ItemNumber == 3   ? FillIndex(p)
                   : p.ItemNumber == 4 ? RunKeywordSearch(p)
                                       : RunFirmQuestionnaire(p);
  if (after) return *after;
  p.CurrentMenu = 2;
  p.MenuStep = -1;
  ClearDialog(p);
  EraseDialogWindow(p);
  return Next::ShowMenu;
}

}  // namespace

Next CycleTexture(Program& p) {
  const std::string& t = p.ScreenTexture;
  p.ScreenTexture = t == "Y" ? "N" : t == "N" ? "NC" : t == "NC" ? "NS" : "Y";
  PrintAt(p, 22, 30, role::kSavingNotice, "...SAVING ON DISK...");
  ApplyTexture(p);
  SaveDiskConfig(p);
  p.SelectedItem = 6;
  p.PendingMove = 1;
  p.CurrentMenu = 0;
  p.MenuStep = 1;
  return Next::RedrawMainScreen;
}

Next DispatchCommand(Program& p) {
  if (FreeTextMemory(p) < kRecoveryThreshold && !p.RecoveredOnce) return RecoverMemory(p);
  p.RecoveredOnce = false;
  Tone(p, 200, 1);
  Tone(p, 425, 1);
  PrintAt(p, 25, 1, role::kStatus, Repeat(' ', 79));
  p.WindowBottom = 1;
  p.ScrollEnd = 10;
  p.ItemNumber = p.MenuOffset + p.SelectedItem;
  int item = p.ItemNumber;
  if (item >= 1 && item <= 4) return RunDialogCommand(p);
  switch (item) {
    case 5:
      WriteHandOff(p);
      return Next::End;
    case 6: return RunSelfTest(p);
    case 7: return CycleTexture(p);
    case 8:
      p.LastStartDate.clear();
      return Next::ContinueStartUp;
    case 9: return ShowExitScreen(p);
    case 12:
    case 13:
    case 14: return RunWorksheet(p);
    case 42:
      BeginCommand(p);
      DrawTextWindow(p);
      return GenerateChecklist(p);
    case 20: TrimTextBuffer(p); break;
    default: break;
  }
  p.TextLines[1] = TopicReference(p, item);
  return OpenTopic(p, TopicEntry::FromMenu);
}

}  // namespace tw
