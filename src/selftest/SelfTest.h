#pragma once
#include <string>
#include <vector>

#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// The TEST item: ten questions, a score of 0 to 20 and its interpretation.
[[nodiscard]] Next RunSelfTest(Program& p);
// The ratings file line (1 to 8) for a score.
int RatingLineForScore(int score);
// Points for an answer key: A 2, B 1, C 0, in either case; -1 for a key
// that is no answer.
int PointsForAnswer(const std::string& key);
// What the result screen says of the score, line by line.
const std::vector<std::string>& ScoreExplanation();

}  // namespace tw
