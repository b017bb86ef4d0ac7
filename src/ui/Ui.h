#pragma once
// What every screen shares: the main screen's layers and textures, the
// dialog window and its clearing, the double-line boxes, the built-in data
// list, and the small steps every command takes around its dialog.
#include <string>

#include "ui/Draw.h"
#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// Textures and colours of the main screen.
void ApplyTexture(Program& p);
// True when the menus are drawn in monochrome colours.
bool MonochromeMode(const Program& p);
// Background colours of the current texture.
int BackgroundFg(const Program& p);
int BackgroundBg(const Program& p);
// The shadow character in its colours.
void PrintShadow(Program& p, int row, int col, int count);

// The main screen's layers.
void DrawBackground(Program& p);
void DrawStatusLine(Program& p);
void DrawTitleBox(Program& p);

// The dialog window and the menu pane.
void DrawDialogWindow(Program& p);
void EraseDialogWindow(Program& p);
void ClearMenuPane(Program& p);
void ClearDialog(Program& p);
void BlankDialogInterior(Program& p);
void ShowEscHint(Program& p);

// A double-line box of 31 columns inside; the text after it is written in
// the same colour.
void DrawDoubleBox(Program& p, int top, int left, int innerRows, Attr attr);
// The selection dialog: edit form while EditMode is "EDIT", else the
// document form.
void SelectBox(Program& p);

// A command that runs in the dialog window: the menu bar is parked and the
// Esc hint shown; leaving clears the dialog and goes back to the menu.
void BeginCommand(Program& p);
[[nodiscard]] Next LeaveDialog(Program& p);
// Sets ScrollStep from LastKey; other keys leave it unchanged.
void DecodeScrollKey(Program& p);
// Waits for a key with the cursor on (row, col) as WaitKeyAt does; a wheel
// notch arrives as Up or Down, the key that scrolls one step, and a click
// is not a key.
std::string WaitScrollKey(Program& p, int row, int col);
// Lines 1 to 10 become 71 blanks, lines 11 to 550 empty.
void ResetTextLines(Program& p);
// Waits whole seconds.
void Pause(Program& p, int seconds);

// The built-in data list: items 1 to 9 the disclaimer box, 10 the index
// title, 11 the "=" line, then the index entries.
int DataListSize();
void SetDataListPosition(Program& p, int item);
std::string ReadDataItem(Program& p);

}  // namespace tw
