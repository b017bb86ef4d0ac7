#include "ui/Access.h"

#include <algorithm>
#include <utility>

#include "platform/Basic.h"
#include "ui/Draw.h"

namespace tw {

namespace {

constexpr int kLastRow = 25;
constexpr int kWidth = 79;  // column 80 stays black

// The cursor and the colour drawing goes on with, kept across a few words
// written elsewhere.
class KeptDrawing {
 public:
  explicit KeptDrawing(Screen& screen)
      : screen_(screen), row_(screen.Row()), col_(screen.Col()), fg_(screen.Foreground()), bg_(screen.Background()) {}
  ~KeptDrawing() {
    screen_.Color(fg_, bg_);
    screen_.Locate(row_, col_);
  }
  KeptDrawing(const KeptDrawing&) = delete;
  KeptDrawing& operator=(const KeptDrawing&) = delete;

 private:
  Screen& screen_;
  int row_;
  int col_;
  int fg_;
  int bg_;
};

std::vector<Cell> CellsOf(const Screen& screen, int row) {
  std::vector<Cell> cells;
  for (int col = 1; col <= kCols; ++col) cells.push_back(screen.At(row, col));
  return cells;
}

void PutBack(Screen& screen, int row, const std::vector<Cell>& cells) {
  for (int col = 1; col <= kCols; ++col) {
    const Cell& c = cells[static_cast<std::size_t>(col - 1)];
    screen.Locate(row, col);
    screen.Color(c.fg + (c.blink ? kBlink : 0), c.bg);
    screen.Print(std::string(1, static_cast<char>(c.ch)));
  }
}

// The last rows as they were, put back once the words are read.
class SavedRows {
 public:
  SavedRows(Screen& screen, int first) : screen_(screen), first_(first), kept_(screen) {
    for (int row = first; row <= kLastRow; ++row) rows_.push_back(CellsOf(screen, row));
  }
  ~SavedRows() {
    for (int row = first_; row <= kLastRow; ++row) PutBack(screen_, row, rows_[static_cast<std::size_t>(row - first_)]);
  }
  SavedRows(const SavedRows&) = delete;
  SavedRows& operator=(const SavedRows&) = delete;

