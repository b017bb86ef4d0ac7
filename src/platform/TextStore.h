#pragma once
// Free text memory. Every string the program holds in its text arrays and
// text variables counts at its length plus a fixed overhead per string (the
// descriptor a string needs); free = capacity - used. The capacity is the
// string space left to the program: a full array of 550 lines of 71
// characters still fits, and a worksheet nearing the array's end brings the
// editor's memory gauge down to its "save now" warning.
namespace tw {

struct TextStore {
  static constexpr long kDefaultCapacity = 50000;
  static constexpr long kOverheadPerString = 3;
  long capacity = kDefaultCapacity;
};

}  // namespace tw
