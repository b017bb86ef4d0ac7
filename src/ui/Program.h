#pragma once
// The program-wide state and the services it runs on. Every routine takes
// the Program by reference; nothing is global, so tests can run many
// programs in one process. Clearing every variable (the memory recovery) is
// assigning a fresh ProgramState, which keeps the services.
#include <array>
#include <string>

#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/TextStore.h"
#include "ui/FirmProfile.h"

namespace tw {

constexpr int kTextLines = 550;
constexpr int kMenuItems = 45;
constexpr int kWorkSlots = 70;

struct ProgramState {
  // Text arrays.
  std::array<std::string, kTextLines + 1> TextLines{};  // 1..550
  std::array<std::string, kMenuItems + 2> MenuItems{};  // 1..45
  std::array<std::string, 6> MenuTitles{};               // 1..5
  std::array<std::string, kWorkSlots + 1> WorkList{};    // field entry slots

  // Positions over TextLines.
  int TextEnd = 0, PrintFrom = 0, PrintEnd = 0;
  int WindowTop = 0, WindowBottom = 0, ScrollEnd = 0;
  // The viewer's return state.
  std::string ViewMode;
  int ReturnLine = 0, PendingReturn = 0, SavedBottom = 0, XrefLine = 0;
  std::string EditMode;
  // The reference list OpenTopic is working through.
  std::string PendingRefs;

  // Menu cursor.
  std::string TopicCode;
  int CurrentMenu = 0, MenuStep = 0, SelectedItem = 0, PendingMove = 0;
  int ItemCount = 0, MenuOffset = 0, ItemNumber = 0, ScrollStep = 0;
  std::string PendingKey, MenuWaiting, LastKey, HelpMode;

  // Firm profile.
  FirmProfile Firm;

  // State and disk configuration.
  std::string StateName, StateCode, BookTitle, StateField;
  std::string ColourDisplay, DriveLetters, ProgramDrive, TextDrive;
  std::string LastStartDate, ScreenTexture;
  int AgeReminderMonth = 0, ConfigChanged = 0;

  // Screen texture.
  int FillChar = 0, ShadowChar = 0, ShadowColour = 0;

  // Edition age.
  int MonthNumber = 0, EditionMonth = 0, AgeLimitMonth = 0;
  int EditionOld = 0, ReminderDue = 0;

  // Shared constants set at start-up.
  std::string UpperHalfLine, TenBlanks, BannerCredit;

  // Field entry inputs.
  int FieldRow = 0, FieldCol = 0, FieldLength = 0;

  // The built-in data list's read position (an item number, 1-based).
  int DataListPosition = 1;

  // Worksheet undo state.
  std::string UndoText, UndoKind;
  int UndoLine = 0;
  // The worksheet editor's typing mode: overwrite at start, kept from one
  // worksheet run to the next.
  enum class Typing { Overwrite, Insert };
  Typing TypingMode = Typing::Overwrite;

  // Set when a memory recovery has just run, so a command that still finds
  // memory short runs anyway instead of recovering without end.
  bool RecoveredOnce = false;
};

struct Services {
  Screen& screen;
  Keyboard& keyboard;
  Clock& clock;
  Speaker& speaker;
  Display& display;
  Files& files;
  Printer& printer;
  TextStore store;
};

struct Program : ProgramState {
  explicit Program(Services services) : svc(services) {}
  Services svc;

  Screen& screen() { return svc.screen; }
  // The clearing of the memory recovery: every variable back to its
  // initial value, services kept.
  void ClearState() { static_cast<ProgramState&>(*this) = ProgramState{}; }
};

// Shorthands used everywhere.
inline void Locate(Program& p, int row, int col) { p.svc.screen.Locate(row, col); }
inline void Color(Program& p, int fg, int bg) { p.svc.screen.Color(fg, bg); }
inline void Print(Program& p, const std::string& text) { p.svc.screen.Print(text); }
inline void PrintAt(Program& p, int row, int col, const std::string& text) {
  p.svc.screen.Locate(row, col);
  p.svc.screen.Print(text);
}
inline void PrintAt(Program& p, int row, int col, int fg, int bg, const std::string& text) {
  p.svc.screen.Color(fg, bg);
  PrintAt(p, row, col, text);
}
inline void Tone(Program& p, int hz, int ticks) { p.svc.speaker.Tone(hz, ticks); }
inline std::string WaitKey(Program& p) { return p.svc.keyboard.Wait(); }
// Runs a wait for input with the cursor on what is selected (row, col),
// where a screen reader finds it; then the cursor is back where drawing
// left it.
template <typename Waiting>
auto WithCursorAt(Program& p, int row, int col, Waiting wait) {
  Screen& screen = p.svc.screen;
  int drawnRow = screen.Row();
  int drawnCol = screen.Col();
  screen.Locate(row, col);
  auto got = wait();
  screen.Locate(drawnRow, drawnCol);
  return got;
}
// Waits for a key, the cursor on (row, col) meanwhile.
inline std::string WaitKeyAt(Program& p, int row, int col) {
  return WithCursorAt(p, row, col, [&p] { return p.svc.keyboard.Wait(); });
}
// Waits for a key or a mouse event, the cursor on (row, col) meanwhile.
inline Input WaitInputAt(Program& p, int row, int col) {
  return WithCursorAt(p, row, col, [&p] { return p.svc.keyboard.WaitInput(); });
}
inline std::string Today(Program& p) { return p.svc.clock.Today(); }

// Free text memory: capacity less every string the state holds.
long FreeTextMemory(const Program& p);

}  // namespace tw
