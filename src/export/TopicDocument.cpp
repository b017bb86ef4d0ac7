// A topic as the menus (or its file name) open it: the files of its
// reference list one after the other, then the disclaimer.
#include "export/Builders.h"
#include "export/TopicBlocks.h"

namespace tw::exporting {

Document TopicDocument(TopicShelf& shelf, const Choice& choice) {
  std::vector<TopicFile> files = shelf.Load(choice.references);
  LinkMaker links = [&shelf](const std::string& references) { return shelf.Links(references); };
  Document document;
  // Several files make one topic under the menu's name; one file is titled
  // by its own first line.
  bool several = files.size() > 1;
  if (several) document.blocks.push_back({Heading{1, choice.title, {}}, {choice.title, std::string(choice.title.size(), '=')}});
  for (const TopicFile& file : files) {
    // Files of one topic are keyed and named, so that a reference from one
    // to another stays within the document.
    const std::string& state = shelf.program().StateName;
    TopicPlace place{1, {}, "", state};
    if (several) place = {2, {TopicKey(file.number)}, "F" + file.number, state};
    std::vector<Block> blocks = TopicBlocks(file.lines, place, links);
    document.blocks.insert(document.blocks.end(), blocks.begin(), blocks.end());
    if (several) document.anchoredTopics.insert(file.number);
  }
  document.title = several ? choice.title : FirstHeading(document.blocks);
  if (document.title.empty()) document.title = choice.title.empty() ? choice.code : choice.title;
  document.blocks.push_back(DisclaimerBlock(shelf.program()));
  return document;
}

}  // namespace tw::exporting
