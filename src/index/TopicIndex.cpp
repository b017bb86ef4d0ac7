// The topic index in TextLines and its quick scan: ten lines in the dialog
// window with a fixed pointer on the bottom row.
#include "index/Index.h"

#include <algorithm>

#include "platform/Basic.h"
#include "platform/Keys.h"
#include "topics/Topics.h"
#include "ui/Access.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {

constexpr int kIndexLines = 174;
constexpr int kScanEnd = 150;
constexpr int kTitleLine = 11, kFirstEntry = 13;
constexpr int kTitleItem = 10;  // the index title in the data list
constexpr std::size_t kLineWidth = 29, kNameWidth = 28;
// A page of the index is its window's ten lines less one.
constexpr int kPage = 9;

const std::string& BlockLine() {
  static const std::string line = Repeat(219, kLineWidth);
  return line;
}

bool IsKeywordMode(const Program& p) { return p.TopicCode == "KEY "; }

constexpr int kLastRow = 9;  // the window's rows are 0 to 9

// The line Enter selects: under the pointer on the bottom row, or for a
// screen reader the line being read.
int ChosenLine(const Program& p) { return ForScreenReader(p) ? p.WindowTop + p.ReadingRow : p.WindowBottom; }

void PaintIndexWindow(Program& p) {
  if (p.WindowTop < 1) {
    Tone(p, 450, 2);
    p.WindowTop = 1;
    p.WindowBottom = 10;
  }
  if (p.WindowBottom > p.ScrollEnd + 9) {
    p.WindowBottom = p.ScrollEnd + 9;
    p.WindowTop = p.WindowBottom - 9;
    Tone(p, 550, 3);
  }
  Color(p, role::kWindow);
  for (int k = p.WindowTop; k <= p.WindowBottom; ++k) {
    const std::string& line = p.TextLines[static_cast<std::size_t>(k)];
    int row = k + 9 - p.WindowTop;
    bool block = !line.empty() && static_cast<unsigned char>(line[0]) == 219;
    PrintAt(p, row, 46, block ? Chr(219) : " ");
    PrintAt(p, row, 47, line.substr(0, kNameWidth));
  }
  // Only an entry with references gets the pointer; its list starts right
  // after the name field. A screen reader's pointer is the cursor.
  const std::string& chosen = p.TextLines[static_cast<std::size_t>(p.WindowBottom)];
  if (!ForScreenReader(p) && p.WindowBottom >= kFirstEntry && p.WindowBottom <= p.ScrollEnd &&
      chosen.find('\\') == kNameWidth)
    PrintAt(p, 18, 46, Chr(16));
}

void MoveWindow(Program& p, int step) {
  p.WindowTop += step;
  p.WindowBottom += step;
}

// For a screen reader the reading line moves first and the list scrolls
// only at the window's edges, as in the text viewer, so that the line that
// changes is the line the cursor is on; a page puts it on the top row. It
// stays within the title and the entries.
void MoveReadingLine(Program& p, int step) {
  if (step == -kPage || step == kPage) {
    MoveWindow(p, step);
    p.ReadingRow = std::clamp(kTitleLine - std::max(p.WindowTop, 1), 0, kLastRow);
    return;
  }
  const int line = p.WindowTop + p.ReadingRow + step;
  if (line > p.ScrollEnd) return Tone(p, 550, 3);
  if (line < kTitleLine) return Tone(p, 450, 2);
  const int row = p.ReadingRow + step;
  if (row >= 0 && row <= kLastRow) {
    p.ReadingRow = row;
    SayRowAgain(p, 9 + row);
  } else {
    MoveWindow(p, step);
  }
}

// Waits for a key that moves the list, selects or leaves.
enum class ScanAction { Move, Select, Leave };

ScanAction ReadScanKey(Program& p) {
  const bool reader = ForScreenReader(p);
  for (;;) {
    std::string k = WaitScrollKey(p, 9 + (reader ? p.ReadingRow : kLastRow), 46);  // the pointer's line
    if (k == key::kEsc) return ScanAction::Leave;
    if (k == key::kEnter) return ScanAction::Select;
    p.LastKey = k;
    std::optional<int> step = WindowScrollStep(k);
    if (!step) continue;
    switch (*step) {
      case -scroll::kPage: step = -kPage; break;
      case scroll::kPage: step = kPage; break;
      case scroll::kToTop:
        p.WindowTop = kTitleLine;
        p.WindowBottom = kTitleLine + 9;
        p.ReadingRow = kFirstEntry - kTitleLine;
        return ScanAction::Move;
      case scroll::kToEnd:
        p.WindowBottom = p.ScrollEnd;
        p.WindowTop = p.ScrollEnd - 9;
        p.ReadingRow = kLastRow;
        return ScanAction::Move;
      default: break;
    }
    if (reader)
      MoveReadingLine(p, *step);
    else
      MoveWindow(p, *step);
    return ScanAction::Move;
  }
}

// What Ctrl-G says of the scan: the entry at the pointer.
Whereabouts ScanWhereabouts(const Program& p) {
  const std::string& line = p.TextLines[static_cast<std::size_t>(ChosenLine(p))];
  std::string name = line.substr(0, kNameWidth);
  name.erase(name.find_last_not_of(' ') + 1);
  const int entry = ChosenLine(p) - kFirstEntry + 1;
  const int entries = kScanEnd - kFirstEntry + 1;
  std::string position;
  if (entry >= 1 && entry <= entries)
    position = "entry " + std::to_string(entry) + " of " + std::to_string(entries) + (name.empty() ? "" : ": " + name);
  return {"Topic index", position, "Up Down PgUp PgDn scroll, Enter opens the entry at the pointer, Esc menu",
          std::to_string(entries) + " entries"};
}

Handover QuickScan(Program& p) {
  ScreenContext scan(p, [&p] { return ScanWhereabouts(p); });
  for (;;) {
    PaintIndexWindow(p);
    p.svc.keyboard.Flush(15);
    switch (ReadScanKey(p)) {
      case ScanAction::Leave: return kCarryOn;
      case ScanAction::Select: {
        // Headings, the title and the block lines open nothing.
        const std::string& chosen = p.TextLines[static_cast<std::size_t>(ChosenLine(p))];
        if (chosen.find('\\') == std::string::npos) break;
        return OpenTopic(p, TopicEntry::FromIndex, chosen);
      }
      case ScanAction::Move: break;
    }
  }
}

}  // namespace

Handover FillIndex(Program& p) {
  ClearMenuPane(p);
  Color(p, role::kWindow);
  p.ScrollEnd = IsKeywordMode(p) ? kIndexLines : kScanEnd;
  SetDataListPosition(p, kTitleItem);
  for (int k = 1; k <= kIndexLines; ++k) {
    bool outside = k < kTitleLine || k > p.ScrollEnd;
    p.TextLines[static_cast<std::size_t>(k)] = outside ? BlockLine() : ReadDataItem(p);
  }
  if (IsKeywordMode(p)) return kCarryOn;
  p.TextLines[5] = "Press Up/Down cursor keys to";
  p.TextLines[6] = "scan index, or <Esc> to exit";
  p.TextLines[9] = "Use PG-UP / PG-DN for paging";
  PrintAt(p, 22, 46, role::kHint, "Press <ENTER> to select " + Chr(16) + "Item");
  Color(p, role::kWindow);
  p.WindowTop = 4;
  p.WindowBottom = 13;
  p.ReadingRow = kLastRow;
  return QuickScan(p);
}

}  // namespace tw
