// The text viewing window: thirteen lines of TextLines in a frame, with
// bullets, boxes and cross-references, scrolling, and the way back.
#include "platform/Basic.h"
#include "platform/Keys.h"
#include "topics/Topics.h"
#include <algorithm>
#include <utility>

#include "ui/Access.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {

// In these two topics PaintWindow skips cross-references and offers detail lists instead.
// FinishText tests a longer list of codes, so the two checks are not interchangeable.
bool IsDocumentTopic(const Program& p) { return p.TopicCode == "DATA" || p.TopicCode == "STAR"; }

// A checklist line with a detail topic has its reference list from column 72.
bool HasDetail(const Program& p, int line) {
  // Callers pass WindowBottom - 7 without checking it, and lines count from 1.
  if (line < 1 || line > kTextLines) return false;
  // find counts from zero, so index 71 is column 72. A backslash earlier in the visible text gives
  // a smaller index, and the line then counts as having no detail.
  return p.TextLines[line].find('\\') == static_cast<std::size_t>(kTextWidth);
}

// The hint on the last row for the cross-reference Enter opens, from
// column 9.
void ShowCrossReferenceHint(Program& p, const std::string& name) {
  PrintAt(p, 25, 1, role::kStatusNote, Repeat(' ', 79));
  PrintAt(p, 25, 9, "Hit <Enter> for more information on ");
  Color(p, role::kCrossReferenceMark);
  Print(p, " " + Chr(16));
  Color(p, role::kCrossReference);
  Print(p, " " + name);
}

void PaintCrossReference(Program& p, int k, int row, const std::string& line, int& furtherCount) {
  std::size_t mark = line.find(static_cast<char>(228));
  std::size_t endMark = line.find(static_cast<char>(232));
  if (mark == std::string::npos || endMark == std::string::npos || endMark < mark) return;
  std::string name = line.substr(mark + 1, endMark - mark - 1);
  int column = static_cast<int>(mark) + 5;  // the mark's screen column
  PrintAt(p, row, column, role::kWindow, " ");
  PrintAt(p, row, static_cast<int>(endMark) + 5, " ");
  // Enter opens the first cross-reference in view; for a screen reader the
  // one on the line being read, which is marked by nothing that would change
  // as the reading line moves: the hint stands on the last row from the
  // start (ShowCrossReferenceNote).
  if (ForScreenReader(p)) {
    if (k == CurrentViewerLine(p)) p.XrefLine = k;
    PrintAt(p, row, column + 1, role::kCrossReference, name);
  } else if (p.XrefLine == 0) {
    ShowAnswerMarker(p, row, 9);
    PrintAt(p, row, column + 1, role::kCrossReference, name);
    p.XrefLine = k;
    ShowCrossReferenceHint(p, name);
  } else {
    // Past eight further references the backgrounds wrap round.
    PrintAt(p, row, column + 1, Attr{role::kFurtherReference.fg, furtherCount % 8}, name);
    ++furtherCount;
  }
  Color(p, role::kWindow);
}

// Repaints one row of a box in the box colours over the plain text already printed. A disclaimer
// row has its edges at indexes 7 and 63, so it starts at screen column 12 with 55 characters
// inside.
void PaintBox(Program& p, int row, const std::string& line) {
  std::size_t start = line.find(static_cast<char>(179));
  if (start == std::string::npos) start = line.find(static_cast<char>(218));
  if (start == std::string::npos) start = line.find(static_cast<char>(192));
  if (start == std::string::npos) return;
  std::size_t last = line.substr(0, 70).find_last_not_of(' ');
  // A lone edge character has no right side, and the length between the edges would wrap below
  // zero.
  if (last == std::string::npos || start >= last) return;
  bool border = line.find(static_cast<char>(196)) != std::string::npos;
  PrintAt(p, row, static_cast<int>(start) + 5, role::kTextBoxBorder, line.substr(start, 1));
  Color(p, border ? role::kTextBoxBorder : role::kTextBoxInside);
  Print(p, line.substr(start + 1, last - start - 1));
  Color(p, role::kTextBoxBorder);
  Print(p, line.substr(last, 1));
  Color(p, role::kWindow);
}

