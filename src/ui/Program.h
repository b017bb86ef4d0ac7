#pragma once
// The program-wide state and the services it runs on. Every routine takes
// the Program by reference; nothing is global, so tests can run many
// programs in one process. Clearing every variable (the memory recovery) is
// assigning a fresh ProgramState, which keeps the services.
#include <string>

#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/TextStore.h"
#include "ui/AccessState.h"
#include "ui/ProgramState.h"

namespace tw {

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
  // Where the user is, for Ctrl-G and a screen reader (ui/Access.h).
  AccessState access;
  // A line for the user once the terminal is put back ("" for none): what
  // a command that ends the program did.
  std::string closingNote;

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
// The waits for a key (or a key or a mouse event), the cursor where drawing
// left it or on (row, col). Ctrl-G in them says where the user is until the
// next key, which is then the key (ui/Access.h).
std::string WaitKey(Program& p);
std::string WaitKeyAt(Program& p, int row, int col);
Input WaitInputAt(Program& p, int row, int col);
// The waits of an entry field, where Ctrl-G is typed like any other key.
std::string WaitFieldKey(Program& p);
std::string WaitFieldKeyAt(Program& p, int row, int col);
inline std::string Today(Program& p) { return p.svc.clock.Today(); }

// Free text memory: capacity less every string the state holds.
long FreeTextMemory(const Program& p);

}  // namespace tw
