// How the lines of a topic are read. The files mark up little: the first
// line is the title, a line in capitals after a blank line heads what
// follows, ". " starts a bullet whose deeper lines continue it, a box is
// drawn with line characters, columns are set apart by runs of blanks,
// and a cross-reference carries its marks and a hidden reference list.
#include "export/TopicBlocks.h"

#include <cctype>

#include "export/DocumentWording.h"
#include "export/ShownText.h"
#include "export/TopicShelf.h"

namespace tw::exporting {

namespace {

constexpr char kArrow = 16;          // ►
constexpr char kDoubleRule = '\xCD';  // ═
constexpr char kSingleRule = '\xC4';  // ─
constexpr char kBoxTop = '\xDA';      // ┌
constexpr char kBoxSide = '\xB3';     // │
constexpr char kBoxBottom = '\xC0';   // └
constexpr char kNameOpen = '\xE4';    // Σ
constexpr char kNameClose = '\xE8';   // Φ
constexpr std::size_t kLongestHeading = 64;

std::string Visible(const std::string& stored) { return TrimEnd(stored.substr(0, kVisibleWidth)); }

std::size_t Indent(const std::string& visible) { return visible.find_first_not_of(' '); }

bool IsBlank(const std::string& stored) { return Indent(Visible(stored)) == std::string::npos; }

char FirstMark(const std::string& stored) {
  std::string v = Visible(stored);
  std::size_t at = Indent(v);
  return at == std::string::npos ? ' ' : v[at];
}

// A line of one rule character, at least five of them: ═, ─, = or -.
bool IsRule(const std::string& stored) {
  std::string t = Trim(Visible(stored));
  if (t.size() < 5 || std::string{kDoubleRule, kSingleRule, '=', '-'}.find(t[0]) == std::string::npos) return false;
  return t.find_first_not_of(t[0]) == std::string::npos;
}

// Columns set apart by three blanks or more, inside the line.
bool IsColumnar(const std::string& stored) {
  std::string t = Trim(Visible(stored));
  return t.find("   ") != std::string::npos && FirstMark(stored) != kBoxSide;
}

bool IsBulletStart(const std::string& stored) {
  std::string v = Visible(stored);
  std::size_t at = Indent(v);
  return at != std::string::npos && at > 0 && v[at] == '.' && (at + 1 == v.size() || v[at + 1] == ' ');
}

bool IsCrossReference(const std::string& stored) {
  std::string v = stored.substr(0, kVisibleWidth);
  std::size_t open = v.find(kNameOpen);
  std::size_t close = v.find(kNameClose);
  return open != std::string::npos && close != std::string::npos && open < close &&
         stored.find('\\', close) != std::string::npos;
}

// In capitals but for a remark in parentheses: "1. SUMMARY   (write it last)".
bool InCapitals(const std::string& stored) {
  std::string t = Trim(Visible(stored));
  bool letter = false;
  int parentheses = 0;
  for (char c : t) {
    if (c == '(') ++parentheses;
    if (c == ')' && parentheses > 0) --parentheses;
    if (parentheses > 0) continue;
    if (std::islower(static_cast<unsigned char>(c))) return false;
    letter = letter || std::isupper(static_cast<unsigned char>(c));
  }
  return letter && t.size() <= kLongestHeading;
}

bool IsAnswer(const std::string& stored) { return !stored.empty() && stored[0] == '>'; }

// A fill-in line's text, wherever in the line it was typed; the
// underscores of a line added to write on are no part of it.
std::string AnswerText(const std::string& stored) {
  std::string text = ShownLine(stored.substr(1), false);
  std::size_t first = text.find_first_not_of("_ ");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of("_ ") - first + 1);
}

// A fill-in line as the text form prints it: the answer where it was
// typed, or a line to write on where the editor puts a new one.
std::string AnswerShown(const std::string& stored) {
  static const std::string kWriteOn = std::string(19, ' ') + std::string(52, '_');
  return AnswerText(stored).empty() ? kWriteOn : ShownLine(" " + stored.substr(1), false);
}

bool IsFullDoubleRule(const std::string& stored) {
  std::string t = Visible(stored);
  return t.size() == kVisibleWidth && t.find_first_not_of(kDoubleRule) == std::string::npos;
}

// "DISTRICT OF COLUMBIA" -> "District of Columbia".
std::string StateInWords(const std::string& name) {
  std::string out;
  bool wordStart = true;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    bool of = wordStart && name.compare(i, 3, "OF ") == 0;
    out += wordStart && !of ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    wordStart = c == ' ';
  }
  return out;
}

class Reader {
 public:
  Reader(const std::vector<std::string>& stored, TopicPlace place, const LinkMaker& links)
      : lines_(stored), place_(std::move(place)), links_(links) {}

