#pragma once
#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// The TEST item: ten questions, a score of 0 to 20 and its interpretation.
[[nodiscard]] Next RunSelfTest(Program& p);
// The ratings file line (1 to 8) for a score.
int RatingLineForScore(int score);

}  // namespace tw