// The MORE? button on the current line, and the box that explains it; for
// a screen reader the word on every line in view that has details, so that
// nothing changes as the reading line moves and the line read says it.
void PaintMoreBox(Program& p) {
  if (ForScreenReader(p)) {
    for (int k = p.WindowTop; k <= p.WindowBottom; ++k)
      if (HasDetail(p, k)) PrintAt(p, k + 9 - p.WindowTop, 5, role::kMoreButton, "  MORE?   ");
    return;
  }
  PrintAt(p, CurrentViewerRow(p), 5, role::kMoreButton, "  MORE?  " + Chr(16));
  DrawTextBox(p, BoxStyle::Single, Rect{16, 5, 4, 8}, role::kMoreBox, {" Press  ", "<ENTER> ", "for more", "details "});
}

// For a screen reader, what Enter does on a named topic is said once, on
// the last row, as the topic opens: a hint that came and went with the
// reading line would be spoken in place of the line.
void ShowCrossReferenceNote(Program& p) {
  if (!ForScreenReader(p)) return;
  bool named = false;
  for (int k = p.PrintFrom + 1; k <= p.TextEnd && k <= kTextLines && !named && !IsDocumentTopic(p); ++k) {
    const std::string& line = p.TextLines[k];
    named = line.find(static_cast<char>(228)) != std::string::npos && line.find(static_cast<char>(232)) != std::string::npos;
  }
  Announce(p, named ? "Enter on a topic's name opens it." : Repeat(' ', kLastRowTextEnd));
}

enum class Action { Repaint, Detail, CrossReference, ExitDialog };

// The first line with text after the header: the topic's title, or the
// checklist's heading; the line after the header when there is none.
int FirstTextLine(const Program& p) {
  for (int i = p.PrintFrom + 1; i <= p.TextEnd && i <= kTextLines; ++i)
    if (p.TextLines[i].substr(0, kTextWidth).find_first_not_of(' ') != std::string::npos) return i;
  return p.PrintFrom + 1;
}

std::string DocumentTitle(const Program& p) {
  std::string line = p.TextLines[FirstTextLine(p)].substr(0, kTextWidth);
  line.erase(line.find_last_not_of(' ') + 1);
  return line.substr(std::min(line.size(), line.find_first_not_of(' ')));
}

// Enter opens the checklist detail or the cross-reference in view.
Action EnterAction(const Program& p) {
  if (p.XrefLine == 0 && HasDetail(p, CurrentViewerLine(p)))
    return IsDocumentTopic(p) ? Action::Detail : Action::Repaint;
  if (p.XrefLine > 0) return Action::CrossReference;
  return Action::Repaint;
}

// Moves the window by a scroll step: a line, a page, the top or the end.
void ScrollWindow(Program& p, int step) {
  if (step == scroll::kToTop) {
    p.WindowTop = 13;
    p.WindowBottom = 25;
  } else if (step == scroll::kToEnd) {
    p.WindowBottom = p.ScrollEnd;
    p.WindowTop = p.ScrollEnd - 12;
  } else {
    p.WindowTop += step;
    p.WindowBottom += step;
  }
}

constexpr int kLastRow = 12;  // the window's rows are 0 to 12

// For a screen reader the reading line moves first and the window scrolls
// only at its edges, so that the line that comes into view is the line the
// cursor is on. A page puts it on the window's top row; Home on the first
// line of the text, End on the last.
void MoveReadingLine(Program& p, int step) {
  if (step == scroll::kToTop || step == scroll::kToEnd || step == scroll::kPage || step == -scroll::kPage) {
    ScrollWindow(p, step);
    p.ReadingRow = step == scroll::kToEnd ? kLastRow : 0;
    if (step == scroll::kToTop) p.ReadingRow = std::clamp(FirstTextLine(p) - p.WindowTop, 0, kLastRow);
    return;
  }
  const int row = p.ReadingRow + step;
  if (row >= 0 && row <= kLastRow) {
    if (p.WindowTop + row > p.ScrollEnd) return Tone(p, 550, 3);  // past the end of the text
    p.ReadingRow = row;
    SayRowAgain(p, CurrentViewerRow(p));
    return;
  }
  ScrollWindow(p, step);
}

