#pragma once
// Free text memory. Every string the program holds in its text arrays and
// text variables counts at its length plus a fixed overhead per string (the
// descriptor a string needs); free = capacity - used. The capacity is that
// of the original string space: a full topic of 550 lines of 71 characters
// fits with the loader's 12,000-byte reserve to spare.
namespace tw {

struct TextStore {
  static constexpr long kDefaultCapacity = 64000;
  static constexpr long kOverheadPerString = 3;
  long capacity = kDefaultCapacity;
};

}  // namespace tw
