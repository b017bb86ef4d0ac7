#pragma once
// A topic file's stored lines read as a document: its title, headings,
// running text, bullets, boxes, tables, cross-references and the reference
// to the state's guide book.
#include <functional>
#include <string>
#include <vector>

#include "export/Document.h"

namespace tw::exporting {

// The links of a reference list, with their topics' titles.
using LinkMaker = std::function<std::vector<TopicLink>(const std::string& references)>;

struct TopicPlace {
  int level = 1;  // the title's heading level; the text's headings are one below
  std::vector<std::string> keys;  // the title's link keys
  // Said before the title in a document of many topics: "F247".
  std::string code;
  // The state whose passages the reader kept: their heading ("CALIFORNIA
  // RULES:") marks them as the state's.
  std::string state{};
  // A worksheet: a ">" in column 1 marks a fill-in line.
  bool answerLines = false;
};

// The blocks of the lines one topic file left in TextLines (code page 437,
// hidden reference lists included). Their text form is the lines as the
// viewer shows them, one for one.
std::vector<Block> TopicBlocks(const std::vector<std::string>& stored, TopicPlace place, const LinkMaker& links);

// The topic numbers the cross-references among the lines lead to.
std::vector<std::string> CrossReferenceNumbers(const std::vector<std::string>& stored);

}  // namespace tw::exporting
