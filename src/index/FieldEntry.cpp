// The field entry line: a pointer, a blank field, and an answer typed one
// character at a time through a small filter.
#include "index/Index.h"
#include "platform/Basic.h"
#include "ui/Draw.h"

namespace tw {

namespace {

constexpr char kBackspace = 8, kEnter = 13, kEsc = 27;
constexpr int kDefaultLength = 5;
// One slot stays free beyond the last character for the closing key.
constexpr int kLongestField = kWorkSlots - 1;

// The console's one-character read: an extended key arrives as its zero
// and then its scan code, each read on its own.
class CharReader {
 public:
  explicit CharReader(Program& p) : p_(p) {}
  char Next() {
    while (pending_.empty()) pending_ = WaitKey(p_);
    char c = pending_[0];
    pending_.erase(0, 1);
    return c;
  }

 private:
  Program& p_;
  std::string pending_;
};

std::string Slots(const Program& p, int last) {
  std::string text;
  for (int i = 1; i <= last; ++i) text += p.WorkList[static_cast<std::size_t>(i)];
  return text;
}

std::string EndField(Program& p, std::string result) {
  p.FieldLength = 0;
  return result;
}

}  // namespace

char FilterFieldChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  if ((u >= 35 && u <= 94) || u == 96 || u == 33 || u == kBackspace || u == kEnter || u == kEsc) return c;
  return ' ';
}

std::string EnterField(Program& p) {
  if (p.FieldLength == 0) p.FieldLength = kDefaultLength;
  if (p.FieldLength > kLongestField) p.FieldLength = kLongestField;
  auto& slot = p.WorkList;
  const int row = p.FieldRow, col = p.FieldCol;
  CharReader in(p);
  ShownCursor cursor(p.screen());
  for (;;) {
    // Start of field: the pointer and a cleared field, the cursor at its
    // start while the first character is awaited.
    ShowAnswerMarker(p, row, col);
    Color(p, role::kWindow);
    Print(p, Repeat(' ', static_cast<std::size_t>(p.FieldLength)));
    Locate(p, row, col);
    char first = in.Next();
    Locate(p, row, col);
    first = FilterFieldChar(first);
    slot[1] = std::string(1, first);
    if (first == kEnter || first == kBackspace) continue;  // an answer cannot start with them
    if (first == kEsc) return EndField(p, std::string(1, kEsc));
    for (int i = 3; i <= p.FieldLength + 1; ++i) slot[static_cast<std::size_t>(i)].clear();
    int n = 1;
    for (;;) {
      PrintAt(p, row, col, role::kWindow, Slots(p, n));
      ++n;
      char c = in.Next();
      if (c == kBackspace) PrintAt(p, row, col + n - 2, " ");
      c = FilterFieldChar(c);
      slot[static_cast<std::size_t>(n)] = std::string(1, c);
      if (c == kBackspace && n == 2) break;  // the only character is gone: start again
      for (;;) {
        char last = slot[static_cast<std::size_t>(n)][0];
        if (last == kBackspace) {
          slot[static_cast<std::size_t>(n)].clear();
          slot[static_cast<std::size_t>(n - 1)].clear();
          n -= 2;
        } else if (last == kEsc) {
          return EndField(p, std::string(1, kEsc));
        } else if (last == kEnter) {
          return EndField(p, Slots(p, n - 1));
        } else if (n > p.FieldLength) {
          slot[static_cast<std::size_t>(n)].clear();  // a full field drops the character
          --n;
        } else {
          break;
        }
      }
    }
  }
}

}  // namespace tw