// Waits for a key that moves the window or does something.
Action ReadViewerKey(Program& p) {
  for (;;) {
    std::string k = WaitScrollKey(p, CurrentViewerRow(p), 5);  // the current line
    p.LastKey = k;
    if (k == key::kEnter) return EnterAction(p);
    if (k == key::kEsc) return Action::ExitDialog;
    if (std::optional<int> step = WindowScrollStep(k)) {
      if (ForScreenReader(p))
        MoveReadingLine(p, *step);
      else
        ScrollWindow(p, *step);
      return Action::Repaint;
    }
  }
}

bool IsChecklist(const Program& p) { return IsDocumentTopic(p); }

// What Ctrl-G says of the viewer. Lines are counted from the title.
Whereabouts ViewerWhereabouts(const Program& p) {
  const int first = FirstTextLine(p);
  const int lines = std::max(1, p.PrintEnd - first + 1);
  const int line = std::clamp(CurrentViewerLine(p) - first + 1, 1, lines);
  std::string keys = "Up Down PgUp PgDn scroll";
  if (p.XrefLine > 0) keys += ", Enter opens the topic named";
  if (IsChecklist(p) && HasDetail(p, CurrentViewerLine(p))) keys += ", Enter shows its details";
  keys += ", Esc menu";
  return {std::string(IsChecklist(p) ? "Checklist: " : "Text viewer: ") + DocumentTitle(p),
          "line " + std::to_string(line) + " of " + std::to_string(lines), keys, std::to_string(lines) + " lines"};
}

// Enter at the exit dialog continues (false); Esc leaves (true).
bool RunExitDialog(Program& p) {
  const Region drawn = SelectBox(p);
  ScreenContext box(p, [&p] { return ChoiceWhereabouts(p); }, ScreenContext::Opening::Announced, drawn);
  for (;;) {
    std::string k = WaitKeyAt(p, 13, 25);  // the first choice
    if (k == key::kEnter) return false;
    if (key::IsLetter(k, 'P')) {
      PaintWindow(p);
      PrintText(p, {p.PrintFrom, p.PrintEnd});
      return false;
    }
    if (k == key::kEsc) return true;
  }
}

// Where the reading line starts: on the first line of the text, or where
// the user left it for a detail or a cross-reference.
int StartingReadingRow(Program& p, bool returning) {
  if (!returning) return std::clamp(FirstTextLine(p) - p.WindowTop, 0, kLastRow);
  if (p.SavedReadingRow >= 0) return std::exchange(p.SavedReadingRow, -1);
  return kLastRow - kViewerLineAboveBottom;
}

}  // namespace

void DrawTextWindow(Program& p) {
  const Rect window{8, 4, 13, kTextWidth};
  DrawBox(p, window, BoxStyle::Window, role::kWindow);
  PrintAt(p, 8, 29, role::kViewerTitle, "  TEXT VIEWING WINDOW  ");
  DrawBoxShadow(p, window);
}

