#pragma once
// The real terminal: presents the screen grid through ncursesw and supplies
// keys, time, tones and the display type.
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/terminal/Capabilities.h"
#include "platform/terminal/Glyphs.h"
#include "platform/terminal/KeyDecoder.h"

struct screen;  // ncurses' SCREEN, kept opaque here

namespace tw {

struct TerminalOptions {
  bool monochrome = false;
  bool sound = true;
};

// Thrown by the waits once SIGINT, SIGTERM or SIGHUP arrived (or Ctrl-C was
// typed); main restores the terminal and exits with 128 + the signal.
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

  std::string Poll() override;
  std::string Wait() override;
  void Flush(int n) override;
  std::string Today() override;
  void Pause(int seconds) override;
  void Ticks(int n) override;
  void Tone(int hz, int ticks) override;
  bool IsMonochrome() override;

 private:
  using SteadyClock = std::chrono::steady_clock;

  void RequireStarted() const;
  void CheckSignals();
  void Suspend();
  void Present();
  void PresentGrid();
  // One grid row (0-based) into the library's screen; may define colour pairs.
  void DrawRow(int r);
  void WaitForSize();
  static bool TooSmall();
  void Sleep(std::chrono::milliseconds duration);
  // Reads what the terminal sends within the timeout and decodes it into
  // keys_; false when nothing arrived.
  bool ReadInput(int timeoutMs);
  bool Fetch(int timeoutMs, TerminalInput& input) const;
  short PairFor(int ansiFg, int ansiBg);
  void ResetPairs();

  Screen& screen_;
  TerminalOptions options_;
  std::string fixedDate_;
  ::screen* term_ = nullptr;
  bool started_ = false;
  Capabilities caps_{};

  std::array<Glyph, 256> glyphs_{};

  std::vector<TerminalInput> raw_;  // read but not yet decoded
  std::deque<std::string> keys_;
  int pendingInterrupt_ = 0;

  std::uint64_t presentedGeneration_ = 0;
  bool cursorShown_ = false;  // whether the hardware cursor is on
  bool fullRedraw_ = true;
  SteadyClock::time_point lastBell_{};

  // Colour pairs are handed out as combinations appear, so terminals with
  // only 64 pairs still show every combination the program uses at once.
  std::vector<short> pairOf_;  // [ansiFg * 16 + ansiBg] -> pair, 0 = none
  int nextPair_ = 1;
  int maxPairs_ = 0;
  bool pairsReset_ = false;
};

}  // namespace tw