 private:
  Screen& screen_;
  int first_;
  std::vector<std::vector<Cell>> rows_;
  KeptDrawing kept_;
};

// The words broken into lines of the width, at blanks where they can be.
std::vector<std::string> Wrapped(const std::string& words, std::size_t width) {
  std::vector<std::string> lines;
  std::string rest = words;
  while (rest.size() > width) {
    std::size_t cut = rest.rfind(' ', width);
    if (cut == std::string::npos || cut == 0) cut = width;
    lines.push_back(rest.substr(0, cut));
    rest = rest.substr(std::min(rest.size(), cut + (rest[cut] == ' ' ? 1 : 0)));
  }
  lines.push_back(rest);
  return lines;
}

// Shows the words on the last row, or the last two when they are long,
// until the next key; returns that key.
template <typename Got>
Got ShowUntilNextKey(Program& p, const std::string& words, const std::function<Got()>& wait) {
  std::vector<std::string> lines = Wrapped(words, kWidth);
  if (lines.size() > 2) {
    lines.resize(2);
    lines[1] = Fit(lines[1], kWidth - 3) + "...";
  }
  const int first = kLastRow + 1 - static_cast<int>(lines.size());
  SavedRows saved(p.svc.screen, first);
  for (std::size_t i = 0; i < lines.size(); ++i)
    PrintAt(p, first + static_cast<int>(i), 1, role::kStatus, Fit(lines[i], kWidth));
  // The cursor on the words, where a screen reader reads them.
  Locate(p, first, 1);
  if (ForScreenReader(p)) p.svc.screen.RepeatRow(first);
  return wait();
}

bool IsWhereAmI(const std::string& k) { return k == kWhereAmIKey; }
bool IsWhereAmI(const Input& in) { return !in.IsMouse() && in.key == kWhereAmIKey; }

template <typename Got>
Got Answer(Program& p, const std::function<Got()>& wait) {
  Got got = wait();
  while (IsWhereAmI(got)) {
    std::string words = WhereaboutsText(p);
    if (words.empty()) words = "No more to say here.";
    got = ShowUntilNextKey(p, words, wait);
  }
  return got;
}

// The extent at the end of the last row; the one shown before is blanked
// first, unless the screen has written that row since.
void ShowExtent(Program& p, const std::string& extent) {
  AccessState& a = p.access;
  Screen& screen = p.svc.screen;
  const std::string shown = a.extentShown;
  const int shownAt = kWidth - static_cast<int>(shown.size()) + 1;
  const bool stillThere = !shown.empty() && screen.Text(kLastRow, shownAt, static_cast<int>(shown.size())) == shown;
  if (extent == shown && stillThere) return;
  KeptDrawing kept(screen);
  if (stillThere) PrintAt(p, kLastRow, shownAt, role::kStatus, Repeat(' ', shown.size()));
  const std::string fitted = extent.substr(0, static_cast<std::size_t>(kWidth - kLastRowTextEnd));
  if (!fitted.empty()) PrintAt(p, kLastRow, kWidth - static_cast<int>(fitted.size()) + 1, role::kStatus, fitted);
  a.extentShown = fitted;
}

}  // namespace

bool ForScreenReader(const Program& p) { return p.svc.display.ForScreenReader(); }

ScreenContext::ScreenContext(Program& p, std::function<Whereabouts()> describe, Opening opening,
                             std::optional<Region> alone)
    : p_(p) {
  p.access.screens.push_back(std::move(describe));
  if (!ForScreenReader(p)) return;
  if (alone) {
    p.svc.screen.PushAlone(*alone);
    alone_ = true;
  }
  if (opening != Opening::Announced) return;
  Whereabouts here = p.access.screens.back()();
  const int width = here.extent.empty() ? kWidth : kLastRowTextEnd;
  underneath_ = CellsOf(p.svc.screen, kLastRow);
  announced_ = Fit(here.screen + (here.keys.empty() ? "" : ": " + here.keys), static_cast<std::size_t>(width));
  Announce(p, announced_, width);
}

ScreenContext::~ScreenContext() {
  p_.access.screens.pop_back();
  Screen& screen = p_.svc.screen;
  if (alone_) screen.PopAlone();
  // Put back, unless the screen has written the row since.
  if (announced_.empty() || screen.Text(kLastRow, 1, static_cast<int>(announced_.size())) != announced_) return;
  KeptDrawing kept(screen);
  PutBack(screen, kLastRow, underneath_);
}

std::string WhereaboutsText(const Program& p) {
  const AccessState& a = p.access;
  if (a.screens.empty()) return a.lastMessage.empty() ? "" : "Last message: " + a.lastMessage;
  Whereabouts here = a.screens.back()();
  std::string words = here.screen;
  if (!here.position.empty()) words += ", " + here.position;
  words += ".";
  if (!here.keys.empty()) words += " " + here.keys + ".";
  if (!a.lastMessage.empty()) words += " Last message: " + a.lastMessage;
  return words;
}

std::string ReasonForScreenReader(const Program& p, const std::string& reason) {
  return ForScreenReader(p) ? reason : std::string();
}

void RememberMessage(Program& p, const std::string& text) {
  std::string trimmed = text;
  trimmed.erase(0, trimmed.find_first_not_of(' '));
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  if (!trimmed.empty()) p.access.lastMessage = trimmed;
}

void BeforeWait(Program& p) {
  if (!ForScreenReader(p)) return;
  const AccessState& a = p.access;
  ShowExtent(p, a.screens.empty() ? std::string() : a.screens.back()().extent);
}

Region BoxRegion(const Rect& box) {
  return {box.top, box.left, box.top + box.rows + 1, box.left + box.cols + 1};
}

void SayRowAgain(Program& p, int row) {
  if (ForScreenReader(p)) p.svc.screen.RepeatRow(row);
}

std::string AnswerWhereAmI(Program& p, const std::function<std::string()>& wait) { return Answer(p, wait); }
Input AnswerWhereAmI(Program& p, const std::function<Input()>& wait) { return Answer(p, wait); }

void Announce(Program& p, const std::string& words, int width) {
  if (!ForScreenReader(p) || words.empty()) return;
  KeptDrawing kept(p.svc.screen);
  PrintAt(p, kLastRow, 1, role::kStatus, Fit(words, static_cast<std::size_t>(width)));
  if (width > kLastRowTextEnd) p.access.extentShown.clear();  // written over
}

}  // namespace tw
