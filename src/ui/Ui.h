#pragma once
// What every screen shares: the main screen's layers and textures, the
// dialog window and its clearing, the double-line boxes, the built-in data
// list, and the small steps every command takes around its dialog.
#include <optional>
#include <string>

#include "ui/AccessState.h"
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

// The dialog window and the menu pane; help shows its own title on it.
enum class DialogTitle { Dialog, Help };
void DrawDialogWindow(Program& p, DialogTitle title = DialogTitle::Dialog);
// The cells of the dialog window's frame and inside, which a screen reader
// is given alone while a command or help uses it.
Region DialogWindowRegion();
void EraseDialogWindow(Program& p);
void ClearMenuPane(Program& p);
void ClearDialog(Program& p);
void BlankDialogInterior(Program& p);
void ShowEscHint(Program& p);

// A double-line box of 31 columns inside; the text after it is written in
// the same colour. Returns the cells it covers.
Region DrawDoubleBox(Program& p, int top, int left, int innerRows, Attr attr);
// The selection dialog: edit form while a worksheet is open, else the
// document form. Returns the cells it covers.
Region SelectBox(Program& p);
// What Ctrl-G says of the selection dialog.
Whereabouts ChoiceWhereabouts(const Program& p);

// The menus, in the order of the menu bar.
constexpr int kMainMenu = 1, kStartUpMenu = 2, kTaxMenu = 3, kLegalMenu = 4, kChecklistsMenu = 5;
constexpr int kMenuCount = 5;

// Where the menu loop puts the bar when the menus come back: on `item` of
// `menu`, the menu's frame drawn again; either may stay as it is.
struct MenuTarget {
  std::optional<int> menu = std::nullopt;  // 1..5
  std::optional<int> item = std::nullopt;  // 1..the menu's item count
};
void SetMenuCursor(Program& p, MenuTarget target);

// A command that runs in the dialog window: the menu bar is parked and the
// Esc hint shown; leaving clears the dialog and goes back to the menu.
void BeginCommand(Program& p);
[[nodiscard]] Next LeaveDialog(Program& p);
// The scroll step of a key (scroll::kLine, kPage, kToTop, kToEnd or their
// negatives); nothing for a key that does not scroll.
std::optional<int> DecodeScrollKey(const std::string& key);
// The scroll keys of the viewer and the index: the decoder's, and the space
// bar or "+" a line down, "-" a line up.
std::optional<int> WindowScrollStep(const std::string& key);
// The viewer's current line, whose MORE? detail or cross-reference Enter
// opens: the window's sixth row, seven lines above its bottom line; for a
// screen reader, the line the cursor reads (ReadingRow).
constexpr int kViewerLineAboveBottom = 7;
int CurrentViewerLine(const Program& p);
// The screen row of the viewer's current line.
int CurrentViewerRow(const Program& p);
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
