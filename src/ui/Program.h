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
