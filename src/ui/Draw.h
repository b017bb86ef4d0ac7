#pragma once
// The drawing vocabulary: colour roles, boxes, the text width and the answer
// marker, so that a call site names what it draws instead of its numbers.
#include <string>
#include <vector>

#include "ui/Program.h"

namespace tw {

// What a text drawn in a role is, beyond its colours: a notice Ctrl-G
// repeats. (The selection needs no meaning of its own: a screen reader finds
// it where the cursor is, and a marker on it would have the row it left
// spoken at every move.)
enum class Meaning { Text, Message };

// A cell attribute: foreground 0..15 (plus kBlink), background 0..7.
struct Attr {
  int fg;
  int bg;
  Meaning meaning = Meaning::Text;
};
constexpr int kBlink = 16;

// The width of a text line: the viewer, the printer, topic files.
constexpr int kTextWidth = 71;
// Character 16 (a right-pointing triangle), blinking before an answer.
constexpr char kAnswerMarker = 16;

namespace role {

// Windows: the dialog and help windows, the text viewing window.
inline constexpr Attr kWindow{0, 7};
inline constexpr Attr kWindowTitle{15, 1};
inline constexpr Attr kHelpTitle{14, 4};
inline constexpr Attr kViewerTitle{15, 0};
inline constexpr Attr kAnswerMark{kBlink, 7};
// A message that waits for a key or needs attention, and its box.
inline constexpr Attr kAlert{15, 4, Meaning::Message};
inline constexpr Attr kAlertBox{7, 4};
// Work in progress ("...PRINTING...", "SAVING TO FILE") and its end.
inline constexpr Attr kProgress{15, 1, Meaning::Message};
inline constexpr Attr kDone{15, 0, Meaning::Message};
// Hints on black: "Press <ESC> to exit to Menu", the yellow boxes.
inline constexpr Attr kHint{14, 0};
// The boxes of the worksheet editor's entry line and of the questionnaire's
// notes.
inline constexpr Attr kEditBox{15, 1};
inline constexpr Attr kNoteBox{15, 0};
// "...SAVING ON DISK..." under the menus.
inline constexpr Attr kSavingNotice{14, 4, Meaning::Message};
// Plain light grey on black: the loading notice, a cleared screen.
inline constexpr Attr kPlain{7, 0};
// The file name of the loading notice, blinking on cyan.
inline constexpr Attr kLoadingName{kBlink, 3};

// The status line at row 25.
inline constexpr Attr kStatus{7, 1};
inline constexpr Attr kStatusKey{11, 4};      // "  F1"
inline constexpr Attr kStatusKeyName{14, 4};  // "-HELP "
inline constexpr Attr kStatusButton{0, 7};    // " Menu ", " Bar "
inline constexpr Attr kStatusLetter{15, 1};   // the "L" of "Letter"
inline constexpr Attr kStatusNote{11, 1};

// The menus.
inline constexpr Attr kMenuFrame{14, 0};
inline constexpr Attr kMenuTitle{15, 4};
inline constexpr Attr kItemLetter{15, 0};
inline constexpr Attr kItemCode{7, 0};
inline constexpr Attr kItemText{6, 0};
inline constexpr Attr kBar{0, 7};
inline constexpr Attr kMenuBar{7, 1};
inline constexpr Attr kMenuBarCurrent{0, 7};
inline constexpr Attr kMonoMenuBar{0, 7};
inline constexpr Attr kMonoMenuBarCurrent{15, 0};
inline constexpr Attr kTitleBox{7, 1};
inline constexpr Attr kTitleBanner{15, 1};
inline constexpr Attr kMonoTitleBox{0, 7};

// The textures' background and the black column 80 beside it.
inline constexpr Attr kCyanFill{0, 3};
inline constexpr Attr kRightColumn{15, 0};
inline constexpr Attr kTexturedFill{11, 0};

// The text viewing window's own marks.
inline constexpr Attr kCrossReference{15, 4};
inline constexpr Attr kCrossReferenceMark{kBlink + 15, 4};
// Further references on the page: yellow, each on the next background.
inline constexpr Attr kFurtherReference{14, 0};
inline constexpr Attr kTextBoxBorder{7, 1};
inline constexpr Attr kTextBoxInside{15, 1};
inline constexpr Attr kMoreButton{15, 4};
inline constexpr Attr kMoreBox{15, 0};

// The title and exit screens, and the state list.
inline constexpr Attr kTitleScreen{15, 0};
inline constexpr Attr kTitlePage{7, 1};
inline constexpr Attr kTitleRule{15, 1};
inline constexpr Attr kTitlePicture{15, 0};
inline constexpr Attr kTitleBand{14, 4};
inline constexpr Attr kEndPicture{14, 0};
inline constexpr Attr kEndBand{15, 4};
inline constexpr Attr kTitleHeading{14, 1};
inline constexpr Attr kStateList{15, 1};

// Worksheets, index, questionnaire, self-test.
// The worksheet editor: the line being edited, its cursor on a blank and on
// a character in each typing mode, the "EDIT THIS?" prompt and its key, the
// line offered for undo, and the typing mode shown on row 1.
inline constexpr Attr kEditField{1, 7};
inline constexpr Attr kInsertCursor{kBlink + 4, 7};
inline constexpr Attr kOverwriteCursor{4, 0};
inline constexpr Attr kInsertCursorOnText{kBlink + 15, 4};
inline constexpr Attr kOverwriteCursorOnText{15, 4};
inline constexpr Attr kEditPrompt{15, 1};
inline constexpr Attr kEditPromptKey{15, 4};
inline constexpr Attr kUndoLine{15, 1};
inline constexpr Attr kTypingModeKey{0, 7};
inline constexpr Attr kTypingMode{15, 5};
// The box that asks for the diskette with the saved worksheet.
inline constexpr Attr kDiskPrompt{15, 0};
// The keyword search's "possible match" and "not found" notices.
inline constexpr Attr kSearchNotice{0, 3, Meaning::Message};

}  // namespace role

inline void Color(Program& p, Attr a) { p.svc.screen.Color(a.fg, a.bg); }
// Text in a role. A message is remembered for Ctrl-G.
void PrintAt(Program& p, int row, int col, Attr a, const std::string& text);

// A box's place: its top-left corner and the size of its inside.
struct Rect {
  int top, left;
  int rows, cols;
};

enum class BoxStyle {
  Single,  // single lines all round
  Double,  // double lines all round
  Window,  // double lines above and below, single at the sides
};

// Draws the frame of `box` in `attr`, its inside blank.
void DrawBox(Program& p, const Rect& box, BoxStyle style, Attr attr);
// A box with a line of text in each inside row, from its left edge; the
// cursor ends after the bottom-right corner, as when drawn row by row.
void DrawTextBox(Program& p, BoxStyle style, const Rect& box, Attr attr, const std::vector<std::string>& texts);
// The shadow of `box`: the column left of it and the row below it.
void DrawBoxShadow(Program& p, const Rect& box);

// The blinking marker one column before an answer at (row, col).
void ShowAnswerMarker(Program& p, int row, int col);

}  // namespace tw
