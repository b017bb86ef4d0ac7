#include "worksheets/LineEditor.h"

#include <algorithm>

#include "platform/Basic.h"
#include "platform/Keys.h"
#include "topics/Topics.h"
#include "ui/Access.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {

// The editing field: the row below the current line, and the columns the
// cursor may reach (line positions 11 to 71; 1 to 10 are marker and margin).
constexpr int kFieldRow = 16;
constexpr int kFirstColumn = 15, kLastColumn = 75, kStartColumn = 24;
// The gauge's warnings.
constexpr long kLowMemory = 3000, kSaveNow = 500;
constexpr int kNearlyFull = 530;
constexpr int kLastEmptied = 549;
// The last line a worksheet may grow to: a saved worksheet has to load back
// whole, and the reader stops there.
constexpr int kLastWorksheetLine = kLastTextLine;

const char* const kEdited = "edited";
const char* const kDeleted = "deleted";

int CurrentLine(const Program& p) { return p.WindowBottom - 6; }

// Only lines of the worksheet proper carry answers; the header is read-only.
bool IsAnswerLine(const Program& p, int i) {
  if (i < p.PrintFrom || i > p.PrintEnd || i < 1 || i > kTextLines) return false;
  const std::string& line = p.TextLines[i];
  return !line.empty() && line[0] == kAnswerMarker;
}

// A worksheet near the last line has its closing line (and the block lines)
// past the end of TextLines: such lines read as the closing line's blanks
// and are not stored.
std::string LineAt(const Program& p, int i) {
  return i >= 1 && i <= kTextLines ? p.TextLines[i] : Repeat(' ', kTextWidth);
}
void SetLine(Program& p, int i, std::string text) {
  if (i >= 1 && i <= kTextLines) p.TextLines[i] = std::move(text);
}

// Lines `at` to ScrollEnd move one index down, leaving `at` to be filled.
void OpenGap(Program& p, int at) {
  for (int i = p.ScrollEnd; i >= at; --i) SetLine(p, i + 1, LineAt(p, i));
  ++p.ScrollEnd;
  ++p.PrintEnd;
}

// Line `at` goes; the lines after it up to ScrollEnd move one index up.
void CloseGap(Program& p, int at) {
  for (int i = at; i < p.ScrollEnd; ++i) SetLine(p, i, LineAt(p, i + 1));
  SetLine(p, p.ScrollEnd, Repeat(219, kTextWidth));
  --p.ScrollEnd;
  --p.PrintEnd;
}

void ClearUndo(Program& p) {
  p.UndoText.clear();
  p.UndoKind.clear();
  p.UndoLine = 0;
}

void EraseUndoHint(Program& p) { PrintAt(p, 25, 1, role::kStatus, Repeat(' ', 11)); }

void SwitchTypingMode(Program& p) {
  p.TypingMode = p.TypingMode == ProgramState::Typing::Insert ? ProgramState::Typing::Overwrite
                                                              : ProgramState::Typing::Insert;
  ShowTypingMode(p);
}

bool Inserting(const Program& p) { return p.TypingMode == ProgramState::Typing::Insert; }

std::string NewAnswerLine() { return Chr(kAnswerMarker) + Repeat(' ', 18) + Repeat('_', 52); }

// The character under the cursor in its typing-mode colours; a blank shows
// as a block so the cursor is seen. For a screen reader the terminal's own
// cursor shows where typing goes, and a drawn block would only be spoken.
void DrawCursor(Program& p, const std::string& buffer, int column) {
  char under = buffer[static_cast<std::size_t>(column - 5)];
  if (ForScreenReader(p)) {
    PrintAt(p, kFieldRow, column, role::kEditField, std::string(1, under));
    return;
  }
  bool insert = Inserting(p);
  if (under == ' ')
    PrintAt(p, kFieldRow, column, insert ? role::kInsertCursor : role::kOverwriteCursor, Chr(219));
  else
    PrintAt(p, kFieldRow, column, insert ? role::kInsertCursorOnText : role::kOverwriteCursorOnText,
            std::string(1, under));
}