  std::vector<Block> Read() {
    while (at_ < lines_.size()) ReadBlock();
    ClosePassages();
    return std::move(blocks_);
  }

 private:
  const std::string& Line(std::size_t i) const { return lines_[i]; }
  bool Has(std::size_t i) const { return i < lines_.size(); }
  bool AfterBlank() const { return at_ == 0 || IsBlank(Line(at_ - 1)); }
  // A worksheet's fill-in line: its answer is the user's, in whatever
  // columns it was typed.
  bool IsFillIn(std::size_t i) const { return place_.answerLines && IsAnswer(Line(i)); }

  // The shown lines of [from, to) and the cursor past them.
  std::vector<std::string> Take(std::size_t to) {
    std::vector<std::string> shown;
    for (; at_ < to; ++at_) shown.push_back(ShownLine(Line(at_)));
    return shown;
  }

  void Add(Content content, std::vector<std::string> text) { blocks_.push_back({std::move(content), std::move(text)}); }

  void ReadBlock() {
    const std::string& line = Line(at_);
    if (IsBlank(line)) return Add(Blank{}, Take(at_ + 1));
    if (!titled_) return ReadHeading(place_.level, place_.keys, place_.code);
    if (IsFillIn(at_)) return ReadAnswers();
    if (IsGuideReference()) return ReadGuideReference();
    if (IsCrossReference(line)) return ReadCrossReference();
    if (FirstMark(line) == kBoxTop) return ReadBox();
    if (std::size_t end = TableEnd(); end > at_) return ReadTable(end);
    if (IsRule(line)) return Add(Rule{}, Take(at_ + 1));
    if (IsBulletStart(line)) return ReadList();
    if (AfterBlank() && InCapitals(line)) return ReadHeading(place_.level + 1, {}, "");
    ReadParagraph();
  }

  // A heading, and the rule that underlines it. The heading of the state's
  // passages ("CALIFORNIA RULES:") says whose they are: "California rules".
  void ReadHeading(int level, std::vector<std::string> keys, const std::string& code) {
    bool title = !titled_;
    titled_ = true;
    std::string text = SingleSpaced(Trim(ShownLine(Line(at_))));
    bool state = !title && !place_.state.empty() && text == Utf8(place_.state) + " RULES:";
    if (state) text = StateInWords(Utf8(place_.state)) + " rules";
    if (!code.empty()) text = code + " " + text;
    std::size_t end = at_ + 1;
    if (Has(end) && IsRule(Line(end))) ++end;
    Add(Heading{level, text, std::move(keys), state}, Take(end));
  }

