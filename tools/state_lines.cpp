// For each state, how many non-blank lines of a topic are its own or its
// group's: lines the state reads that not every state reads.
//   state_lines DATA_DIR F230 F253 ...
// The program's own topic reader decides what a state reads. Each text line
// of the topic is swapped for a tag naming its field, the tagged copy is read
// once per state and once for a code no passage names, and the tags that
// come out tell which lines were read. A line every reading contains is
// common text; any other line read is state or group text (an @CODE:EN
// passage counts for the states that reach it).
#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"
#include "topics/Topics.h"
#include "ui/Program.h"

namespace fs = std::filesystem;

namespace {

class NullPort : public tw::PrinterPort {
 public:
  bool Open(std::string& /*error*/) override { return true; }
  bool Write(std::string_view /*bytes*/) override { return true; }
  bool Close(std::string& /*error*/) override { return true; }
};

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The field indexes of the text lines the reader stores for one state code.
std::set<std::size_t> LinesRead(tw::Program& p, const std::string& code) {
  p.StateCode = code;
  p.TextEnd = 0;
  tw::ReadTextFile(p, "TAGGED.QDX");
  std::set<std::size_t> read;
  for (int i = 1; i <= p.TextEnd; ++i)
    if (p.TextLines[i].rfind('#', 0) == 0) read.insert(std::stoul(p.TextLines[i].substr(1)));
  return read;
}

// Writes the topic to TAGGED.QDX with each text line replaced by its index;
// returns the topic's fields.
std::vector<std::string> WriteTagged(tw::Files& files, const std::string& topic) {
  std::string name = topic.find('.') == std::string::npos ? topic + ".QDX" : topic;
  std::vector<std::string> fields = tw::ReadAllFields(name, files.Read(name));
  std::string tagged;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string& f = fields[i];
    bool header = !f.empty() && f[0] == '@' && tw::LeadingValue(tw::Mid(f, 2, 3)) > 0;
    bool keep = header || f.rfind("@CODE:", 0) == 0;
    tagged += tw::RecordLine({tw::QuotedField(keep ? f : "#" + std::to_string(i))});
  }
  files.Write("TAGGED.QDX", tagged);
  return fields;
}

// For each state, the non-blank lines it reads that not every state reads.
std::vector<std::size_t> CountStateLines(tw::Program& p, const std::string& topic,
                                         const std::vector<std::string>& codes) {
  std::vector<std::string> fields = WriteTagged(p.svc.files, topic);
  std::set<std::size_t> common = LinesRead(p, "");  // a code no passage names
  std::vector<std::set<std::size_t>> perState;
  for (const std::string& code : codes) {
    perState.push_back(LinesRead(p, code));
    std::set<std::size_t> both;
    std::set_intersection(common.begin(), common.end(), perState.back().begin(), perState.back().end(),
                          std::inserter(both, both.begin()));
    common = both;
  }
  std::vector<std::size_t> counts;
  counts.reserve(perState.size());
  for (const auto& read : perState)
    counts.push_back(static_cast<std::size_t>(std::count_if(
        read.begin(), read.end(), [&](std::size_t i) { return !common.contains(i) && !IsBlank(fields[i]); })));
  return counts;
}

// The table, one row a state and a last row of minimums; false when a
// minimum is below `minimum`.
bool PrintTable(const std::vector<std::string>& topics, const std::vector<std::string>& codes,
                const std::vector<std::vector<std::size_t>>& counts, std::size_t minimum) {
  auto label = [](const std::string& text) { std::cout << std::left << std::setw(4) << text << std::right; };
  label("");
  for (const std::string& t : topics) std::cout << std::setw(6) << t;
  std::cout << "\n";
  for (std::size_t s = 0; s < codes.size(); ++s) {
    label(codes[s]);
    for (const auto& c : counts) std::cout << std::setw(6) << c[s];
    std::cout << "\n";
  }
  label("min");
  bool enough = true;
  for (const auto& c : counts) {
    std::size_t least = c.empty() ? 0 : *std::min_element(c.begin(), c.end());
    enough = enough && least >= minimum;
    std::cout << std::setw(6) << least;
  }
  std::cout << "\n";
  return enough;
}

}  // namespace

int main(int argc, char** argv) {
  // --min N: fail when any state gets fewer than N lines of its own.
  std::size_t minimum = 0;
  if (argc >= 3 && std::string(argv[1]) == "--min") {
    minimum = std::stoul(argv[2]);
    argc -= 2;
    argv += 2;
  }
  if (argc < 3) {
    std::cerr << "usage: state_lines [--min N] DATA_DIR TOPIC...   (e.g. state_lines data F230 F261)\n";
    return 2;
  }
  const fs::path data = argv[1];
  const fs::path home = fs::temp_directory_path() / ("tradewise-state-lines-" + std::to_string(getpid()));
  fs::create_directories(home);

  tw::Screen screen;
  tw::HeadlessKeyboard keyboard;
  tw::HeadlessClock clock("01-15-1990");
  tw::HeadlessSpeaker speaker;
  tw::HeadlessDisplay display;
  tw::Files files(home, data);
  tw::Printer printer(std::make_unique<NullPort>());
  tw::Program p({screen, keyboard, clock, speaker, display, files, printer, {}});

  std::vector<std::string> codes;
  for (const std::string& f : tw::ReadAllFields("STATENAM.QDX", files.Read("STATENAM.QDX")))
    if (f.size() >= 2) codes.push_back(f.substr(0, 2));
  std::vector<std::string> topics(argv + 2, argv + argc);
  std::vector<std::vector<std::size_t>> counts;
  counts.reserve(topics.size());
  for (const std::string& topic : topics) counts.push_back(CountStateLines(p, topic, codes));
  fs::remove_all(home);

  if (PrintTable(topics, codes, counts, minimum)) return 0;
  std::cerr << "state_lines: a state gets fewer than " << minimum << " lines of its own\n";
  return 1;
}
