#pragma once
// The program shell's public face: start-up, the menu tables and dispatch,
// the menu loop's entry points, help, hand-off and recovery, the run loop.
#include <string>

#include "ui/Ui.h"

namespace tw {

// Start-up and the run loop.
[[nodiscard]] Next StartUp(Program& p);
[[nodiscard]] Next ContinueStartUp(Program& p);  // from step 12 (CFIG)
void ComputeMonthNumber(Program& p);
void Run(Program& p);
[[nodiscard]] Next RunStep(Program& p, Next next);

// Menu tables and dispatch.
struct MenuLayout {
  int items;
  int offset;
  int barColumn;
  int titleColumn;
};
const MenuLayout& LayoutOf(int menu);
// Menus 1 to 5: "MAIN", "Business Start Up", ...
const char* MenuTitleOf(int menu);

// What an item runs.
enum class Command {
  Questionnaire,   // DATA and STATE, in the dialog window
  TopicIndex,
  KeywordSearch,
  HandOff,         // TAXES: the hand-off file, then the program ends
  SelfTest,
  Texture,
  Configuration,
  Exit,
  Worksheet,
  Checklist,
  Topic,           // opens its topics in the viewer
  IncomeTaxTopic,  // a topic that depends on the firm's entity
};

struct MenuEntry {
  const char* text;
  Command command;
  const char* topics;  // the reference list a topic item opens
  int helpFile;        // HELP1.QDX to HELP3.QDX
  // IncomeTaxTopic: the reference list for an S corporation.
  const char* sCorporationTopics = "";
};
// Items 1 to 45.
const MenuEntry& MenuEntryOf(int item);
void BuildMenuTables(Program& p);
[[nodiscard]] Next DispatchCommand(Program& p);

// Menu loop entries.
[[nodiscard]] Next ShowMainScreen(Program& p);
[[nodiscard]] Next RedrawMainScreen(Program& p);
[[nodiscard]] Next ShowMenu(Program& p);
void DrawMenuBar(Program& p);
void DrawMenuFrame(Program& p);
void DrawMenuItems(Program& p);
void SelectByLetter(Program& p, char letter);
// The texture command: the next texture, saved in the configuration.
[[nodiscard]] Next CycleTexture(Program& p);

// Help window: returns the key that closed it.
std::string ShowHelp(Program& p);

// Hand-off file and memory recovery.
void WriteHandOff(Program& p);
[[nodiscard]] Next RecoverMemory(Program& p);
void TrimTextBuffer(Program& p);

}  // namespace tw