void RedrawField(Program& p, const std::string& buffer) {
  PrintAt(p, kFieldRow, 6, role::kEditField, buffer.substr(1));
}

// Enter on an answer line: the line is edited in the field below it.
class LineEdit {
 public:
  explicit LineEdit(Program& p)
      : p_(p), current_(CurrentLine(p)), buffer_(Fit(p.TextLines[current_], kTextWidth)) {}
  // Returns how many lines the window then moves.
  int Run();

 private:
  void ShowField();
  // False when Enter or Esc ends the edit.
  bool TakeKey(const std::string& k);
  void TabForward();
  void MoveOrErase(const std::string& k);
  void Type(char c);
  void StoreLine();
  std::size_t AtCursor() const { return static_cast<std::size_t>(column_ - 5); }

  Program& p_;
  const int current_;
  std::string buffer_;
  int column_ = kStartColumn;
};

int LineEdit::Run() {
  ShowField();
  std::string k;
  do {
    DrawCursor(p_, buffer_, column_);
    k = WaitFieldKeyAt(p_, kFieldRow, column_);
  } while (TakeKey(k));
  if (k == key::kEsc) return 0;
  StoreLine();
  return 1;
}

void LineEdit::ShowField() {
  DrawDoubleBox(p_, 18, 24, 2, role::kEditBox);
  PrintAt(p_, 19, 26, "Press <Enter> to enter changes");
  PrintAt(p_, 20, 26, "or else press <Esc> to cancel");
  PrintAt(p_, kFieldRow, 5, role::kEditField, buffer_);
  EraseUndoHint(p_);
}

bool LineEdit::TakeKey(const std::string& k) {
  if (k == "\"") return true;  // a line never holds one
  if (k == key::kTab) {
    TabForward();
    return true;
  }
  MoveOrErase(k);
  if (k == key::kEnter || k == key::kEsc) return false;
  column_ = std::clamp(column_, kFirstColumn, kLastColumn);
  // Code page 437's letters and signs above 127 are typed like ASCII.
  const unsigned char c = k.size() == 1 ? static_cast<unsigned char>(k[0]) : 0;
  if (c >= 32 && c != 127) Type(k[0]);
  RedrawField(p_, buffer_);
  return true;
}

void LineEdit::TabForward() {
  if (column_ >= 68) return;
  column_ += 8;
  RedrawField(p_, buffer_);
}

// The cursor keys, Ins, Del and Backspace; the column may end up outside
// the field until it is clamped.
void LineEdit::MoveOrErase(const std::string& k) {
  const std::size_t at = AtCursor();  // under the cursor
  switch (key::Scan(k)) {
    case key::kLeft: --column_; break;
    case key::kRight: ++column_; break;
    case key::kHome: column_ = kFirstColumn; break;
    case key::kEnd: column_ = kLastColumn + 1; break;
    case key::kIns: SwitchTypingMode(p_); break;
    case key::kDel: buffer_ = buffer_.erase(at, 1) + " "; break;
    default: break;
  }
  if (k == key::kBackspace && column_ > kFirstColumn) {
    buffer_[at - 1] = ' ';
    --column_;
  }
}

void LineEdit::Type(char c) {
  const std::size_t here = AtCursor();
  if (Inserting(p_)) {
    buffer_.insert(here, 1, c);
    buffer_.resize(kTextWidth);  // the last character is pushed out
  } else {
    buffer_[here] = c;
  }
  column_ = std::min(column_ + 1, kLastColumn);
}

void LineEdit::StoreLine() {
  p_.UndoKind = kEdited;
  p_.UndoLine = current_;
  p_.UndoText = p_.TextLines[current_];
  p_.TextLines[current_] = buffer_;
  ShowUndoHint(p_);
}

