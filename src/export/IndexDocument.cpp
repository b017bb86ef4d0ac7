// The topic index as the program fills it for the keyword search: the
// quick scan's entries, sub-entries under their heading, then the further
// names only the keyword search finds; each entry with its topics.
#include "export/Builders.h"
#include "export/ShownText.h"
#include "index/Index.h"
#include "platform/Basic.h"

namespace tw::exporting {

namespace {

constexpr int kTitleLine = 11, kFirstEntry = 13, kScanEnd = 150, kIndexEnd = 174;
constexpr std::size_t kNameField = 28;
const char* const kFurtherTitle = "FURTHER NAMES THE KEYWORD SEARCH FINDS";

struct IndexLine {
  std::string name;        // as the index writes it, "...Internal controls" for a sub-entry
  std::string references;  // "" for a heading
};

IndexLine Entry(const std::string& line) {
  std::string refs = line.size() > kNameField ? line.substr(kNameField) : std::string();
  return {Trim(Utf8(line.substr(0, kNameField))), refs.find('\\') == 0 ? refs : std::string()};
}

// The text form: the name in its field, then the topics it opens.
std::string EntryText(const IndexLine& entry, const std::vector<TopicLink>& links) {
  std::string topics;
  for (const TopicLink& link : links) topics += (topics.empty() ? "" : "; ") + ("F" + link.number + " " + link.title);
  return TrimEnd(Fit(entry.name, kNameField) + "  " + topics);
}

Block EntryList(TopicShelf& shelf, const std::vector<IndexLine>& entries) {
  List list;
  std::vector<std::string> text;
  for (const IndexLine& entry : entries) {
    std::vector<TopicLink> links = shelf.Links(entry.references);
    text.push_back(EntryText(entry, links));
    bool sub = entry.name.rfind("...", 0) == 0;
    ListItem item{{sub ? entry.name.substr(3) : entry.name}, false, links, "— ", false, {}};
    if (sub && !list.items.empty()) list.items.back().children.push_back(std::move(item));
    else list.items.push_back(std::move(item));
  }
  return {std::move(list), std::move(text)};
}

}  // namespace

Document IndexDocument(TopicShelf& shelf) {
  Program& p = shelf.program();
  p.TopicCode = "KEY ";  // the whole list, as the keyword search has it, and no scan
  static_cast<void>(FillIndex(p));
  std::vector<IndexLine> scan;
  std::vector<IndexLine> further;
  for (int k = kFirstEntry; k <= kIndexEnd; ++k) (k <= kScanEnd ? scan : further).push_back(Entry(p.TextLines[k]));
  std::string title = Trim(Utf8(p.TextLines[kTitleLine]));
  std::string rule = Utf8(p.TextLines[kTitleLine + 1]);

  Document document;
  document.title = title;
  document.blocks.push_back({Heading{1, title, {}}, {TrimEnd(Utf8(p.TextLines[kTitleLine])), rule}});
  document.blocks.push_back(EntryList(shelf, scan));
  document.blocks.push_back({Blank{}, {""}});
  document.blocks.push_back({Heading{2, kFurtherTitle, {}}, {kFurtherTitle, std::string(std::string(kFurtherTitle).size(), '-')}});
  document.blocks.push_back(EntryList(shelf, further));
  return document;
}

}  // namespace tw::exporting
