#pragma once
// The built-in topic index, its quick scan, the keyword search and the
// field entry line.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// Fills TextLines 1 to 174; in keyword mode its caller carries on at once,
// else it runs the quick scan (left with Esc: the caller carries on).
[[nodiscard]] Handover FillIndex(Program& p);
// Left with Esc in the entry field: the caller carries on.
[[nodiscard]] Handover RunKeywordSearch(Program& p);

// Where an answer is typed: the row and column of its first character, and
// how many characters it takes (0 means 5; at most 69). A reason (why the
// answer before was refused) stands in the field, or where reasonRow and
// reasonCol say, with the cursor on it, until the first key.
struct FieldPlace {
  int row;
  int col;
  int length = 0;
  std::string reason = {};
  int reasonRow = 0;  // 0: in the field
  int reasonCol = 0;
};
// Reads an answer typed at `field`; returns the text (never empty) or Esc.
std::string EnterField(Program& p, FieldPlace field);
// The character filter of the field entry.
char FilterFieldChar(char c);

// What can be watched of the search passes: every text searched and every
// index line offered for confirmation.
struct SearchWatch {
  std::function<void(const std::string&)> searched;
  std::function<void(int)> offered;
};

// The five search passes for one key over TextLines 11 to 174 as the
// keyword mode of FillIndex leaves them. Each key starts with an empty
// rejected list.
class KeywordPasses {
 public:
  explicit KeywordPasses(Program& p, SearchWatch watch = {}) : p_(p), watch_(std::move(watch)) {}

  // Runs the passes in order until one accepts a line or Esc is pressed.
  void Run(const std::string& key);
  int Accepted() const { return accepted_; }
  bool Escaped() const { return escaped_; }

 private:
  void SingleSearch(const std::string& text);
  void Offer(int k, const std::string& line);
  void ShortenedSearch(const std::string& text);
  bool Rejected(int line) const;
  bool Done() const { return accepted_ > 0 || escaped_; }

  Program& p_;
  SearchWatch watch_;
  std::array<int, 10> rejected_{};  // 0 = free slot
  int accepted_ = 0;
  bool escaped_ = false;
};

}  // namespace tw
