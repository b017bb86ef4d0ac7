#pragma once
// The program-wide variables, grouped by what they serve. Each part lists
// the texts it holds in kTexts once: the text memory charges exactly those
// (ui/TextMemory.cpp), and a part that holds a text kTexts does not name
// fails to compile there.
#include <array>
#include <string>
#include <tuple>

#include "ui/FirmProfile.h"

namespace tw {

constexpr int kTextLines = 550;
constexpr int kMenuItems = 45;
constexpr int kWorkSlots = 70;

// The text arrays every screen fills.
struct TextArrays {
  // Lines 1..550 (0 unused): every screenful of text, the topics, the index,
  // the checklist, the worksheets, the self-test, help and the title
  // picture. 71 visible characters; a reference list may follow in a hidden
  // tail from column 72.
  std::array<std::string, kTextLines + 1> TextLines{};
  // Items 1..45 as the menus show them: the code and the description.
  std::array<std::string, kMenuItems + 2> MenuItems{};
  // The five menu titles, 1..5.
  std::array<std::string, 6> MenuTitles{};
  // Field entry's work list: slot i holds the i-th character typed, 1..70.
  std::array<std::string, kWorkSlots + 1> WorkList{};

  static constexpr auto kTexts =
      std::tuple{&TextArrays::TextLines, &TextArrays::MenuItems, &TextArrays::MenuTitles, &TextArrays::WorkList};
};

// Positions over TextLines, shared by whatever shows or prints the text.
struct TextPositions {
  int TextEnd = 0;       // last line of the current text; loading appends after it
  int PrintFrom = 0;     // printing starts after this line
  int PrintEnd = 0;      // printing stops at this line; 0 not set yet
  int WindowTop = 0;     // first line shown in the window
  int WindowBottom = 0;  // last line shown in the window
  int ScrollEnd = 0;     // the last line that may reach the window's top row

  static constexpr auto kTexts = std::tuple{};
};

// How the text viewer comes back from a topic it opened on top of another.
struct ViewerReturn {
  // "" a plain topic; view_mode::kChecklistDetail or kCrossReference while
  // one of those is shown, so that leaving it returns to where it came from.
  std::string ViewMode;
  int ReturnLine = 0;     // line the viewer starts on when it comes back; 0 the top
  int PendingReturn = 0;  // ReturnLine for the viewer after the topic now opening
  int SavedBottom = 0;    // WindowBottom a cross-reference left, put back on return; 0 none
  int XrefLine = 0;       // the cross-reference line Enter opens (the first in view); 0 none
  // For a screen reader the reading line moves with the cursor: its row in
  // the window, 0 (top) to 12 in the viewer and 0 to 9 in the index scan,
  // and the row a cross-reference left.
  int ReadingRow = 0;
  int SavedReadingRow = -1;  // -1 none
  // kWorksheetOpen while a worksheet is open, else "".
  std::string EditMode;
  // The references OpenTopic has still to load, one backslash and three
  // digits each; emptied when memory runs short.
  std::string PendingRefs;

  static constexpr auto kTexts = std::tuple{&ViewerReturn::ViewMode, &ViewerReturn::EditMode, &ViewerReturn::PendingRefs};
};

// Which menu and item the menu loop shows, and what it does next.
struct MenuCursor {
  std::string TopicCode;  // the first four characters of the item Enter ran ("DATA", "KEY ")
  int CurrentMenu = 0;    // the menu on screen, 1..5; 0 only until ShowMenu applies MenuStep
  int MenuStep = 0;       // -1, 0 or +1: added to CurrentMenu by ShowMenu, which redraws the frame unless 0
  int SelectedItem = 0;   // the highlighted item of the menu, 1..ItemCount; 0 none yet
  int PendingMove = 0;    // steps the bar moves before the items are drawn next; then 0
  int ItemCount = 0;      // items in the menu (9, 10, 9, 10, 7); -1 while a command owns the screen
  int MenuOffset = 0;     // the global number before the menu's first item (0, 9, 19, 28, 38)
  int ItemNumber = 0;     // the global number of the item run or helped; 0 after help left with Esc
  std::string PendingKey;   // the key that closed help, handled after the next item redraw; "" none
  std::string MenuWaiting;  // kYes while the menu waits for a key: help opens only then
  // The last key a scrolling window read. Nothing is decided by it any more
  // (the decoder is handed its key); it is kept because it has always been
  // charged against the text memory, which the worksheet gauge shows.
  std::string LastKey;

  static constexpr auto kTexts =
      std::tuple{&MenuCursor::TopicCode, &MenuCursor::PendingKey, &MenuCursor::MenuWaiting, &MenuCursor::LastKey};
};

// The firm profile, loaded at start-up and saved by the questionnaire.
struct FirmAnswers {
  FirmProfile Firm;

