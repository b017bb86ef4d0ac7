// The start-up checklist as GenerateChecklist writes it for the firm and
// the state, made a document: a title naming the firm and the state, the
// firm's data, the sections with their items (each one text, its line
// breaks and broken words joined, its "--" lines a list below it, a box to
// tick, its topics named), the closing caution; not the end line the
// viewer and the printout stop at.
#include "checklist/Checklist.h"
#include "export/Builders.h"
#include "export/Errors.h"
#include "export/ShownText.h"
#include "ui/Vocabulary.h"

namespace tw::exporting {

namespace {

const std::string kIndent(10, ' ');
constexpr char kArrow = 16;
constexpr std::size_t kTextWidth = 72;
const char* const kMoreLead = "More: ";

struct ChecklistLine {
  std::string text;   // the visible part, code page 437, without trailing blanks
  std::string codes;  // the reference codes after column 71

  // What follows the indent every checklist line has.
  std::string Body() const { return text.rfind(kIndent, 0) == 0 ? text.substr(kIndent.size()) : text; }
  bool Blank() const { return text.empty(); }
  bool Item() const { return Body().rfind(". ", 0) == 0; }
  // "---Allowed for ...": a qualification of the item above.
  bool Qualification() const { return Body().rfind("---", 0) == 0; }
  // Continues the item above: the indent and a blank more.
  bool Continuation() const { return !Blank() && Body()[0] == ' ' && !SubHeading(); }
  // " -- File ...": a step of the item above, said on a line of its own.
  bool Step() const { return Continuation() && Trim(Body()).rfind("--", 0) == 0; }
  bool SubHeading() const { return text.find(kArrow) != std::string::npos; }
};

ChecklistLine Read(const std::string& stored) {
  return {TrimEnd(stored.substr(0, kVisibleWidth)), stored.size() > kVisibleWidth ? stored.substr(kVisibleWidth) : ""};
}

// The lines of one item as one text: "inter-" at a line's end and "est" on
// the next are one word again; other breaks are blanks.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    std::string part = Trim(line);
    if (part.empty()) continue;
    bool brokenWord = out.size() >= 2 && out.back() == '-' && std::isalpha(static_cast<unsigned char>(out[out.size() - 2])) &&
                      std::islower(static_cast<unsigned char>(part[0]));
    if (brokenWord) out.pop_back();
    else if (!out.empty()) out += ' ';
    out += part;
  }
  return SingleSpaced(out);
}

// An item's text form: a box to tick, its text laid out under it, its
// topics named below, then its own items further in.
void AddItemText(const ListItem& item, std::size_t indent, std::vector<std::string>& text) {
  std::vector<std::string> laid = Wrapped(item.lines.front(), indent + 4, kTextWidth);
  if (!laid.empty()) laid.front().replace(indent, 4, "[ ] ");
  text.insert(text.end(), laid.begin(), laid.end());
  if (!item.links.empty()) {
    std::vector<std::string> more = Wrapped(kMoreLead + TopicNamings(item.links), indent + 4, kTextWidth);
    text.insert(text.end(), more.begin(), more.end());
  }
  for (const ListItem& child : item.children) AddItemText(child, indent + 4, text);
}

class ChecklistWriter {
 public:
  ChecklistWriter(TopicShelf& shelf, std::vector<ChecklistLine> lines, std::size_t firstSection)
      : shelf_(shelf), lines_(std::move(lines)), firstSection_(firstSection) {}

  Document Write(const std::string& firm, const std::string& state) {
    std::string title = Trim(Utf8(lines_[0].text)) + ": " + Trim(firm) + ", " + state;
    document_.title = title;
    document_.blocks.push_back({Heading{1, title, {}}, {title, std::string(Characters(title), '=')}});
    AddFields();
    at_ = firstSection_;
    while (at_ < lines_.size()) AddSectionBlock();
    return std::move(document_);
  }

 private:
  static std::size_t Characters(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  }

  void Add(Content content, std::vector<std::string> text) {
    document_.blocks.push_back({std::move(content), std::move(text)});
  }