// "+": a new blank answer line after the current one.
int InsertLine(Program& p) {
  if (p.PrintEnd >= kLastWorksheetLine) {
    Tone(p, 500, 5);
    return 1;
  }
  const int current = CurrentLine(p);
  if (current + 2 >= p.PrintEnd || current <= p.PrintFrom) return 0;
  OpenGap(p, current + 1);
  SetLine(p, current + 1, NewAnswerLine());
  ClearUndo(p);
  ShowUndoHint(p);
  MemoryGauge(p);
  return 1;
}

// "-" on an answer line: the window stays and the next line moves up.
int DeleteLine(Program& p) {
  const int current = CurrentLine(p);
  p.UndoKind = kDeleted;
  p.UndoLine = current;
  p.UndoText = p.TextLines[current];
  CloseGap(p, current);
  ShowUndoHint(p);
  return 0;
}

// F2: offers to put back the line last edited or deleted.
void UndoLast(Program& p) {
  if (p.UndoLine < 7) return;  // also when there is nothing to undo
  p.WindowTop = p.UndoLine - 6;
  p.WindowBottom = p.WindowTop + 12;
  PaintWindow(p);
  PrintAt(p, 15, 11, Chr(16));
  DrawBox(p, Rect{9, 15, 1, 50}, BoxStyle::Window, role::kAlertBox);
  PrintAt(p, 10, 18, role::kAlert, "Do you want to undo last line you " + p.UndoKind + "? [Y/N]");
  const bool edited = p.UndoKind == kEdited;
  PrintAt(p, edited ? 16 : 15, 5, role::kUndoLine, p.UndoText.substr(0, kTextWidth));
  bool undo = false;
  // The cursor on the Y of "[Y/N]".
  const int answerCol = 18 + static_cast<int>(("Do you want to undo last line you " + p.UndoKind + "? [").size());
  for (;;) {
    std::string k = WaitKeyAt(p, 10, answerCol);
    if (k == key::kEsc || key::IsLetter(k, 'N')) break;
    if (key::IsLetter(k, 'Y')) {
      undo = true;
      break;
    }
  }
  if (undo) {
    if (edited) {
      SetLine(p, p.UndoLine, p.UndoText);
    } else {
      OpenGap(p, p.UndoLine);
      SetLine(p, p.UndoLine, p.UndoText);
      ShowUndoHint(p);
      MemoryGauge(p);
    }
  }
  PaintWindow(p);
  if (!undo) return;  // the hint stays and F2 can ask again
  ClearUndo(p);
  EraseUndoHint(p);
}

// The window with the typing mode and, on an answer line, the prompt to
// edit it; keys typed ahead are dropped.
void ShowEditWindow(Program& p) {
  PaintWindow(p);
  ShowTypingMode(p);
  if (IsAnswerLine(p, CurrentLine(p))) {
    PrintAt(p, 15, 5, role::kEditPrompt, "EDIT THIS?  " + Chr(16));
    PrintAt(p, 16, 5, role::kEditPromptKey, "Press <Enter>");
  }
  p.svc.keyboard.Flush(15);
}

// What the user asked of the editor: an edit ("+", "-" or Enter), to leave
// (Esc), or, with no key, to scroll by `step`.
struct EditorRequest {
  std::string key = {};
  int step = 0;
};

// Reads keys until one scrolls, asks for an edit or leaves. F2 and Ins act
// on the way.
EditorRequest ReadEditorKeys(Program& p) {
  for (;;) {
    std::string k = WaitKeyAt(p, 15, 5);  // the current line
    p.LastKey = k;
    if (key::Scan(k) == key::kF2) UndoLast(p);
    if (key::Scan(k) == key::kIns) SwitchTypingMode(p);
    if (k == key::kEsc || k == "-" || k == "+" || k == key::kEnter) return {k};
    if (k == " ") return {.step = scroll::kLine};
    if (std::optional<int> step = DecodeScrollKey(k)) return {.step = *step};
  }
}

