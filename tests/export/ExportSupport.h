#pragma once
// An export as a user makes one, without the command line: a scratch home
// with the files a case needs, the delivered data (or a fixture's), a day.
#include <filesystem>
#include <string>
#include <vector>

#include "export/Export.h"
#include "support/TempDir.h"
#include "ui/FirmProfile.h"

namespace tw::test {

// The menus' topic items as the program hands them to the export.
std::vector<exporting::MenuTopic> MenuTopics();

class ExportRun {
 public:
  ExportRun();

  ExportRun& Data(const std::filesystem::path& data);
  ExportRun& Configured(const std::string& state, const std::string& code);
  ExportRun& Firm(const FirmProfile& firm);
  ExportRun& HomeFile(const std::string& name, const std::string& bytes);
  ExportRun& Date(const std::string& today);

  // The bytes of `what` in the format; throws as the export does.
  std::string Make(const std::string& what, exporting::Format format = exporting::Format::Text,
                   const std::string& state = "");
  std::string Make(const exporting::Request& request);
  // The failure's message, or "" when the export succeeds.
  std::string FailureOf(const exporting::Request& request);

  std::filesystem::path Home() const { return home_.path(); }

 private:
  TempDir home_{"tradewise-export"};
  std::filesystem::path data_;
  std::string today_ = "03-15-1990";
};

// The line under every document's title, for an export on that day.
std::string Dated(const std::string& day = "03-15-1990");

// An HTML page with its style sheet left out: a fixture's business is
// the page's content.
std::string WithoutStyle(const std::string& html);

// The lines of a text, without their line ends.
std::vector<std::string> SplitLines(const std::string& text);
// A file of the source tree's tests/export/ as bytes.
std::string ExportFixture(const std::string& name);
std::filesystem::path ExportFixtureDir();

}  // namespace tw::test
