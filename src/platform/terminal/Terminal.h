#pragma once
// The real terminal: presents the screen grid through ncursesw and supplies
// keys, time, tones and the display type. It owns the library's session and
// the waits, which act on signals and keep the terminal showing the grid;
// the parts it is made of each do one thing.
#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/terminal/Capabilities.h"
#include "platform/terminal/Clock.h"
#include "platform/terminal/KeyReader.h"
#include "platform/terminal/Presenter.h"

struct screen;  // ncurses' SCREEN, kept opaque here

namespace tw {

struct TerminalOptions {
  bool monochrome = false;
  bool sound = true;
  bool showCursor = false;  // the cursor visible on every screen
  bool mouse = true;        // clicks and the wheel, where the terminal reports them
  bool screenReader = false;  // drawn for a screen reader: no decoration, ASCII, plain
};

// Thrown by the waits once a signal that ends the program arrived (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT and the like) or Ctrl-C or Ctrl-\ was typed;
// main restores the terminal and exits with 128 + the signal.
class Interrupted : public std::runtime_error {
 public:
  explicit Interrupted(int signal);
  int Signal() const { return signal_; }

 private:
  int signal_;
};

class Terminal final : public Keyboard, public Clock, public Speaker, public Display {
 public:
  // An empty fixedDate means today's system date.
  Terminal(Screen& screen, TerminalOptions options, std::string fixedDate);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void Start();
  // Idempotent: normal screen, echo on, cursor visible.
  void Restore();
  // A line to show once the terminal is restored ("" for none): that the
  // terminal's type was unknown here and which one was used instead.
  const std::string& Notice() const { return notice_; }

  std::string Poll() override;
  std::string Wait() override;
  Input WaitInput() override;
  void Flush(int n) override;
  void SetInterruptKeysPlain(bool plain) override { reader_.SetInterruptKeysPlain(plain); }
  bool InterruptKeysPlain() const override { return reader_.InterruptKeysPlain(); }
  std::string Today() override;
  void Pause(int seconds) override;
  void Ticks(int n) override;
  void Tone(int hz, int ticks) override;
  bool IsMonochrome() override;
  bool ForScreenReader() override { return options_.screenReader; }

 private:
  // The library's screen for TERM, or for a type that works in its place.
  void OpenScreen();
  void RequireStarted() const;
  void CheckSignals();
  void Suspend();
  void FollowSize();
  // Shows the grid; `waiting` when the program waits for the user there,
  // which is where a screen reader's cursor goes.
  void Present(bool waiting = true);
  void WaitForSize();
  // Lets the duration pass, acting on signals and, when `showing`, showing
  // changes meanwhile; keys typed meanwhile wait in the queue.
  void Sleep(std::chrono::milliseconds duration, bool showing);
  // Reads input into the key queue (a new size asks for a redraw); false
  // when nothing arrived.
  bool ReadInput(int timeoutMs);

  TerminalOptions options_;
  std::string fixedDate_;
  std::string notice_;
  ::screen* term_ = nullptr;
  bool started_ = false;
  Capabilities caps_{};
  Presenter presenter_;
  KeyReader reader_;
  Bell bell_;
};

}  // namespace tw
