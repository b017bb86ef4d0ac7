// Running the highlighted item: the checks and signals before every
// command, and the branch to the command's own routine.
#include "checklist/Checklist.h"
#include "index/Index.h"
#include "platform/Basic.h"
#include "selftest/SelfTest.h"
#include "setup/Setup.h"
#include "shell/Shell.h"
#include "topics/Topics.h"
#include "ui/Access.h"
#include "ui/Vocabulary.h"
#include "worksheets/Worksheets.h"

namespace tw {

namespace {

constexpr long kRecoveryThreshold = 20000;
// SCRN, on MAIN, where the bar stays while the textures change.
constexpr int kScreenTextureItem = 7;

// The reference list of a topic item; the income tax item opens the S
// corporation chapter for an S corporation.
std::string TopicReference(const Program& p, const MenuEntry& entry) {
  if (entry.command == Command::IncomeTaxTopic && p.Firm.Entity.substr(0, 5) == "S Cor")
    return entry.sCorporationTopics;
  return entry.topics;
}

// The questionnaire, the index and the keyword search run in the dialog
// window and come back to MAIN.
Next RunDialogCommand(Program& p, Command command) {
  BeginCommand(p);
  DrawDialogWindow(p);
  Handover after = command == Command::TopicIndex      ? FillIndex(p)
                   : command == Command::KeywordSearch ? RunKeywordSearch(p)
                                                       : RunFirmQuestionnaire(p);
  if (after) return *after;
  SetMenuCursor(p, {.menu = kMainMenu});
  ClearDialog(p);
  EraseDialogWindow(p);
  return Next::ShowMenu;
}

}  // namespace

Next CycleTexture(Program& p) {
  const std::string& t = p.ScreenTexture;
  p.ScreenTexture = t == texture::kShaded       ? texture::kPlain
                    : t == texture::kPlain      ? texture::kMonochrome
                    : t == texture::kMonochrome ? texture::kNoShadows
                                                : texture::kShaded;
  PrintAt(p, 22, 30, role::kSavingNotice, "...SAVING ON DISK...");
  ApplyTexture(p);
  SaveDiskConfig(p);
  SetMenuCursor(p, {.menu = kMainMenu, .item = kScreenTextureItem});
  return Next::RedrawMainScreen;
}

Next DispatchCommand(Program& p) {
  if (FreeTextMemory(p) < kRecoveryThreshold && !p.RecoveredOnce) return RecoverMemory(p);
  p.RecoveredOnce = false;
  ForgetMessage(p);
  Tone(p, 200, 1);
  Tone(p, 425, 1);
  PrintAt(p, 25, 1, role::kStatus, Repeat(' ', 79));
  p.ScrollEnd = 10;
  p.ItemNumber = p.MenuOffset + p.SelectedItem;
  const MenuEntry& entry = MenuEntryOf(p.ItemNumber);
  switch (entry.command) {
    case Command::Questionnaire:
    case Command::TopicIndex:
    case Command::KeywordSearch: return RunDialogCommand(p, entry.command);
    case Command::HandOff:
      WriteHandOff(p);
      p.closingNote = "The hand-off record for the tax-calculation program is in " +
                      p.svc.files.WritePath(p.ProgramDrive + "TMP.QDX").string() +
                      "; that program is not part of TRADEWISE.";
      return Next::End;
    case Command::SelfTest: return RunSelfTest(p);
    case Command::Texture: return CycleTexture(p);
    case Command::Configuration:
      p.LastStartDate.clear();
      return Next::ContinueStartUp;
    case Command::Exit: return ShowExitScreen(p);
    case Command::Worksheet: return RunWorksheet(p);
    case Command::Checklist:
      BeginCommand(p);
      DrawTextWindow(p);
      return GenerateChecklist(p);
    case Command::IncomeTaxTopic: TrimTextBuffer(p); break;
    case Command::Topic: break;
  }
  return OpenTopic(p, TopicEntry::FromMenu, TopicReference(p, entry));
}

}  // namespace tw