// Returns how many lines the window then moves; only "+" acts off an
// answer line.
int ApplyEdit(Program& p, const std::string& edit) {
  if (edit == "+") return InsertLine(p);
  if (!IsAnswerLine(p, CurrentLine(p))) return 0;
  if (edit == "-") return DeleteLine(p);
  return LineEdit(p).Run();
}

void MoveEditWindow(Program& p, int step) {
  if (step == scroll::kToTop) {
    p.WindowTop = p.PrintFrom;
    p.WindowBottom = p.PrintFrom + 12;
  } else if (step == scroll::kToEnd) {
    p.WindowBottom = p.ScrollEnd;
    p.WindowTop = p.ScrollEnd - 12;
  } else {
    p.WindowTop += step;
    p.WindowBottom += step;
  }
}

// What Ctrl-G says of the editor; lines are counted from the worksheet's
// first line.
Whereabouts EditorWhereabouts(const Program& p, const std::string& title) {
  const int lines = std::max(1, p.PrintEnd - p.PrintFrom + 1);
  const int line = std::clamp(CurrentLine(p) - p.PrintFrom + 1, 1, lines);
  return {"Worksheet editor: " + title, "line " + std::to_string(line) + " of " + std::to_string(lines),
          "Up Down PgUp PgDn move, Enter edits, plus adds, minus removes, F2 undo, Ins insert or overwrite, Esc save or print",
          std::to_string(lines) + " lines"};
}

}  // namespace

void ShowTypingMode(Program& p) {
  PrintAt(p, 1, 50, role::kTypingModeKey, " Ins Key " + Chr(16));
  PrintAt(p, 1, 60, role::kTypingMode, std::string(Inserting(p) ? "   INSERT " : " OVERWRITE") + " MODE ");
}

void ShowUndoHint(Program& p) {
  if (p.UndoKind.empty()) return EraseUndoHint(p);
  // In words for a screen reader, which would say the dash and not the "?".
  if (ForScreenReader(p)) return PrintAt(p, 25, 1, role::kStatus, "F2: undo  ");
  PrintAt(p, 25, 1, role::kStatusKey, "  F2");
  Color(p, role::kStatusKeyName);
  Print(p, "-UNDO?");
}

long GaugeFigure(const Program& p) {
  long free = FreeTextMemory(p);
  return p.PrintEnd > kNearlyFull ? RoundHalfEven(0.06 * static_cast<double>(free)) : free;
}

void MemoryGauge(Program& p) {
  const long free = FreeTextMemory(p);
  const long n = GaugeFigure(p);
  // For a screen reader the gauge is shorter, to leave the row's end to the
  // position.
  PrintAt(p, 25, 12, role::kStatusNote, ForScreenReader(p) ? "MEMORY: " : "WORKSHEET MEMORY SPACE: ");
  if (free < kLowMemory) Color(p, role::kAlert);
  Print(p, " " + NumberForm(static_cast<double>(n)) + " bytes left");
  if (n < kSaveNow) {
    Tone(p, 600, 5);
    Print(p, "--SAVE FILE ON DISK NOW!");
  } else {
    Print(p, Repeat(' ', 23));
  }
  // Drops the last block lines and whatever longer texts left behind.
  for (int i = p.PrintEnd + 10; i <= kLastEmptied; ++i) p.TextLines[i].clear();
}

void EditWorksheet(Program& p, const std::string& title) {
  ScreenContext editing(p, [&p, &title] { return EditorWhereabouts(p, title); });
  for (;;) {
    ShowEditWindow(p);
    const EditorRequest request = ReadEditorKeys(p);
    if (request.key == key::kEsc) return;
    MoveEditWindow(p, request.key.empty() ? request.step : ApplyEdit(p, request.key));
  }
}

}  // namespace tw
