#pragma once
// Documents outside the screen: a topic, the topic index, the start-up
// checklist, a worksheet, the self-test or the whole library, as plain
// text, Markdown or HTML, with no terminal.
#include <string>
#include <vector>

#include "platform/Files.h"

namespace tw::exporting {

enum class Format { Text, Markdown, Html };

struct Request {
  // A topic by its menu code (MONY) or file name (F211), or one of index,
  // checklist, plan, mark, hire, selftest, library; any case.
  std::string what;
  Format format = Format::Text;
  std::string output;          // the file to save; "" for standard output
  std::string state;           // a state code or name; "" the configured state
  bool blankTemplate = false;  // plan, mark, hire: the blank worksheet, not the saved one
  bool list = false;           // what can be exported, in place of a document
  bool withTopics = false;     // checklist: the topics its items name after it
};

// A topic item of the menus, in menu order.
struct MenuTopic {
  std::string code;         // "MONY"
  std::string description;  // "Money sources for startups"
  std::string references;   // "\\211"
  // The references for an S corporation, when they differ; else "".
  std::string sCorporationReferences;
  std::string menu;  // the title of its menu: "Business Start Up"
};

struct Environment {
  Files& files;
  std::vector<MenuTopic> menuTopics;
  std::string today;  // MM-DD-YYYY: the edition's age and the guide book references follow it
};

// The document (or the list) in the form asked for; throws ExportError, or
// FileError when a file cannot be read.
std::string Export(const Request& request, const Environment& environment);

// Export, written to standard output or saved to the output file (as every
// file is saved: atomically, 0600); a failure is one line on standard
// error. Returns the exit status: 0, 1 failure, 2 bad usage.
int RunExport(const Request& request, const Environment& environment);

}  // namespace tw::exporting
