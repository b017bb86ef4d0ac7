#include "checklist/BusinessCategories.h"

#include "platform/FieldReader.h"

namespace tw::checklist {

namespace {
const char* const kFileName = "BUSTYPE.QDX";
}

std::vector<std::string> ParseBusinessCategories(const std::string& bytes) {
  FieldReader in(kFileName, bytes);
  std::vector<std::string> texts;
  for (int n = 1; n <= kCategories; ++n) {
    if (in.AtEnd()) return {};
    std::string field = in.Next();
    std::size_t slash = field.find('\\');
    if (slash == std::string::npos) return {};
    texts.push_back(field.substr(0, slash));
  }
  return texts;
}

std::vector<std::string> ReadBusinessCategories(Program& p) {
  try {
    return ParseBusinessCategories(p.svc.files.Read(kFileName));
  } catch (const FileError&) {
    return {};
  }
}

}  // namespace tw::checklist
