#pragma once
// Puts the screen grid on the terminal through the library: one cell per
// grid cell with its glyph, colour pair and attributes, and the cursor.
#include <array>
#include <cstdint>

#include "platform/Screen.h"
#include "platform/terminal/Capabilities.h"
#include "platform/terminal/ColourPairs.h"
#include "platform/terminal/Glyphs.h"

namespace tw {

class Presenter {
 public:
  explicit Presenter(Screen& screen) : screen_(screen) {}

  // Once the library's screen is set up: colours, and a glyph for each byte
  // the terminal can show in one cell.
  void Begin(const Capabilities& caps);
  // Whether the terminal is smaller than the grid.
  static bool TooSmall();
  // Shows the grid if it changed since last shown or a redraw is due.
  void Present();
  // Shows the whole grid now.
  void Redraw();
  // The next Present redraws every cell.
  void Invalidate() { fullRedraw_ = true; }
  // In place of the grid: asks for a larger terminal.
  static void ShowTooSmall();
  // After the program was stopped: hides the cursor and redraws, which
  // sets the terminal up again.
  void Resume();

 private:
  // One grid row (0-based) into the library's screen; may define colour pairs.
  void DrawRow(int r);
  short PairFor(int fg, int bg);

  Screen& screen_;
  Capabilities caps_{};
  std::array<Glyph, 256> glyphs_{};
  ColourPairs pairs_;
  bool pairsReset_ = false;  // pairs were redefined during this frame
  std::uint64_t presentedGeneration_ = 0;
  bool cursorShown_ = false;  // whether the hardware cursor is on
  bool fullRedraw_ = true;
};

}  // namespace tw