  // NAME OF COMPANY:   ACME TOOLS and the rest, a line each.
  void AddFields() {
    Fields fields;
    std::vector<std::string> text;
    for (std::size_t i = 2; i < firstSection_; ++i) {
      std::string body = Trim(Utf8(lines_[i].Body()));
      std::size_t colon = body.find(':');
      if (colon == std::string::npos) continue;
      fields.fields.push_back({body.substr(0, colon + 1), Trim(body.substr(colon + 1))});
      text.push_back(Fit(fields.fields.back().label, 19) + fields.fields.back().value);
    }
    Add(std::move(fields), std::move(text));
    Add(Blank{}, {""});
  }

  static std::string Fit(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
  }

  void AddSectionBlock() {
    const ChecklistLine& line = lines_[at_];
    if (line.Blank()) {
      ++at_;
      if (!std::holds_alternative<Blank>(document_.blocks.back().content)) Add(Blank{}, {""});
      return;
    }
    if (line.Item() || line.Qualification()) return AddItems();
    if (line.Continuation()) return AddCaution();
    ++at_;
    std::string text = SingleSpaced(Trim(Utf8(line.Body())));
    if (line.SubHeading()) {
      std::string sub = Trim(text.substr(text.find("\u25BA") + 3));
      bool afterItems = std::holds_alternative<List>(document_.blocks.back().content);
      return Add(Heading{3, sub, {}}, afterItems ? std::vector<std::string>{"", sub} : std::vector<std::string>{sub});
    }
    if (text.rfind("(Not applicable", 0) == 0) return Add(Paragraph{text}, {text});
    Add(Heading{2, text, {}}, {text, std::string(Characters(text), '-')});
  }

  // One item: its line and the lines that continue it, the steps below it
  // among them.
  ListItem ReadItem() {
    const ChecklistLine& first = lines_[at_++];
    std::string body = Utf8(first.Body());
    std::vector<std::string> lines = {body.rfind(". ", 0) == 0 ? body.substr(2) : body.substr(3)};
    std::string codes = first.codes;
    std::vector<ListItem> steps;
    for (; at_ < lines_.size() && lines_[at_].Continuation(); ++at_) {
      if (lines_[at_].Step()) {
        steps.push_back(Ticked({Trim(Utf8(lines_[at_].Body())).substr(2)}, lines_[at_].codes));
        continue;
      }
      lines.push_back(Utf8(lines_[at_].Body()));
      codes += lines_[at_].codes;
    }
    ListItem item = Ticked(lines, codes);
    item.children = std::move(steps);
    return item;
  }

  ListItem Ticked(const std::vector<std::string>& lines, const std::string& codes) {
    ListItem item;
    item.lines = {Joined(lines)};
    item.tickBox = true;
    item.links = shelf_.Links(codes);
    item.linkLead = kMoreLead;
    item.linksBelow = true;
    return item;
  }

  // Items, and the qualifications ("---But not if ...") as items of the
  // item they qualify.
  void AddItems() {
    List list;
    while (at_ < lines_.size() && (lines_[at_].Item() || lines_[at_].Qualification())) {
      bool qualifies = lines_[at_].Qualification() && !list.items.empty();
      ListItem item = ReadItem();
      (qualifies ? list.items.back().children : list.items).push_back(std::move(item));
    }
    std::vector<std::string> text;
    for (const ListItem& item : list.items) AddItemText(item, 0, text);
    Add(std::move(list), std::move(text));
  }

  // Indented lines after a blank one: the caution that closes the checklist.
  void AddCaution() {
    std::vector<std::string> words;
    for (; at_ < lines_.size() && lines_[at_].Continuation(); ++at_) words.push_back(Utf8(lines_[at_].text));
    std::string caution = RunningText(words);
    Add(Paragraph{caution}, Wrapped(caution, 0, kTextWidth));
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
  Document document = ChecklistWriter(shelf, std::move(lines), firstSection).Write(Utf8(p.Firm.FirmName), p.StateName);
  if (withTopics) AppendChecklistTopics(shelf, document);
  return document;
}

}  // namespace tw::exporting
