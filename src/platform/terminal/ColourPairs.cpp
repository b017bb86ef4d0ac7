#include "platform/terminal/ColourPairs.h"

#include <cstddef>

namespace tw {

namespace {
constexpr int kHighestPair = 0x7FFF;  // pairs are shorts
}

void ColourPairs::Reset(int limit) {
  limit_ = limit;
  Clear();
}

void ColourPairs::Clear() {
  pairOf_.assign(std::size_t{16} * 16, 0);
  next_ = 1;
}

ColourPairs::Assignment ColourPairs::For(int fg, int bg) {
  auto index = static_cast<std::size_t>(fg) * 16 + static_cast<std::size_t>(bg);
  if (pairOf_[index] != 0) return {pairOf_[index], false, false};
  Assignment given{0, true, false};
  if (next_ >= limit_ || next_ > kHighestPair) {
    Clear();
    given.reset = true;
  }
  given.pair = static_cast<short>(next_++);
  pairOf_[index] = given.pair;
  return given;
}

}  // namespace tw
