#pragma once
// Puts the screen grid on the terminal through the library: one cell per
// grid cell with its glyph, colour pair and attributes, and the cursor. The
// grid stands centred in a larger window and leaves out one spare row in a
// window of 24 rows; a frame hands the library only the cells that changed
// since the frame before.
#include <array>
#include <cstdint>

#include "platform/Screen.h"
#include "platform/terminal/Capabilities.h"
#include "platform/terminal/ColourPairs.h"
#include "platform/terminal/Glyphs.h"
#include "platform/terminal/Placement.h"
#include "platform/terminal/ReaderFrame.h"

namespace tw {

class Presenter {
 public:
  explicit Presenter(Screen& screen) : screen_(screen) {}

  // Once the library's screen is set up: colours, and a glyph for each byte
  // the terminal can show in one cell. With showCursor the cursor stays
  // visible on every screen, not only in entry fields. For a screen reader
  // every cell goes out as plain ASCII in the terminal's own colours.
  void Begin(const Capabilities& caps, bool showCursor = false, bool screenReader = false);
  // Whether the terminal is smaller than the grid with one row left out.
  static bool TooSmall();
  // Shows the grid if it, the cursor or the window changed since last
  // shown, or a redraw is due. Where the program only shows something
  // while time passes (a tone, a pause), not waiting for the user, a
  // screen reader's cursor stays where the user last was: placeCursor false.
  void Present(bool placeCursor = true);
  // Shows the grid now.
  void Redraw(bool placeCursor = true);
  // The next Present repaints the whole terminal.
  void Invalidate() { fullRedraw_ = true; }
  // In place of the grid: asks for a larger terminal, and says how to quit
  // when canQuit.
  static void ShowTooSmall(bool canQuit);
  // After the program was stopped: hides the cursor and redraws, which
  // sets the terminal up again.
  void Resume();
  // Where the grid stands in the window as last shown: mouse positions
  // are read through it.
  const GridPlacement& Placement() const { return placement_; }

 private:
  // Grid row r (1-based) into the library's screen: every cell, or only
  // those that differ from the frame shown before. May define colour pairs.
  void DrawRow(int r, bool all);
  // Cells first .. last (0-based columns) of grid row r.
  void DrawCells(int r, int first, int last);
  void PlaceCursor();
  // Through the library: only the cells changed, or all of them.
  void PresentThroughLibrary(bool moved);
  // The screen-reader mode's frame, written in one piece.
  void PresentForReader(bool all, bool placeCursor);
  void SetCursorVisibility(bool visible);
  // The look and the character of a grid cell as the terminal gets it.
  CellLook Look(const Cell& cell) const;
  short PairFor(int fg, int bg);

  Screen& screen_;
  Capabilities caps_{};
  std::array<Glyph, 256> glyphs_{};
  ColourPairs pairs_;
  bool pairsReset_ = false;  // pairs were redefined during this frame
  bool showCursor_ = false;
  bool screenReader_ = false;
  Screen shown_;  // the grid as last handed to the library
  GridPlacement placement_{};
  RowDropper dropper_;
  std::uint64_t presentedGeneration_ = 0;
  int presentedRow_ = 0, presentedCol_ = 0;  // the grid cursor last shown
  int presentedLines_ = 0, presentedCols_ = 0;
  bool cursorShown_ = false;  // whether the hardware cursor is on
  // The screen-reader mode: its control strings, the rows the terminal
  // shows (none known before the first frame), the cell the cursor is on.
  ReaderControls readerControls_;
  ReaderRows readerShown_{};
  bool readerShownKnown_ = false;
  int readerCursorRow_ = 1, readerCursorCol_ = 1;
  bool fullRedraw_ = true;
};

}  // namespace tw
