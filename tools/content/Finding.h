#pragma once
// What the content checker reports: a finding names the file, the line, how
// serious it is and what is wrong.
#include <string>
#include <vector>

namespace tw::content {

enum class Severity {
  Error,         // the program would show, lose or refuse something
  Warning,       // probably a mistake, or a rule of good form
  MissingTopic,  // a topic reference whose file is not delivered (yet)
};

struct Finding {
  std::string file;  // file name within the data directory
  int line = 0;      // 1-based line of that file; 0 for the file as a whole
  Severity severity = Severity::Error;
  std::string message;
};

// The findings of one run, as the checks add them.
class Report {
 public:
  void Add(const std::string& file, int line, Severity severity, std::string message) {
    findings_.push_back({file, line, severity, std::move(message)});
  }
  // Ordered by file and line; findings of one line keep the order they came in.
  std::vector<Finding> Sorted() const;

 private:
  std::vector<Finding> findings_;
};

const char* SeverityName(Severity severity);
// "FILE:LINE: severity: message" (without ":LINE" for a whole file).
std::string FormatFinding(const Finding& finding);

}  // namespace tw::content