  // A state's passages run to the next heading as high as theirs, or to the
  // end of the file (before the reference to the state's guide book).
  void ClosePassages() {
    for (std::size_t i = blocks_.size(); i-- > 0;) {
      const auto* h = std::get_if<Heading>(&blocks_[i].content);
      if (h == nullptr || !h->statePassage) continue;
      std::size_t end = i + 1;
      for (; end < blocks_.size() && !std::holds_alternative<GuideNote>(blocks_[end].content); ++end)
        if (const auto* next = std::get_if<Heading>(&blocks_[end].content); next && next->level <= h->level) break;
      blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(end), Block{PassageEnd{}, {}});
    }
  }

  // The chapter block the reader writes after a file: ═, the reference, ═.
  bool IsGuideReference() const {
    if (!Has(at_ + 2) || !IsFullDoubleRule(Line(at_)) || !IsFullDoubleRule(Line(at_ + 2))) return false;
    std::string reference = Trim(Visible(Line(at_ + 1)));
    return reference.rfind(std::string(1, kArrow) + "See ", 0) == 0;
  }

  void ReadGuideReference() {
    std::string reference = Trim(Visible(Line(at_ + 1)).substr(Indent(Visible(Line(at_ + 1))) + 1));
    std::vector<std::string> shown = Take(at_ + 3);
    // The text form keeps the arrow where the viewer shows it.
    Add(GuideNote{Utf8(reference)}, std::move(shown));
  }

  void ReadCrossReference() {
    std::string v = Line(at_).substr(0, kVisibleWidth);
    std::size_t open = v.find(kNameOpen);
    std::size_t close = v.find(kNameClose);
    CrossReference x;
    x.before = Trim(Utf8(v.substr(0, open)));
    x.name = Trim(Utf8(v.substr(open + 1, close - open - 1)));
    x.rest = Trim(Utf8(TrimEnd(v.substr(close + 1))));
    x.links = links_(Line(at_).substr(Line(at_).find('\\', close)));
    // The text form names the topic on a line of its own, where the viewer
    // leads there with Enter.
    std::vector<std::string> shown = Take(at_ + 1);
    shown.push_back(std::string(Indent(Visible(Line(at_ - 1))) + 1, ' ') + x.lead + " " + TopicNamings(x.links) + ".");
    Add(std::move(x), std::move(shown));
  }

  // From ┌ to └: the text inside the sides runs on.
  void ReadBox() {
    std::size_t end = at_ + 1;
    std::vector<std::string> inside;
    while (Has(end) && FirstMark(Line(end)) == kBoxSide) {
      std::string v = Visible(Line(end));
      std::size_t left = v.find(kBoxSide);
      std::size_t right = v.rfind(kBoxSide);
      inside.push_back(Utf8(right > left ? v.substr(left + 1, right - left - 1) : v.substr(left + 1)));
      ++end;
    }
    if (Has(end) && FirstMark(Line(end)) == kBoxBottom) ++end;
    Add(Box{RunningText(inside)}, Take(end));
  }

  // A table: from a line set in columns (or a rule over them) to the last
  // such line or rule before the next blank line; two such lines at least,
  // since a heading may set a remark apart too. Returns at_ when none
  // starts here.
  std::size_t TableEnd() const {
    std::size_t runEnd = at_;
    while (Has(runEnd) && !IsBlank(Line(runEnd)) && !IsFillIn(runEnd)) ++runEnd;
    std::size_t last = at_;
    int columnLines = 0;
    for (std::size_t i = at_; i < runEnd; ++i) {
      if (IsColumnar(Line(i))) ++columnLines;
      if (IsColumnar(Line(i)) || IsRule(Line(i))) last = i;
    }
    bool starts = IsColumnar(Line(at_)) || IsRule(Line(at_));
    return starts && columnLines >= 2 ? last + 1 : at_;
  }

  // The fill-in lines, with the question right above them: the two are
  // one, so that a page never parts them.
  void ReadAnswers() {
    Answers answers;
    std::vector<std::string> shown;
    if (!blocks_.empty() && std::holds_alternative<Paragraph>(blocks_.back().content)) {
      answers.question = std::get<Paragraph>(blocks_.back().content).text;
      shown = std::move(blocks_.back().text);
      blocks_.pop_back();
    }
    for (; Has(at_) && IsFillIn(at_); ++at_) {
      answers.lines.push_back(AnswerText(Line(at_)));
      shown.push_back(AnswerShown(Line(at_)));
    }
    Add(std::move(answers), std::move(shown));
  }

  void ReadTable(std::size_t end) {
    std::vector<std::string> shown = Take(end);
    Add(Preformatted{shown, ReadColumnTable(shown)}, shown);
  }

  // Whether the line at i starts something other than running text.
  bool StartsBlock(std::size_t i) const {
    const std::string& line = Line(i);
    return IsBlank(line) || IsBulletStart(line) || IsRule(line) || IsColumnar(line) || IsCrossReference(line) ||
           FirstMark(line) == kBoxTop || FirstMark(line) == kBoxSide || IsFillIn(i);
  }

  void ReadList() {
    List list;
    std::size_t end = at_;
    while (Has(end) && IsBulletStart(Line(end))) {
      std::size_t dot = Indent(Visible(Line(end)));
      std::vector<std::string> parts = {Trim(ShownLine(Line(end))).substr(1)};
      ++end;
      while (Has(end) && !StartsBlock(end) && Indent(Visible(Line(end))) > dot) parts.push_back(ShownLine(Line(end++)));
      list.items.push_back(TextItem(RunningText(parts)));
    }
    Add(std::move(list), Take(end));
  }

  // Running text, in a document's words: what only makes sense on the
  // screen is reworded, in its lines too, or left out.
  void ReadParagraph() {
    std::size_t end = at_ + 1;
    while (Has(end) && !StartsBlock(end)) ++end;
    std::size_t indent = Indent(Visible(Line(at_)));
    std::vector<std::string> shown = Take(end);
    std::string running = RunningText(shown);
    std::string worded = ForDocument(running);
    if (worded.empty()) return;
    if (worded != running) shown = Wrapped(worded, indent, kVisibleWidth);
    Add(Paragraph{worded}, shown);
  }

  const std::vector<std::string>& lines_;
  TopicPlace place_;
  const LinkMaker& links_;
  std::vector<Block> blocks_;
  std::size_t at_ = 0;
  bool titled_ = false;
};

}  // namespace

std::vector<Block> TopicBlocks(const std::vector<std::string>& stored, TopicPlace place, const LinkMaker& links) {
  return Reader(stored, std::move(place), links).Read();
}

std::vector<std::string> CrossReferenceNumbers(const std::vector<std::string>& stored) {
  std::vector<std::string> numbers;
  for (const std::string& line : stored) {
    if (!IsCrossReference(line)) continue;
    for (const std::string& n : ReferenceNumbers(line.substr(line.find('\\', line.find(kNameClose)))))
      numbers.push_back(n);
  }
  return numbers;
}

}  // namespace tw::exporting
