#include "tools/content/Finding.h"

#include <algorithm>

namespace tw::content {

std::vector<Finding> Report::Sorted() const {
  std::vector<Finding> sorted = findings_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Finding& a, const Finding& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return sorted;
}

const char* SeverityName(Severity severity) {
  switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::MissingTopic: return "missing topic";
  }
  return "";
}

std::string FormatFinding(const Finding& f) {
  std::string where = f.line > 0 ? f.file + ":" + std::to_string(f.line) : f.file;
  return where + ": " + SeverityName(f.severity) + ": " + f.message;
}

}  // namespace tw::content
