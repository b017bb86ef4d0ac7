#include "ExportSupport.h"

#include <fstream>
#include <sstream>

#include "checklist/FirmProfileFile.h"
#include "export/Errors.h"
#include "platform/FieldReader.h"
#include "platform/Files.h"
#include "shell/Shell.h"
#include "support/Harness.h"

namespace tw::test {

std::vector<exporting::MenuTopic> MenuTopics() {
  std::vector<exporting::MenuTopic> topics;
  for (int menu = 1; menu <= 5; ++menu) {
    for (int item = LayoutOf(menu).offset + 1; item <= LayoutOf(menu).offset + LayoutOf(menu).items; ++item) {
      const MenuEntry& e = MenuEntryOf(item);
      if (e.command != Command::Topic && e.command != Command::IncomeTaxTopic) continue;
      std::string text = e.text;
      std::string code = text.substr(0, text.find(' '));
      std::string description = text.substr(text.find_first_not_of(' ', code.size()));
      description.erase(description.find_last_not_of(' ') + 1);
      topics.push_back({code, description, e.topics, e.sCorporationTopics, MenuTitleOf(menu)});
    }
  }
  return topics;
}

ExportRun::ExportRun() : data_(DeliveredData()) {}

ExportRun& ExportRun::Data(const std::filesystem::path& data) {
  data_ = data;
  return *this;
}

ExportRun& ExportRun::Configured(const std::string& state, const std::string& code) {
  return HomeFile("CFIG.QDX", RecordLine({QuotedField("Y"), QuotedField(state), QuotedField(code), QuotedField("CC"),
                                          QuotedField("03-15-1990"), QuotedField("Y"), NumberField(0)}));
}

ExportRun& ExportRun::Firm(const FirmProfile& firm) { return HomeFile("FIRMINFO.QDX", FirmProfileBytes(firm)); }

ExportRun& ExportRun::HomeFile(const std::string& name, const std::string& bytes) {
  std::ofstream(home_.path() / name, std::ios::binary) << bytes;
  return *this;
}

ExportRun& ExportRun::Date(const std::string& today) {
  today_ = today;
  return *this;
}

std::string ExportRun::Make(const std::string& what, exporting::Format format, const std::string& state) {
  exporting::Request request;
  request.what = what;
  request.format = format;
  request.state = state;
  return Make(request);
}

std::string ExportRun::Make(const exporting::Request& request) {
  Files files(home_.path(), data_);
  return exporting::Export(request, {files, MenuTopics(), today_});
}

std::string ExportRun::FailureOf(const exporting::Request& request) {
  try {
    Make(request);
  } catch (const exporting::ExportError& error) {
    return error.what();
  }
  return "";
}

std::string Dated(const std::string& day) {
  return "The law as of January 1990 (TRADEWISE, edition of January 1990); exported " + day;
}

// Found, not matched by a regular expression: the library's matcher
// recurses once a character and overflows the stack on a whole style sheet.
std::string WithoutStyle(const std::string& html) {
  const std::string open = "<style>";
  const std::string close = "</style>";
  const std::size_t from = html.find(open);
  const std::size_t to = from == std::string::npos ? std::string::npos : html.find(close, from);
  if (to == std::string::npos) return html;
  return html.substr(0, from) + open + "(the style sheet)" + html.substr(to);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::filesystem::path ExportFixtureDir() { return std::filesystem::path(TRADEWISE_TEST_EXPORT); }

std::string ExportFixture(const std::string& name) {
  std::ifstream in(ExportFixtureDir() / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace tw::test
