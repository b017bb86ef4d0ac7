#include "export/Document.h"

#include <algorithm>

namespace tw::exporting {

std::string FirstHeading(const std::vector<Block>& blocks) {
  for (const Block& block : blocks)
    if (const auto* heading = std::get_if<Heading>(&block.content)) return heading->text;
  return {};
}

void Date(Document& document, const std::string& today) {
  document.exported = today;
  std::string text = std::string("The law as of January 1990 (") + kEditionName + "); exported " + today;
  auto title = std::find_if(document.blocks.begin(), document.blocks.end(),
                            [](const Block& b) { return std::holds_alternative<Heading>(b.content); });
  auto after = title == document.blocks.end() ? document.blocks.begin() : title + 1;
  bool blankFollows = after != document.blocks.end() && std::holds_alternative<Blank>(after->content);
  std::vector<std::string> lines = {text};
  if (!blankFollows) lines.emplace_back();
  document.blocks.insert(after, {Edition{text}, lines});
}

std::string TopicKey(const std::string& number) { return "f" + number; }

std::string TopicNaming(const TopicLink& link) {
  std::string code = "F" + link.number;
  return link.title.empty() ? code : code + " " + link.title;
}

std::string TopicNamings(const std::vector<TopicLink>& links) {
  std::string out;
  for (const TopicLink& link : links) out += (out.empty() ? "" : "; ") + TopicNaming(link);
  return out;
}

}  // namespace tw::exporting
