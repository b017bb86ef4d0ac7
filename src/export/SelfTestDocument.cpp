// The self-test as its pages hold it: the introduction, each question with
// its three answers, the result page; then how the answers are scored and
// what each score means, from the program's rule and the ratings file.
#include "export/Builders.h"
#include "export/ShownText.h"
#include "export/TopicBlocks.h"
#include "selftest/SelfTest.h"
#include "topics/Topics.h"

namespace tw::exporting {

namespace {

constexpr std::size_t kPageLines = 13;
constexpr int kQuestions = 10;
constexpr int kRatings = 8;
constexpr int kTopScore = 20;

std::vector<std::string> ReadFile(Program& p, const std::string& name) {
  p.TextEnd = 0;
  ReadTextFile(p, name);
  return {p.TextLines.begin() + 1, p.TextLines.begin() + p.TextEnd + 1};
}

std::vector<std::string> Page(const std::vector<std::string>& lines, std::size_t page) {
  std::vector<std::string> out;
  for (std::size_t i = (page - 1) * kPageLines; i < page * kPageLines && i < lines.size(); ++i) out.push_back(lines[i]);
  return out;
}

// "A.  I end up running it": an answer starts with its letter.
bool IsAnswerStart(const std::string& shown) {
  std::string t = Trim(shown);
  return t.size() >= 3 && t[0] >= 'A' && t[0] <= 'C' && t[1] == '.' && t[2] == ' ';
}

// A question page: its heading, the question, the answers as a list.
void AddQuestion(Document& d, const std::vector<std::string>& page) {
  std::vector<std::string> shown;
  shown.reserve(page.size());
  for (const std::string& line : page) shown.push_back(ShownLine(line));
  std::size_t at = 0;
  while (at < shown.size() && Trim(shown[at]).empty()) d.blocks.push_back({Blank{}, {shown[at++]}});
  if (at == shown.size()) return;
  d.blocks.push_back({Heading{2, SingleSpaced(Trim(shown[at])), {}}, {shown[at]}});
  std::vector<std::string> question;
  std::vector<std::string> questionText;
  List answers;
  std::vector<std::string> answersText;
  for (++at; at < shown.size(); ++at) {
    bool blank = Trim(shown[at]).empty();
    if (IsAnswerStart(shown[at])) answers.items.push_back(TextItem(Trim(shown[at])));
    else if (!blank && !answers.items.empty()) answers.items.back().lines[0] = RunningText({answers.items.back().lines[0], shown[at]});
    else if (!blank) question.push_back(shown[at]);
    (answers.items.empty() ? questionText : answersText).push_back(shown[at]);
  }
  d.blocks.push_back({Paragraph{RunningText(question)}, questionText});
  for (ListItem& item : answers.items) item.lines[0] = SingleSpaced(item.lines[0]);
  d.blocks.push_back({std::move(answers), answersText});
}

// "0 or 1", "2", "3 to 5": the scores that give the same rating.
std::string ScoreRange(int low, int high) {
  if (low == high) return std::to_string(low);
  return std::to_string(low) + (high == low + 1 ? " or " : " to ") + std::to_string(high);
}

void AddScoring(Document& d, const std::vector<std::string>& ratings) {
  std::string points = "Each answer scores: A " + std::to_string(PointsForAnswer("A")) + " points, B " +
                       std::to_string(PointsForAnswer("B")) + " point, C " + std::to_string(PointsForAnswer("C")) +
                       " points.";
  d.blocks.push_back({Blank{}, {""}});
  d.blocks.push_back({Paragraph{points}, {points}});
  d.blocks.push_back({Blank{}, {""}});
  const std::vector<std::string>& explanation = ScoreExplanation();
  d.blocks.push_back({Paragraph{RunningText(explanation)}, explanation});
  d.blocks.push_back({Blank{}, {""}});
  List bands;
  std::vector<std::string> text;
  for (int low = 0; low <= kTopScore;) {
    int line = RatingLineForScore(low);
    int high = low;
    while (high < kTopScore && RatingLineForScore(high + 1) == line) ++high;
    std::string rating = line <= static_cast<int>(ratings.size()) ? Trim(ShownLine(ratings[line - 1])) : "";
    std::string band = "Score " + ScoreRange(low, high) + ": " + rating;
    bands.items.push_back(TextItem(band));
    text.push_back("  " + band);
    low = high + 1;
  }
  d.blocks.push_back({std::move(bands), std::move(text)});
}

}  // namespace

Document SelfTestDocument(TopicShelf& shelf) {
  Program& p = shelf.program();
  std::vector<std::string> pages = ReadFile(p, p.ProgramDrive + "SELFTEST.QDX");
  std::vector<std::string> ratings = ReadFile(p, p.ProgramDrive + "RATINGS.QDX");
  ratings.resize(std::min<std::size_t>(ratings.size(), kRatings));
  LinkMaker links = [&shelf](const std::string& references) { return shelf.Links(references); };
  Document document;
  document.blocks = TopicBlocks(Page(pages, 1), {1, {}, ""}, links);
  for (int q = 1; q <= kQuestions; ++q) AddQuestion(document, Page(pages, 1 + static_cast<std::size_t>(q)));
  for (Block& block : TopicBlocks(Page(pages, kQuestions + 2), {2, {}, ""}, links)) document.blocks.push_back(std::move(block));
  AddScoring(document, ratings);
  document.title = FirstHeading(document.blocks);
  return document;
}

}  // namespace tw::exporting
