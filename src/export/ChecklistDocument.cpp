// The start-up checklist as GenerateChecklist writes it for the firm and
// the state: its title, the firm's data, the sections with their items
// (each item's lines as laid out, its topics behind it) and the closing
// caution; not the end line the viewer and the printout stop at.
#include "checklist/Checklist.h"
#include "export/Builders.h"
#include "export/Errors.h"
#include "export/ShownText.h"
#include "ui/Vocabulary.h"

namespace tw::exporting {

namespace {

const std::string kIndent(10, ' ');
constexpr char kArrow = 16;

struct ChecklistLine {
  std::string text;   // the visible part, code page 437, without trailing blanks
  std::string codes;  // the reference codes after column 71
  std::string shown;  // as the viewer shows it

  // What follows the indent every checklist line has.
  std::string Body() const { return text.rfind(kIndent, 0) == 0 ? text.substr(kIndent.size()) : text; }
  bool Blank() const { return text.empty(); }
  bool Item() const { return Body().rfind(". ", 0) == 0 || Body().rfind("---", 0) == 0; }
  // Continues the item above: the indent and a blank more.
  bool Continuation() const { return !Blank() && Body()[0] == ' ' && !SubHeading(); }
  bool SubHeading() const { return text.find(kArrow) != std::string::npos; }
};

ChecklistLine Read(const std::string& stored) {
  return {TrimEnd(stored.substr(0, kVisibleWidth)), stored.size() > kVisibleWidth ? stored.substr(kVisibleWidth) : "",
          ShownLine(stored, false)};
}

class ChecklistWriter {
 public:
  ChecklistWriter(TopicShelf& shelf, std::vector<ChecklistLine> lines, std::size_t firstSection)
      : shelf_(shelf), lines_(std::move(lines)), firstSection_(firstSection) {}

  Document Write() {
    std::string title = Trim(Utf8(lines_[0].text));
    document_.title = title;
    Add(Heading{1, title, {}}, 0, 2);
    AddFields();
    at_ = firstSection_;
    while (at_ < lines_.size()) AddSectionBlock();
    return std::move(document_);
  }

 private:
  void Add(Content content, std::size_t from, std::size_t to) {
    std::vector<std::string> text;
    for (std::size_t i = from; i < to; ++i) text.push_back(lines_[i].shown);
    document_.blocks.push_back({std::move(content), std::move(text)});
  }

  // NAME OF COMPANY:   ACME TOOLS and the rest, with the blank lines between.
  void AddFields() {
    Fields fields;
    for (std::size_t i = 2; i < firstSection_; ++i) {
      std::string body = Trim(Utf8(lines_[i].Body()));
      std::size_t colon = body.find(':');
      if (colon != std::string::npos) fields.fields.push_back({body.substr(0, colon + 1), Trim(body.substr(colon + 1))});
    }
    Add(std::move(fields), 2, firstSection_);
  }

  void AddSectionBlock() {
    const ChecklistLine& line = lines_[at_];
    std::size_t from = at_;
    if (line.Blank()) {
      ++at_;
      return Add(Blank{}, from, at_);
    }
    if (line.Item()) return AddItems();
    if (line.Continuation()) return AddCaution();
    ++at_;
    std::string text = SingleSpaced(Trim(Utf8(line.Body())));
    if (line.SubHeading()) return Add(Heading{3, Trim(text.substr(text.find("\u25BA") + 3)), {}}, from, at_);
    if (text.rfind("(Not applicable", 0) == 0) return Add(Paragraph{text}, from, at_);
    Add(Heading{2, text, {}}, from, at_);
  }

  // Items and the lines that continue them, as laid out.
  void AddItems() {
    std::size_t from = at_;
    List list;
    while (at_ < lines_.size() && lines_[at_].Item()) {
      const ChecklistLine& first = lines_[at_++];
      std::string body = first.Body();
      ListItem item;
      item.lines.push_back(Trim(Utf8(body.rfind(". ", 0) == 0 ? body.substr(2) : body)));
      std::string codes = first.codes;
      for (; at_ < lines_.size() && lines_[at_].Continuation(); ++at_) {
        item.lines.push_back(Trim(Utf8(lines_[at_].Body())));
        codes += lines_[at_].codes;
      }
      item.keepLineBreaks = true;
      item.links = shelf_.Links(codes);
      item.linkLead = "More: ";
      item.linksBelow = true;
      list.items.push_back(std::move(item));
    }
    Add(std::move(list), from, at_);
  }

  // Indented lines after a blank one: the caution that closes the checklist.
  void AddCaution() {
    std::size_t from = at_;
    std::vector<std::string> words;
    for (; at_ < lines_.size() && lines_[at_].Continuation(); ++at_) words.push_back(Utf8(lines_[at_].text));
    Add(Paragraph{RunningText(words)}, from, at_);
  }

  TopicShelf& shelf_;
  std::vector<ChecklistLine> lines_;
  std::size_t firstSection_;
  Document document_;
  std::size_t at_ = 0;
};

}  // namespace

Document ChecklistDocument(TopicShelf& shelf, bool withTopics) {
  Program& p = shelf.program();
  if (p.Firm.ProfileComplete != kYes)
    throw Failure("no firm profile yet: run DATA first (the questionnaire on the MAIN menu), then export again");
  p.TopicCode = "STAR";
  static_cast<void>(GenerateChecklist(p));  // the viewer it hands over to never runs here
  std::vector<ChecklistLine> lines;
  for (int i = kChecklistFirstLine; i <= p.TextEnd && i <= kTextLines; ++i) {
    if (p.TextLines[i].find("--END OF") != std::string::npos) break;
    lines.push_back(Read(p.TextLines[i]));
  }
  auto firstSection = static_cast<std::size_t>(FirstSectionLine(p.Firm) - kChecklistFirstLine);
  Document document = ChecklistWriter(shelf, std::move(lines), firstSection).Write();
  if (withTopics) AppendChecklistTopics(shelf, document);
  return document;
}

}  // namespace tw::exporting
