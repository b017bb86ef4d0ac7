// The folders of src/ form layers; an include may only reach down. The build
// gives each layer an include root with just the folders it may use, but a
// relative include ("../shell/Shell.h") gets past that, so this test reads
// every include of the tree and checks where it lands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers from the bottom. The two backends stand beside each other on
// the platform; the program's folders stand in one line above them, but
// for shell and export, which stand side by side on the subsystems.
const std::vector<std::vector<std::string>> kProgramOrder = {
    {"ui"},         {"topics"},    {"index"},           {"setup"}, {"selftest"},
    {"worksheets"}, {"checklist"}, {"shell", "export"}, {"main"}};

// The layer of a path relative to src/, or nullopt when it is outside src/.
std::optional<std::string> LayerOf(const fs::path& relative) {
  std::string s = relative.generic_string();
  if (s.empty() || s.rfind("..", 0) == 0) return std::nullopt;
  if (s == "main.cpp") return "main";
  if (s.rfind("platform/terminal/", 0) == 0) return "terminal";
  if (s.rfind("platform/headless/", 0) == 0) return "headless";
  auto slash = s.find('/');
  if (slash == std::string::npos) return std::nullopt;
  return s.substr(0, slash);
}

int ProgramRank(const std::string& layer) {
  for (std::size_t i = 0; i < kProgramOrder.size(); ++i)
    for (const std::string& name : kProgramOrder[i])
      if (name == layer) return static_cast<int>(i);
  return -1;
}

bool MayUse(const std::string& from, const std::string& to) {
  if (from == to || to == "platform") return true;
  if (from == "main") return to != "headless";
  int a = ProgramRank(from), b = ProgramRank(to);
  return a >= 0 && b >= 0 && b < a;
}

// Where `#include "text"` in the file `from` (relative to src/) lands: the
// including file's folder first, then the include root src/.
fs::path Resolve(const fs::path& src, const fs::path& from, const std::string& text) {
  fs::path sibling = (src / from).parent_path() / text;
  fs::path target = fs::exists(sibling) ? sibling : src / text;
  return target.lexically_normal().lexically_relative(src);
}

// A description of the fault, or "" when the include is in order.
std::string CheckInclude(const fs::path& src, const fs::path& from, const std::string& text) {
  fs::path target = Resolve(src, from, text);
  std::optional<std::string> a = LayerOf(from), b = LayerOf(target);
  if (!b) return from.generic_string() + " includes \"" + text + "\", outside src/";
  if (!a || MayUse(*a, *b)) return "";
  return from.generic_string() + " (" + *a + ") includes \"" + text + "\" (" + *b + ")";
}

std::vector<std::string> QuotedIncludes(const fs::path& file) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string line;
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, kInclude)) found.push_back(m[1]);
  return found;
}

const fs::path kSrc = fs::path(TRADEWISE_SOURCE_DIR) / "src";

TEST(Layers, IncludesReachOnlyDown) {
  struct Case {
    const char* from;
    const char* include;
    bool allowed;
  };
  const Case cases[] = {
      {"platform/Files.cpp", "platform/Basic.h", true},
      {"platform/Files.cpp", "ui/Program.h", false},
      {"platform/Files.cpp", "../shell/Shell.h", false},
      {"platform/terminal/Terminal.cpp", "platform/Screen.h", true},
      {"platform/terminal/Terminal.cpp", "../headless/Headless.h", false},
      {"platform/terminal/Terminal.cpp", "ui/Program.h", false},
      {"ui/Frames.cpp", "topics/Topics.h", false},
      {"topics/Viewer.cpp", "ui/Ui.h", true},
      {"topics/Viewer.cpp", "index/Index.h", false},
      {"index/TopicIndex.cpp", "topics/Topics.h", true},
      {"index/TopicIndex.cpp", "../topics/../shell/Shell.h", false},
      {"checklist/Questionnaire.cpp", "platform/headless/Headless.h", false},
      {"shell/Dispatch.cpp", "checklist/Checklist.h", true},
      {"main.cpp", "platform/terminal/Terminal.h", true},
      {"main.cpp", "platform/headless/Headless.h", false},
      {"ui/Frames.cpp", "../../tests/support/Harness.h", false},
      {"main.cpp", "cli/Options.h", true},
      {"cli/Options.cpp", "platform/Basic.h", true},
      {"cli/Options.cpp", "ui/Program.h", false},
      {"shell/StartUp.cpp", "cli/Options.h", false},
      {"export/Export.cpp", "checklist/Checklist.h", true},
      {"export/Export.cpp", "worksheets/WorksheetFiles.h", true},
      {"export/Export.cpp", "shell/Shell.h", false},
      {"shell/Dispatch.cpp", "export/Export.h", false},
      {"export/Export.cpp", "cli/ExportCommand.h", false},
      {"export/Session.cpp", "platform/headless/Headless.h", false},
      {"main.cpp", "export/Export.h", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckInclude(kSrc, c.from, c.include).empty(), c.allowed) << c.from << " -> " << c.include;
}

TEST(Layers, TheTreeKeepsTheOrder) {
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSrc)) {
    fs::path ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    ++files;
    fs::path from = entry.path().lexically_relative(kSrc);
    for (const std::string& text : QuotedIncludes(entry.path())) {
      std::string fault = CheckInclude(kSrc, from, text);
      EXPECT_TRUE(fault.empty()) << fault;
    }
  }
  EXPECT_GT(files, 50);
}

}  // namespace
