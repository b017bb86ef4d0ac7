// The field entry line: a pointer, a blank field, and an answer typed one
// character at a time through a small filter.
#include <algorithm>
#include <optional>
#include <utility>

#include "index/Index.h"
#include "platform/Basic.h"
#include "platform/Cp437.h"
#include "platform/Keys.h"
#include "ui/Access.h"
#include "ui/Draw.h"

namespace tw {

namespace {

using key::kBackspaceCode, key::kEnterCode, key::kEscCode;
constexpr int kDefaultLength = 5;
// One slot stays free beyond the last character for the closing key.
constexpr int kLongestField = kWorkSlots - 1;

// The console's one-character read: an extended key arrives as its zero
// and then its scan code, each read on its own.
class CharReader {
 public:
  explicit CharReader(Program& p) : p_(p) {}
  char Next() {
    while (pending_.empty()) pending_ = WaitFieldKey(p_);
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
  FieldEntry(Program& p, FieldPlace field)
      : p_(p),
        row_(field.row),
        col_(field.col),
        length_(field.length),
        reason_(std::move(field.reason)),
        reasonRow_(field.reasonRow > 0 ? field.reasonRow : field.row),
        reasonCol_(field.reasonRow > 0 ? field.reasonCol : field.col),
        in_(p) {}
  // The answer, or Esc.
  std::string Run();

 private:
  char StartAnswer();
  std::optional<std::string> TypeAnswer();
  std::optional<std::string> Settle(int& n);
  std::string& Slot(int i) { return p_.WorkList[static_cast<std::size_t>(i)]; }

  Program& p_;
  const int row_, col_, length_;
  std::string reason_;  // shown until the first key, then gone
  const int reasonRow_, reasonCol_;
  CharReader in_;
};

std::string FieldEntry::Run() {
  ShownCursor cursor(p_.screen());
  for (;;) {
    char first = StartAnswer();
    if (first == kEnterCode || first == kBackspaceCode) continue;  // an answer cannot start with them
    if (first == kEscCode) return {kEscCode};
    if (std::optional<std::string> answer = TypeAnswer()) return *answer;
  }
}

// Start of field: the pointer and a cleared field, the cursor at its start
// while the first character is awaited. Returns that character as filtered,
// kept in slot 1.
char FieldEntry::StartAnswer() {
  ShowAnswerMarker(p_, row_, col_);
  Color(p_, role::kWindow);
  Print(p_, Repeat(' ', static_cast<std::size_t>(length_)));
  if (!reason_.empty()) PrintAt(p_, reasonRow_, reasonCol_, reason_);
  Locate(p_, reason_.empty() ? row_ : reasonRow_, reason_.empty() ? col_ : reasonCol_);
  // A new question's pointer is said even where the last one stood.
  SayRowAgain(p_, row_);
  BeforeWait(p_);
  char first = in_.Next();
  if (!reason_.empty()) {
    PrintAt(p_, reasonRow_, reasonCol_, role::kWindow, Repeat(' ', reason_.size()));
    if (reasonRow_ == row_) PrintAt(p_, row_, col_, Repeat(' ', static_cast<std::size_t>(length_)));
    reason_.clear();
  }
  Locate(p_, row_, col_);
  first = FilterFieldChar(first);
  Slot(1) = std::string(1, first);
  return first;
}

// The characters after the first; returns the answer or Esc, or nothing
// when the only character was erased and the field starts again.
std::optional<std::string> FieldEntry::TypeAnswer() {
  for (int i = 3; i <= length_ + 1; ++i) Slot(i).clear();
  int n = 1;
  for (;;) {
    PrintAt(p_, row_, col_, role::kWindow, Slots(p_, n));
    ++n;
    char c = in_.Next();
    if (c == kBackspaceCode) PrintAt(p_, row_, col_ + n - 2, " ");
    c = FilterFieldChar(c);
    Slot(n) = std::string(1, c);
    if (c == kBackspaceCode && n == 2) return std::nullopt;  // the only character is gone: start again
    if (std::optional<std::string> end = Settle(n)) return end;
  }
}

// Acts on the character put in slot n: an erase takes it and the one before
// it, a full field drops it. Returns the answer or Esc when the typing ends.
std::optional<std::string> FieldEntry::Settle(int& n) {
  for (;;) {
    char last = Slot(n)[0];
    if (last == kBackspaceCode) {
      Slot(n).clear();
      Slot(n - 1).clear();
      n -= 2;
    } else if (last == kEscCode) {
      return std::string(1, kEscCode);
    } else if (last == kEnterCode) {
      return Slots(p_, n - 1);
    } else if (n > length_) {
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
  // Names keep their accented letters, in capitals where there is one.
  if (IsCp437Letter(u)) return static_cast<char>(Cp437Upper(u));
  if ((u >= 35 && u <= 94) || u == 96 || u == 33 || u == kBackspaceCode || u == kEnterCode || u == kEscCode) return c;
  return ' ';
}

std::string EnterField(Program& p, FieldPlace field) {
  if (field.length == 0) field.length = kDefaultLength;
  field.length = std::min(field.length, kLongestField);
  return FieldEntry(p, field).Run();
}

}  // namespace tw
