#pragma once
// The program shell's public face: start-up, the menu loop's entry points,
// screen frames and textures, and the helpers every command uses.
#include <string>

#include "shell/Next.h"
#include "shell/Program.h"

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
void BuildMenuTables(Program& p);
[[nodiscard]] Next DispatchCommand(Program& p);
void BeginCommand(Program& p);
[[nodiscard]] Next LeaveDialog(Program& p);

// Menu loop entries.
[[nodiscard]] Next ShowMainScreen(Program& p);
[[nodiscard]] Next RedrawMainScreen(Program& p);
[[nodiscard]] Next ShowMenu(Program& p);
void DrawMenuBar(Program& p);
void DrawMenuFrame(Program& p);
void DrawMenuItems(Program& p);
void SelectByLetter(Program& p, char letter);
// Sets ScrollStep from LastKey; other keys leave it unchanged.
void DecodeScrollKey(Program& p);
// True when the menu loop runs in monochrome colours.
bool MonochromeMode(const Program& p);

// Screens and textures.
void ApplyTexture(Program& p);
void DrawBackground(Program& p);
void DrawStatusLine(Program& p);
void DrawTitleBox(Program& p);
void DrawDialogWindow(Program& p);
void EraseDialogWindow(Program& p);
void ClearMenuPane(Program& p);
void ClearDialog(Program& p);
void BlankDialogInterior(Program& p);
void ShowEscHint(Program& p);
[[nodiscard]] Next CycleTexture(Program& p);
// Background colours of the current texture.
int BackgroundFg(const Program& p);
int BackgroundBg(const Program& p);
// The shadow character in its colours.
void PrintShadow(Program& p, int row, int col, int count);

// Help window: returns the key that closed it.
std::string ShowHelp(Program& p);

// Hand-off file and memory recovery.
void WriteHandOff(Program& p);
[[nodiscard]] Next RecoverMemory(Program& p);
void TrimTextBuffer(Program& p);
// Lines 1 to 10 become 71 blanks, lines 11 to 550 empty.
void ResetTextLines(Program& p);

// Waits whole seconds.
void Pause(Program& p, int seconds);

}  // namespace tw
