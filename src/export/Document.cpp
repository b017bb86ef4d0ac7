#include "export/Document.h"

namespace tw::exporting {

std::string FirstHeading(const std::vector<Block>& blocks) {
  for (const Block& block : blocks)
    if (const auto* heading = std::get_if<Heading>(&block.content)) return heading->text;
  return {};
}

std::string TopicAnchor(const std::string& number) { return "f" + number; }

std::string TopicNaming(const TopicLink& link) {
  std::string naming = "topic F" + link.number;
  return link.title.empty() ? naming : naming + " (" + link.title + ")";
}

}  // namespace tw::exporting