  static constexpr auto kTexts = std::tuple{&FirmAnswers::Firm};
};

// The configuration of CFIG.QDX and what is derived from it.
struct DiskConfiguration {
  std::string StateName;   // the selected state, "CALIFORNIA"; "" before one is chosen
  std::string StateCode;   // its code in the data files: "CA", "NB" for Nebraska, "WS" for Wisconsin
  std::string BookTitle;   // the state guide book, "QUILLSTART IN " and the state name
  std::string StateField;  // CFIG.QDX's state field as read: a state name, or kInstallMode
  std::string ColourDisplay;  // kYes on a colour display, kNo on a monochrome one
  std::string DriveLetters;   // the program files' drive, then the F2.. topic files' ("AB", "CC")
  std::string ProgramDrive;   // "A:": the first drive letter and a colon, "" the current directory
  std::string TextDrive;      // the drive of the F2.. topic files, in the same form
  std::string LastStartDate;  // MM-DD-YYYY of the last start; "" makes the next one a first start today
  std::string ScreenTexture;  // one of the four texture:: names
  int AgeReminderMonth = 0;   // the month number the age warning is next due in; 0 not set
  int ConfigChanged = 0;      // 1 when the drives were changed in this start's dialog, else 0

  static constexpr auto kTexts =
      std::tuple{&DiskConfiguration::StateName,    &DiskConfiguration::StateCode,     &DiskConfiguration::BookTitle,
                 &DiskConfiguration::StateField,   &DiskConfiguration::ColourDisplay, &DiskConfiguration::DriveLetters,
                 &DiskConfiguration::ProgramDrive, &DiskConfiguration::TextDrive,     &DiskConfiguration::LastStartDate,
                 &DiskConfiguration::ScreenTexture};
};

// The texture's characters, derived from ScreenTexture by ApplyTexture.
struct TextureCharacters {
  int FillChar = 0;      // the background character: 176 (light shade) or a blank
  int ShadowChar = 0;    // the shadow character: 178 or 177 (shades) or a blank
  int ShadowColour = 0;  // the shadows' background colour (3, or 0 in kMonochrome)

  static constexpr auto kTexts = std::tuple{};
};

// How old the edition is, in months counted from December 1988.
struct EditionAge {
  int MonthNumber = 0;    // today's month: January 1990 is 13
  int EditionMonth = 0;   // the edition's month, 13; an earlier today means a wrong clock
  int AgeLimitMonth = 0;  // from this month on (31, July 1991) the edition is old
  int EditionOld = 0;     // -1 when old and the state has a guide book, else 0
  int ReminderDue = 0;    // 1 when the age reminder's month has passed, else 0

  static constexpr auto kTexts = std::tuple{};
};

// Texts set once at start-up for the title and exit screens.
struct StartUpTexts {
  std::string UpperHalfLine;  // 78 upper half blocks, the rule of the title screens
  std::string TenBlanks;      // ten blanks
  std::string BannerCredit;   // the publisher's line at the end of the banner

  static constexpr auto kTexts =
      std::tuple{&StartUpTexts::UpperHalfLine, &StartUpTexts::TenBlanks, &StartUpTexts::BannerCredit};
};

// The built-in data list's read position.
struct DataListCursor {
  int DataListPosition = 1;  // the item ReadDataItem reads next, 1-based

  static constexpr auto kTexts = std::tuple{};
};

// The worksheet editor's undo and typing mode.
struct WorksheetEditing {
  std::string UndoText;  // the line last edited or deleted, as it was; "" nothing to undo
  std::string UndoKind;  // "edited" or "deleted"; "" nothing to undo
  int UndoLine = 0;      // the line it stood on; 0 nothing to undo
  enum class Typing { Overwrite, Insert };
  // Overwrite at start; kept from one worksheet run to the next.
  Typing TypingMode = Typing::Overwrite;

  static constexpr auto kTexts = std::tuple{&WorksheetEditing::UndoText, &WorksheetEditing::UndoKind};
};

// The memory recovery's own mark.
struct RecoveryMark {
  // True right after a recovery, so that a command that still finds memory
  // short runs anyway instead of recovering without end.
  bool RecoveredOnce = false;

  static constexpr auto kTexts = std::tuple{};
};

// Every part; clearing them all (the memory recovery) is assigning a fresh
// ProgramState. A part must be listed in StateParts too, or the text
// memory check fails to compile.
struct ProgramState : TextArrays,
                      TextPositions,
                      ViewerReturn,
                      MenuCursor,
                      FirmAnswers,
                      DiskConfiguration,
                      TextureCharacters,
                      EditionAge,
                      StartUpTexts,
                      DataListCursor,
                      WorksheetEditing,
                      RecoveryMark {};

using StateParts = std::tuple<TextArrays, TextPositions, ViewerReturn, MenuCursor, FirmAnswers, DiskConfiguration,
                              TextureCharacters, EditionAge, StartUpTexts, DataListCursor, WorksheetEditing,
                              RecoveryMark>;

}  // namespace tw
