#include "ChecklistSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "checklist/Checklist.h"
#include "platform/FieldReader.h"
#include "support/Harness.h"

namespace tw::test {

std::string StateNamed(const std::string& code) {
  static const std::map<std::string, std::string> names = [] {
    std::ifstream in(DeliveredData() / "STATENAM.QDX", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::map<std::string, std::string> m;
    for (const std::string& field : ReadAllFields("STATENAM.QDX", bytes.str()))
      if (field.size() > 3) m[field.substr(0, 2)] = field.substr(3);
    return m;
  }();
  auto it = names.find(code);
  return it == names.end() ? code : it->second;
}

std::vector<std::string> FormattedChecklistFor(const FirmProfile& firm, const std::string& code) {
  Scenario s;
  Program& p = s.Build();
  p.Firm = firm;
  p.StateCode = code;
  p.StateName = StateNamed(code);
  p.TopicCode = "STAR";
  EXPECT_EQ(GenerateChecklist(p), Next::StartViewer);
  return {p.TextLines.begin() + 12, p.TextLines.begin() + p.TextEnd + 1};
}

std::vector<std::string> ChecklistFor(const FirmProfile& firm, const std::string& code) {
  std::vector<std::string> lines;
  for (const std::string& line : FormattedChecklistFor(firm, code)) {
    std::string visible = line.substr(0, 71);
    visible.erase(visible.find_last_not_of(' ') + 1);
    lines.push_back(visible + (line.size() > 71 ? line.substr(71) : ""));
  }
  return lines;
}

std::vector<std::string> After(const std::vector<std::string>& lines, const std::string& line) {
  auto at = std::find(lines.begin(), lines.end(), line);
  if (at == lines.end()) return {};
  auto end = std::find(at + 1, lines.end(), std::string());
  return {at + 1, end};
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace tw::test