void PaintWindow(Program& p) {
  Color(p, role::kWindow);
  p.XrefLine = 0;
  int furtherCount = 0;
  if (p.WindowTop < 1) {
    Tone(p, 450, 2);
    p.WindowTop = 1;
    p.WindowBottom = 13;
  }
  if (p.WindowBottom > p.ScrollEnd + 12) {
    p.WindowBottom = p.ScrollEnd + 12;
    p.WindowTop = p.WindowBottom - 12;
    Tone(p, 550, 3);
  }
  for (int k = p.WindowTop; k <= p.WindowBottom; ++k) {
    int row = k + 9 - p.WindowTop;
    std::string line = k >= 1 && k <= kTextLines ? p.TextLines[k] : std::string();
    if (!line.empty() && line[0] == 16) line[0] = ' ';
    line = Fit(line, kTextWidth);
    std::size_t dot = line.find('.');
    if (dot != std::string::npos && dot > 0 && line.find_first_not_of(' ') == dot)
      line[dot] = static_cast<char>(254);
    PrintAt(p, row, 5, role::kWindow, line);
    if (!IsDocumentTopic(p)) PaintCrossReference(p, k, row, line, furtherCount);
    PaintBox(p, row, line);
  }
  if (IsDocumentTopic(p) && (ForScreenReader(p) || HasDetail(p, CurrentViewerLine(p)))) PaintMoreBox(p);
  Color(p, role::kWindow);
}


Next StartViewer(Program& p) {
  Color(p, role::kWindow);
  const bool returning = p.ReturnLine > 0;
  p.WindowTop = 5;
  p.WindowBottom = 17;
  p.ScrollEnd = p.TextEnd + 1;
  if (p.ReturnLine > 0) {
    p.WindowBottom = p.ReturnLine + kViewerLineAboveBottom;
    p.WindowTop = p.WindowBottom - 12;
    p.ReturnLine = 0;
    if (p.ViewMode == view_mode::kCrossReference) {
      p.WindowBottom = p.SavedBottom;
      p.SavedBottom = 0;
      p.WindowTop = p.WindowBottom - 12;
      p.ViewMode.clear();
    }
  }
  if (p.PendingReturn > 0) {
    p.ReturnLine = p.PendingReturn;
    p.PendingReturn = 0;
  }
  p.TextLines[6] = p.TextLines[10] = Repeat(196, kTextWidth);
  p.TextLines[7] = "           PRESS UP/DN CURSOR KEYS OR SPACE BAR TO SCAN TEXT           ";
  p.TextLines[9] = "       USE PG-UP/PG-DN KEYS TO TURN PAGES, <Esc> TO EXIT TO MENU       ";
  p.ReadingRow = StartingReadingRow(p, returning);
  ScreenContext viewing(p, [&p] { return ViewerWhereabouts(p); });
  ShowCrossReferenceNote(p);
  for (;;) {
    PaintWindow(p);
    if (p.XrefLine == 0 && !ForScreenReader(p)) PrintAt(p, 25, 9, role::kStatus, Repeat(' ', 70));
    p.svc.keyboard.Flush(15);
    switch (ReadViewerKey(p)) {
      case Action::Repaint: break;
      case Action::Detail: {
        const int line = CurrentViewerLine(p);
        std::string references = Mid(p.TextLines[line], kTextWidth + 1);
        p.PendingReturn = line;
        ResetTextLines(p);
        p.ViewMode = view_mode::kChecklistDetail;
        return OpenTopic(p, TopicEntry::FromViewer, references);
      }
      case Action::CrossReference: {
        std::string references = p.TextLines[p.XrefLine];
        p.SavedBottom = p.WindowBottom;
        p.SavedReadingRow = p.ReadingRow;
        p.PendingReturn = p.WindowTop;
        p.ViewMode = view_mode::kCrossReference;
        p.XrefLine = 0;
        return OpenTopic(p, TopicEntry::FromViewer, references);
      }
      case Action::ExitDialog:
        if (RunExitDialog(p)) return LeaveViewer(p);
        break;
    }
  }
}

Next LeaveViewer(Program& p) {
  if (p.ViewMode == view_mode::kCrossReference) {
    // Every cross-reference leads out of the legal-entity summary.
    return OpenTopic(p, TopicEntry::FromViewer, "\\117");
  }
  if (p.ViewMode == view_mode::kChecklistDetail) {
    p.ViewMode.clear();
    return Next::GenerateChecklist;
  }
  // Back to the menu the command came from, unless it chose one.
  if (p.MenuStep == 0) SetMenuCursor(p, {.menu = p.CurrentMenu});
  return Next::RedrawMainScreen;
}

}  // namespace tw
