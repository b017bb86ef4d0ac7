#pragma once
// Whole-program scenarios without a terminal: a temporary home with the
// files a case needs, the delivered data or none, a date, a key script, a
// text store capacity. Run until the keys are used up, then look at the
// screen, the files, the tones and the printer output.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"
#include "support/TempDir.h"
#include "ui/Program.h"

namespace tw::test {

// Key names: "Enter", "Esc", "Tab", "Backspace", "Up", "Down", "Left",
// "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del", "F1".."F10";
// anything else is typed character by character.
std::string KeyNamed(const std::string& name);

// The delivered data directory of the source tree.
std::filesystem::path DeliveredData();

class Scenario {
 public:
  Scenario();
  ~Scenario();

  Scenario& Date(const std::string& today);
  // Use the delivered data (default) or only what the case writes.
  Scenario& WithoutDeliveredData();
  Scenario& Monochrome(bool mono = true);
  // Drawn for a screen reader, as --screen-reader does.
  Scenario& ScreenReader(bool on = true);
  Scenario& Capacity(long bytes);
  // The printer destination cannot be opened.
  Scenario& PrinterFails();
  // Print to a real destination (a path, a .pdf, "|command") in place of
  // the memory port; PrinterOutput() then stays empty.
  Scenario& PrinterTo(const std::string& destination);
  // A file in the home directory, as bytes.
  Scenario& HomeFile(const std::string& name, const std::string& bytes);
  // A configuration that is past install mode, so start-up goes straight on.
  Scenario& Configured(const std::string& state = "CALIFORNIA", const std::string& code = "CA",
                       const std::string& texture = "Y", const std::string& lastStart = "");
  // Keys: each argument is a key name or text to type.
  Scenario& Keys(std::initializer_list<std::string> keys);
  Scenario& Key(const std::string& name, int times = 1);
  Scenario& TypedAhead(const std::string& name);
  // A mouse event at a grid cell (row, column 1-based).
  Scenario& Mouse(MouseEvent::Action action, int row, int col);
  // A key that arrives once the program's clock has run `ticks` since the
  // key before it was taken (a poll sees it then; a wait at once).
  Scenario& Later(const std::string& name, double ticks);

  // Runs the whole program until it ends or the keys are used up.
  // Returns true when the program ended by itself.
  bool Run();
  // Builds the program without running it (for routine-level tests).
  Program& Build();

  Program& program() { return *program_; }
  Screen& screen() { return screen_; }
  HeadlessSpeaker& speaker() { return speaker_; }
  HeadlessClock& clock() { return clock_; }
  HeadlessKeyboard& keyboard() { return keyboard_; }

  // The text of a row (1-based) from a column.
  std::string Row(int row, int col = 1, int count = kCols) const;
  // Whether the text stands at that place.
  bool Shows(int row, int col, const std::string& text) const;
  // Where a text first appears on screen: {row, col}, or {0, 0}.
  std::pair<int, int> Find(const std::string& text) const;
  int Fg(int row, int col) const;
  int Bg(int row, int col) const;
  bool Blink(int row, int col) const;

  std::filesystem::path Home() const { return home_; }
  bool HasHomeFile(const std::string& name) const;
  std::string HomeFileBytes(const std::string& name) const;
  std::string PrinterOutput() const;
  const std::vector<ToneRecord>& Tones() const { return speaker_.Tones(); }
  bool Sounded(int hz, int ticks) const;

 private:
  TempDir scratch_{"tradewise-test"};
  std::filesystem::path home_, data_;
  bool useData_ = true;
  bool mono_ = false;
  bool screenReader_ = false;
  bool printerFails_ = false;
  std::string printerTo_;
  long capacity_ = TextStore::kDefaultCapacity;
  Screen screen_;
  HeadlessKeyboard keyboard_;
  HeadlessClock clock_{"03-15-1990"};
  HeadlessSpeaker speaker_;
  HeadlessDisplay display_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Printer> printer_;
  std::string printerOutput_;
  std::unique_ptr<Program> program_;
};

// The screen as two planes: characters (CP437 bytes shown as UTF-8) and one
// attribute letter per cell, for golden files kept under tests/screens.
// Without droppedRow (1..25) when one is given.
std::string RenderScreen(const Screen& screen, int droppedRow = 0);
// Compares with tests/screens/<name>.txt; writes the file when
// TRADEWISE_UPDATE_SCREENS is set. Returns "" when they agree, else a diff.
std::string CompareWithGolden(const Screen& screen, const std::string& name);
// The screen as a 24-row terminal shows it, without droppedRow, compared
// with tests/screens24/<name>.txt in the same way.
std::string CompareWithGolden24(const Screen& screen, int droppedRow, const std::string& name);
// The screen as the screen-reader mode sends it to the terminal (ASCII, no
// attributes) and where the cursor stands, at 25 rows or, with `rows24`, as
// a terminal of 24 rows shows it; compared with tests/screens_reader/.
std::string RenderForScreenReader(const Screen& screen, int droppedRow = 0);
// One row as a screen reader is given it (80 characters).
std::string ReaderRow(const Screen& screen, int row);
std::string CompareWithReaderGolden(const Screen& screen, const std::string& name, bool rows24 = false);

// A topic-format file from lines (CR LF each, bytes as given).
std::string Lines(std::initializer_list<std::string> lines);

}  // namespace tw::test
