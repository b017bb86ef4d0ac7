#pragma once
// The identifiers Markdown readers give headings, so that a link written as
// "(#identifier)" still has its target after the document is converted:
// pandoc's own reader and the GitHub-flavoured one (which pandoc's
// commonmark_x reader shares) each derive one from the heading's words,
// by different rules. A heading is a safe target where the two agree.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "export/Document.h"

namespace tw::exporting {

// The identifier each rule derives from a heading's text (UTF-8, as the
// reader sees it after its escapes), before duplicates are told apart.
std::string PandocIdentifier(const std::string& heading);
std::string GfmIdentifier(const std::string& heading);
// Whether both rules give the heading the same identifier.
bool AgreedIdentifier(const std::string& heading);

// The identifiers of a document's headings as both readers number them (a
// second "x" is "x-1"), and where each link key leads: the first heading
// holding the key whose identifier both agree on, else the first holding
// it at all.
class HeadingIds {
 public:
  // For an HTML page of its own the identifiers are pandoc's without their
  // dots, which HTML's stricter checkers refuse.
  enum class For { Markdown, Html };
  HeadingIds(const Document& document, For form);

  // The identifier of the heading of block `index`; "" for another block.
  const std::string& Of(std::size_t index) const;
  // The identifier a link key leads to; "" when no heading holds it.
  std::string Target(const std::string& key) const;

 private:
  std::vector<std::string> ids_;
  std::map<std::string, std::string> targets_;
};

}  // namespace tw::exporting
