#pragma once
// Colour pairs handed out as combinations appear, so terminals with only 64
// pairs still show every combination one screen uses. Pure bookkeeping: the
// caller defines a fresh pair in the library.
#include <cstddef>
#include <vector>

namespace tw {

class ColourPairs {
 public:
  struct Assignment {
    short pair = 0;
    bool fresh = false;  // the pair is to be defined with these colours
    bool reset = false;  // the table ran full and started over: pairs given
                         // out before now stand for other colours
    bool operator==(const Assignment&) const = default;
  };

  // Starts over with pairs 1 .. limit - 1 to give (pair 0 is the library's).
  void Reset(int limit);
  // The pair for terminal colours 0..15 in front of 0..15.
  Assignment For(int fg, int bg);

 private:
  void Clear();

  std::vector<short> pairOf_ = std::vector<short>(std::size_t{16} * 16, 0);  // [fg * 16 + bg] -> pair, 0 = none
  int next_ = 1;
  int limit_ = 0;
};

}  // namespace tw
