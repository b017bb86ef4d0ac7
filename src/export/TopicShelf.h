#pragma once
// Topic files as the topic reader stores them for the program's state:
// the lines of each file of a reference list, and the title of a topic.
#include <map>
#include <string>
#include <vector>

#include "export/Document.h"
#include "ui/Program.h"

namespace tw::exporting {

// One topic file's lines as they stand in TextLines (code page 437, the
// visible part and any hidden reference list after it).
struct TopicFile {
  std::string number;  // "211"
  std::vector<std::string> lines;
};

// The topic numbers of a reference list ("\\211\\209"), in its order.
std::vector<std::string> ReferenceNumbers(const std::string& references);

class TopicShelf {
 public:
  explicit TopicShelf(Program& p) : p_(p) {}

  // The files of a reference list, read into TextLines as a topic opened
  // from a menu is (its first line on line 14), then copied out. Throws
  // FileError for a file that cannot be read.
  std::vector<TopicFile> Load(const std::string& references);
  // A topic's title: the first line of text its file gives for the state;
  // "" when the file cannot be read.
  const std::string& Title(const std::string& number);
  // The links of a reference list, each with its topic's title.
  std::vector<TopicLink> Links(const std::string& references);
  Program& program() { return p_; }

 private:
  Program& p_;
  std::map<std::string, std::string> titles_;
};

}  // namespace tw::exporting
