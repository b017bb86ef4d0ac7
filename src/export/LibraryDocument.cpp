// The whole library for the state in one document: its contents, the
// menus' topics in menu order (a file two items share is given once), then
// the topics only the index and the cross-references reach, and the
// disclaimer once at the end.
#include <algorithm>
#include <cctype>
#include <set>

#include "export/Builders.h"
#include "export/Identifiers.h"
#include "export/TopicBlocks.h"
#include "platform/Basic.h"
#include "ui/Ui.h"

namespace tw::exporting {

namespace {

const char* const kOthersTitle = "OTHER TOPICS";
const char* const kOthersKey = "other-topics";
const char* const kContentsTitle = "CONTENTS";

// "S/E" -> "menu-s-e".
std::string MenuKey(const std::string& code) {
  std::string key = "menu-";
  for (char c : code)
    key += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '-';
  return key;
}

Block HeadingBlock(int level, const std::string& text, const std::string& key) {
  std::vector<std::string> keys;
  if (!key.empty()) keys.push_back(key);
  return {Heading{level, text, keys}, {text, std::string(text.size(), level == 1 ? '=' : '-')}};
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
      Add(HeadingBlock(2, Title(topic), MenuKey(topic.code)));
      // A menu heading a reader would give another identifier (its words
      // hold "--" or "."): its first topic's heading takes its links too.
      std::string alsoKey = AgreedIdentifier(Title(topic)) ? "" : MenuKey(topic.code);
      for (const TopicFile& file : shelf_.Load(MenuReferences(p, topic))) {
        AddFile(file, alsoKey);
        alsoKey.clear();
      }
      Add({ContentsLink{}, {}});
    }
    Add({Blank{}, {""}});
    Add(HeadingBlock(2, kOthersTitle, kOthersKey));
    for (const std::string& number : others) {
      for (const TopicFile& file : shelf_.Load("\\" + number)) AddFile(file, "");
      Add({ContentsLink{}, {}});
    }
    Add(DisclaimerBlock(p));
    return std::move(document_);
  }

 private:
  static std::string Title(const MenuTopic& topic) { return topic.code + " " + topic.description; }

  void Add(Block block) { document_.blocks.push_back(std::move(block)); }

  // The menus' topics under the menu that holds them, then the others.
  void AddContents(const std::vector<std::string>& others) {
    Add({Blank{}, {""}});
    Add({Heading{2, kContentsTitle, {kContentsKey}}, {kContentsTitle}});
    Contents contents;
    std::vector<std::string> text = {""};
    for (const MenuTopic& topic : menu_) {
      if (contents.entries.empty() || contents.entries.back().text != topic.menu + " menu") {
        contents.entries.push_back({topic.menu + " menu", "", {}});
        text.push_back("  " + topic.menu + " menu");
      }
      contents.entries.back().children.push_back({Title(topic), MenuKey(topic.code), {}});
      text.push_back("    " + Fit(topic.code, 6) + topic.description);
    }
    ContentsEntry rest{kOthersTitle, kOthersKey, {}};
    text.push_back("  " + std::string(kOthersTitle));
    for (const std::string& number : others) {
      rest.children.push_back({"F" + number + " " + shelf_.Title(number), TopicKey(number), {}});
      text.push_back("    F" + number + "  " + shelf_.Title(number));
    }
    contents.entries.push_back(std::move(rest));
    Add({std::move(contents), std::move(text)});
  }

  // A topic file under its heading, "F211 MONEY SOURCES ..."; one given
  // under an earlier item is named there.
  void AddFile(const TopicFile& file, const std::string& alsoKey) {
    if (!document_.anchoredTopics.insert(file.number).second) {
      TopicLink link{file.number, shelf_.Title(file.number)};
      if (!alsoKey.empty()) KeyEarlierHeading(TopicKey(file.number), alsoKey);
      CrossReference given{"", "", "", {link}, "Given above:"};
      Add({given, {"", "Given above: " + TopicNaming(link) + "."}});
      return;
    }
    LinkMaker links = [this](const std::string& references) { return shelf_.Links(references); };
    std::vector<std::string> keys = {TopicKey(file.number)};
    if (!alsoKey.empty()) keys.push_back(alsoKey);
    Add({Blank{}, {""}});
    for (Block& block : TopicBlocks(file.lines, {3, keys, "F" + file.number, shelf_.program().StateName}, links)) Add(std::move(block));
  }

  void KeyEarlierHeading(const std::string& key, const std::string& alsoKey) {
    for (Block& block : document_.blocks)
      if (auto* h = std::get_if<Heading>(&block.content); h && std::ranges::find(h->keys, key) != h->keys.end()) {
        h->keys.push_back(alsoKey);
        return;
      }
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
