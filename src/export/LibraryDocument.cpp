// The whole library for the state in one document: its contents, the
// menus' topics in menu order (a file two items share is given once), then
// the topics only the index and the cross-references reach, and the
// disclaimer once at the end.
#include <algorithm>
#include <cctype>
#include <set>

#include "export/Builders.h"
#include "export/TopicBlocks.h"
#include "platform/Basic.h"
#include "ui/Ui.h"

namespace tw::exporting {

namespace {

const char* const kOthersTitle = "OTHER TOPICS";
const char* const kOthersAnchor = "other-topics";

// "S/E" -> "menu-s-e".
std::string MenuAnchor(const std::string& code) {
  std::string anchor = "menu-";
  for (char c : code)
    anchor += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '-';
  return anchor;
}

Block HeadingBlock(int level, const std::string& text, const std::string& anchor) {
  return {Heading{level, text, anchor}, {text, std::string(text.size(), level == 1 ? '=' : '-')}};
}

class LibraryWriter {
 public:
  LibraryWriter(TopicShelf& shelf, const std::vector<MenuTopic>& menu) : shelf_(shelf), menu_(menu) {}

  Document Write() {
    Program& p = shelf_.program();
    document_.title = "TRADEWISE LIBRARY FOR " + p.StateName;
    Add(HeadingBlock(1, document_.title, ""));
    std::vector<std::string> others = TopicsOffTheMenus(shelf_, menu_);
    AddContents(others);
    for (const MenuTopic& topic : menu_) {
      Add({Blank{}, {""}});
      Add(HeadingBlock(2, Title(topic), MenuAnchor(topic.code)));
      for (const TopicFile& file : shelf_.Load(MenuReferences(p, topic))) AddFile(file);
    }
    Add({Blank{}, {""}});
    Add(HeadingBlock(2, kOthersTitle, kOthersAnchor));
    for (const std::string& number : others)
      for (const TopicFile& file : shelf_.Load("\\" + number)) AddFile(file);
    Add(DisclaimerBlock(p));
    return std::move(document_);
  }

 private:
  static std::string Title(const MenuTopic& topic) { return topic.code + " " + topic.description; }

  void Add(Block block) { document_.blocks.push_back(std::move(block)); }

  void AddContents(const std::vector<std::string>& others) {
    Contents contents{"CONTENTS", {}};
    std::vector<std::string> text = {"", "CONTENTS", ""};
    for (const MenuTopic& topic : menu_) {
      contents.entries.push_back({Title(topic), MenuAnchor(topic.code), {}});
      text.push_back("  " + Fit(topic.code, 6) + topic.description);
    }
    ContentsEntry rest{kOthersTitle, kOthersAnchor, {}};
    text.push_back("  " + std::string(kOthersTitle));
    for (const std::string& number : others) {
      std::string entry = "F" + number + " " + shelf_.Title(number);
      rest.children.push_back({entry, TopicAnchor(number), {}});
      text.push_back("    F" + number + "  " + shelf_.Title(number));
    }
    contents.entries.push_back(std::move(rest));
    Add({std::move(contents), std::move(text)});
  }

  void AddFile(const TopicFile& file) {
    if (!document_.anchoredTopics.insert(file.number).second) {
      // Already given under an earlier item.
      TopicLink link{file.number, shelf_.Title(file.number)};
      Add({CrossReference{"", link.title, "given above", {link}}, {"", "(" + link.title + ": given above)"}});
      return;
    }
    LinkMaker links = [this](const std::string& references) { return shelf_.Links(references); };
    Add({Blank{}, {""}});
    for (Block& block : TopicBlocks(file.lines, {3, TopicAnchor(file.number)}, links)) Add(std::move(block));
  }

  TopicShelf& shelf_;
  const std::vector<MenuTopic>& menu_;
  Document document_;
};

// The reference lists of the index entries, as the keyword search sees
// them (the quick scan's and the further ones).
std::vector<std::string> IndexReferences(Program& p) {
  std::vector<std::string> numbers;
  SetDataListPosition(p, 1);
  for (int i = 1; i <= DataListSize(); ++i) {
    std::string item = ReadDataItem(p);
    for (const std::string& n : ReferenceNumbers(item)) numbers.push_back(n);
  }
  return numbers;
}

}  // namespace

std::vector<std::string> TopicsOffTheMenus(TopicShelf& shelf, const std::vector<MenuTopic>& menu) {
  Program& p = shelf.program();
  std::set<std::string> onMenus;
  std::vector<std::string> toRead;
  for (const MenuTopic& topic : menu)
    for (const std::string& n : ReferenceNumbers(MenuReferences(p, topic))) {
      onMenus.insert(n);
      toRead.push_back(n);
    }
  std::set<std::string> reached;
  for (const std::string& n : IndexReferences(p))
    if (reached.insert(n).second) toRead.push_back(n);
  // Cross-references lead on, from the menus' topics and the others alike.
  std::set<std::string> read;
  while (!toRead.empty()) {
    std::string number = toRead.back();
    toRead.pop_back();
    if (!read.insert(number).second) continue;
    std::vector<TopicFile> files;
    try {
      files = shelf.Load("\\" + number);
    } catch (const FileError&) {
      continue;  // the library itself reports a file it cannot read
    }
    for (const TopicFile& file : files)
      for (const std::string& n : CrossReferenceNumbers(file.lines))
        if (reached.insert(n).second) toRead.push_back(n);
  }
  std::vector<std::string> others;
  for (const std::string& n : reached)
    if (!onMenus.contains(n)) others.push_back(n);
  return others;  // a set of three-digit numbers: in file order
}

Document LibraryDocument(TopicShelf& shelf, const std::vector<MenuTopic>& menu) {
  return LibraryWriter(shelf, menu).Write();
}

}  // namespace tw::exporting
