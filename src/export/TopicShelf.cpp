#include "export/TopicShelf.h"

#include <set>

#include "export/ShownText.h"
#include "platform/Basic.h"
#include "topics/Topics.h"
#include "ui/Draw.h"

namespace tw::exporting {

namespace {

// OpenTopic leaves lines 1 to 13 to the viewer's header.
constexpr int kHeaderLines = 13;

}  // namespace

std::vector<std::string> ReferenceNumbers(const std::string& references) {
  std::vector<std::string> numbers;
  std::size_t slash = references.find('\\');
  std::string pending = slash == std::string::npos ? std::string() : references.substr(slash);
  while (!pending.empty() && pending[0] == '\\') {
    numbers.push_back(Mid(pending, 2, 3));
    pending = pending.size() < 4 ? std::string() : pending.substr(4);
  }
  return numbers;
}

std::vector<TopicFile> TopicShelf::Load(const std::string& references) {
  for (int i = 1; i <= kHeaderLines; ++i) p_.TextLines[i] = Repeat(' ', kTextWidth);
  p_.TextEnd = kHeaderLines;
  std::vector<TopicFile> files;
  for (const std::string& number : ReferenceNumbers(references)) {
    std::string name = TopicFileName(p_, number);
    if (name.empty()) continue;  // not a topic number
    int before = p_.TextEnd;
    ReadTextFile(p_, name);
    files.push_back({number, {p_.TextLines.begin() + before + 1, p_.TextLines.begin() + p_.TextEnd + 1}});
  }
  return files;
}

const std::string& TopicShelf::Title(const std::string& number) {
  auto known = titles_.find(number);
  if (known != titles_.end()) return known->second;
  std::string title;
  try {
    for (const TopicFile& file : Load("\\" + number))
      for (const std::string& line : file.lines)
        if (title.empty()) title = Trim(ShownLine(line));
  } catch (const FileError&) {
    title.clear();  // a link names the topic by its number alone
  }
  return titles_[number] = title;
}

std::vector<TopicLink> TopicShelf::Links(const std::string& references) {
  std::vector<TopicLink> links;
  std::set<std::string> named;  // an item and the line continuing it may name a topic both
  for (const std::string& number : ReferenceNumbers(references))
    if (named.insert(number).second) links.push_back({number, Title(number)});
  return links;
}

}  // namespace tw::exporting
