// The checklist as one document to hand an accountant: after it, the
// topics its items name, each once, for the firm's state, which the items
// then link to.
#include <set>

#include "export/Builders.h"
#include "export/TopicBlocks.h"

namespace tw::exporting {

namespace {

const char* const kTopicsTitle = "THE TOPICS THE CHECKLIST NAMES";

// The topics of the items and their sub-items, in the order they come.
void CollectTopics(const std::vector<ListItem>& items, std::set<std::string>& seen, std::vector<std::string>& numbers) {
  for (const ListItem& item : items) {
    for (const TopicLink& link : item.links)
      if (seen.insert(link.number).second) numbers.push_back(link.number);
    CollectTopics(item.children, seen, numbers);
  }
}

}  // namespace

void AppendChecklistTopics(TopicShelf& shelf, Document& checklist) {
  std::set<std::string> seen;
  std::vector<std::string> numbers;
  for (const Block& block : checklist.blocks)
    if (const auto* list = std::get_if<List>(&block.content)) CollectTopics(list->items, seen, numbers);
  if (numbers.empty()) return;
  std::string title = kTopicsTitle;
  checklist.blocks.push_back({Blank{}, {""}});
  checklist.blocks.push_back({Heading{2, title, {}}, {title, std::string(title.size(), '=')}});
  LinkMaker links = [&shelf](const std::string& references) { return shelf.Links(references); };
  for (const std::string& number : numbers) {
    for (const TopicFile& file : shelf.Load("\\" + number)) {
      checklist.blocks.push_back({Blank{}, {""}});
      for (Block& block : TopicBlocks(file.lines, {3, {TopicKey(number)}, "F" + number, shelf.program().StateName}, links))
        checklist.blocks.push_back(std::move(block));
      checklist.anchoredTopics.insert(number);
    }
  }
  checklist.blocks.push_back(DisclaimerBlock(shelf.program()));
}

}  // namespace tw::exporting
