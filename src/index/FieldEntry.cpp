// The field entry line: a pointer, a blank field, and an answer typed one
// character at a time through a small filter.
#include <optional>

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

// One answer typed into the field, its characters in WorkList 1 to n.
class FieldEntry {
 public:
  explicit FieldEntry(Program& p) : p_(p), row_(p.FieldRow), col_(p.FieldCol), in_(p) {}
  // The answer, or Esc.
  std::string Run();

 private:
  char StartAnswer();
  std::optional<std::string> TypeAnswer();
  std::optional<std::string> Settle(int& n);
  std::string& Slot(int i) { return p_.WorkList[static_cast<std::size_t>(i)]; }

  Program& p_;
  const int row_, col_;
  CharReader in_;
};

std::string FieldEntry::Run() {
  ShownCursor cursor(p_.screen());
  for (;;) {
    char first = StartAnswer();
    if (first == kEnter || first == kBackspace) continue;  // an answer cannot start with them
    if (first == kEsc) return {kEsc};
    if (std::optional<std::string> answer = TypeAnswer()) return *answer;
  }
}

// Start of field: the pointer and a cleared field, the cursor at its start
// while the first character is awaited. Returns that character as filtered,
// kept in slot 1.
char FieldEntry::StartAnswer() {
  ShowAnswerMarker(p_, row_, col_);
  Color(p_, role::kWindow);
  Print(p_, Repeat(' ', static_cast<std::size_t>(p_.FieldLength)));
  Locate(p_, row_, col_);
  char first = in_.Next();
  Locate(p_, row_, col_);
  first = FilterFieldChar(first);
  Slot(1) = std::string(1, first);
  return first;
}

// The characters after the first; returns the answer or Esc, or nothing
// when the only character was erased and the field starts again.
std::optional<std::string> FieldEntry::TypeAnswer() {
  for (int i = 3; i <= p_.FieldLength + 1; ++i) Slot(i).clear();
  int n = 1;
  for (;;) {
    PrintAt(p_, row_, col_, role::kWindow, Slots(p_, n));
    ++n;
    char c = in_.Next();
    if (c == kBackspace) PrintAt(p_, row_, col_ + n - 2, " ");
    c = FilterFieldChar(c);
    Slot(n) = std::string(1, c);
    if (c == kBackspace && n == 2) return std::nullopt;  // the only character is gone: start again
    if (std::optional<std::string> end = Settle(n)) return end;
  }
}

// Acts on the character put in slot n: an erase takes it and the one before
// it, a full field drops it. Returns the answer or Esc when the typing ends.
std::optional<std::string> FieldEntry::Settle(int& n) {
  for (;;) {
    char last = Slot(n)[0];
    if (last == kBackspace) {
      Slot(n).clear();
      Slot(n - 1).clear();
      n -= 2;
    } else if (last == kEsc) {
      return std::string(1, kEsc);
    } else if (last == kEnter) {
      return Slots(p_, n - 1);
    } else if (n > p_.FieldLength) {
      Slot(n).clear();  // a full field drops the character
      --n;
    } else {
      return std::nullopt;
    }
  }
}

}  // namespace

char FilterFieldChar(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  if ((u >= 35 && u <= 94) || u == 96 || u == 33 || u == kBackspace || u == kEnter || u == kEsc) return c;
  return ' ';
}

std::string EnterField(Program& p) {
  if (p.FieldLength == 0) p.FieldLength = kDefaultLength;
  if (p.FieldLength > kLongestField) p.FieldLength = kLongestField;
  std::string answer = FieldEntry(p).Run();
  p.FieldLength = 0;
  return answer;
}

}  // namespace tw
