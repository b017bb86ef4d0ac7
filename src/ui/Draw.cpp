// Boxes in the three line styles, their shadows, the answer marker.
#include "ui/Draw.h"

#include "platform/Basic.h"
#include "ui/Access.h"
#include "ui/Ui.h"

namespace tw {

namespace {

struct Corners {
  unsigned char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};

Corners CornersOf(BoxStyle style) {
  switch (style) {
    case BoxStyle::Single: return {218, 196, 191, 179, 192, 217};
    case BoxStyle::Double: return {201, 205, 187, 186, 200, 188};
    case BoxStyle::Window: return {213, 205, 184, 179, 212, 190};
  }
  return {218, 196, 191, 179, 192, 217};
}

}  // namespace

void DrawBox(Program& p, const Rect& box, BoxStyle style, Attr attr) {
  Corners c = CornersOf(style);
  PrintAt(p, box.top, box.left, attr, Chr(c.topLeft) + Repeat(c.horizontal, box.cols) + Chr(c.topRight));
  for (int row = box.top + 1; row <= box.top + box.rows; ++row)
    PrintAt(p, row, box.left, Chr(c.vertical) + Repeat(' ', box.cols) + Chr(c.vertical));
  PrintAt(p, box.top + box.rows + 1, box.left,
          Chr(c.bottomLeft) + Repeat(c.horizontal, box.cols) + Chr(c.bottomRight));
}

void DrawTextBox(Program& p, BoxStyle style, const Rect& box, Attr attr, const std::vector<std::string>& texts) {
  DrawBox(p, box, style, attr);
  for (std::size_t i = 0; i < texts.size(); ++i) PrintAt(p, box.top + 1 + static_cast<int>(i), box.left + 1, texts[i]);
  Locate(p, box.top + box.rows + 1, box.left + box.cols + 2);
}

void DrawBoxShadow(Program& p, const Rect& box) {
  int bottom = box.top + box.rows + 1;
  for (int row = box.top + 1; row <= bottom; ++row) PrintShadow(p, row, box.left - 1, 1);
  PrintShadow(p, bottom + 1, box.left - 1, box.cols + 1);
}

void PrintAt(Program& p, int row, int col, Attr a, const std::string& text) {
  if (a.meaning == Meaning::Message) RememberMessage(p, text);
  PrintAt(p, row, col, a.fg, a.bg, text);
}

void ShowAnswerMarker(Program& p, int row, int col) {
  // For a screen reader the cursor shows where the answer goes; the marker
  // would be spoken with every question.
  PrintAt(p, row, col - 1, role::kAnswerMark, ForScreenReader(p) ? std::string(" ") : std::string(1, kAnswerMarker));
}

}  // namespace tw
