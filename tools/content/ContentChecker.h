#pragma once
// The content checker: reads every delivered data file the way the program
// reads it and reports what would show wrongly, be lost or fail to open.
#include <filesystem>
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

// Every finding for the data directory, ordered by file and line.
std::vector<Finding> CheckContent(const std::filesystem::path& dataDir);

const char* SeverityName(Severity severity);
// "FILE:LINE: severity: message" (without ":LINE" for a whole file).
std::string FormatFinding(const Finding& finding);

}  // namespace tw::content
