#pragma once
// What can be exported, and which of it a WHAT names.
#include <string>
#include <vector>

#include "export/Export.h"
#include "ui/Program.h"

namespace tw::exporting {

enum class DocumentKind { Topic, Index, Checklist, Worksheet, SelfTest, Library };

struct Choice {
  DocumentKind kind = DocumentKind::Topic;
  std::string code;        // the menu code or file name; PLAN, MARK or HIRE for a worksheet
  std::string title;       // a menu topic's description; "" for a file named by itself
  std::string references;  // a topic's reference list
};

// The references a menu topic opens for the firm (the income tax item
// opens the S corporation chapter for an S corporation).
std::string MenuReferences(const Program& p, const MenuTopic& topic);

// The document a WHAT names; an unknown one is a failure that offers the
// nearest names.
Choice Resolve(const Program& p, const std::string& what, const std::vector<MenuTopic>& menu);

// The names the documents go by, each with what it is.
struct NamedDocument {
  const char* name;
  const char* what;
};
const std::vector<NamedDocument>& NamedDocuments();

}  // namespace tw::exporting
