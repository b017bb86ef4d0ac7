// How the walk sounds under yasr: the number of utterances and how many
// carry decoration (screenreader/Decoration.h says what counts), per locale
// and per step. It measures and prints; it asserts nothing, so it is a
// program of its own and no test.
//
//   build/tests/screenreader_baseline                    both locales
//   build/tests/screenreader_baseline --locale C --transcript
//   build/tests/screenreader_baseline --option --screen-reader --option --show-cursor
//
// --locale (repeatable) picks the locales, --term the terminal type,
// --option (repeatable) replaces the program's options (--show-cursor), and
// --transcript lists every utterance with its step and what it counted as.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "screenreader/Decoration.h"
#include "screenreader/ScreenReaderPane.h"
#include "screenreader/Walk.h"

namespace {

using namespace tw::test::sr;

struct Settings {
  std::vector<std::string> locales;
  std::string term = "tmux-256color";
  std::vector<std::string> options;
  bool transcript = false;
};

struct Tally {
  std::size_t utterances = 0, decorated = 0, blank = 0, broken = 0;
};

Tally Count(const Utterances& spoken, TerminalText text) {
  Tally t;
  std::vector<bool> flags = DecorationFlags(spoken, text);
  for (std::size_t i = 0; i < spoken.size(); ++i) {
    ++t.utterances;
    t.decorated += flags[i] ? 1 : 0;
    t.blank += IsBlank(spoken[i]) ? 1 : 0;
    t.broken += HasBrokenUtf8(spoken[i].text) ? 1 : 0;
  }
  return t;
}

std::string Shown(const Utterance& u) {
  std::string out = u.kind == UtteranceKind::Char ? "CHAR " : u.kind == UtteranceKind::Key ? "KEY " : "";
  for (char c : u.text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

void PrintTranscript(const Utterances& spoken, const WalkRecord& walk, TerminalText text) {
  std::vector<bool> flags = DecorationFlags(spoken, text);
  for (const WalkStep& step : walk.steps) {
    std::cout << "  -- " << step.name << "\n";
    for (std::size_t i = step.from; i < step.to && i < spoken.size(); ++i) {
      const char* mark = flags[i] ? "D" : IsBlank(spoken[i]) ? "_" : HasBrokenUtf8(spoken[i].text) ? "?" : " ";
      std::cout << "  " << mark << " [" << Shown(spoken[i]) << "]\n";
    }
  }
}

int Measure(const std::string& locale, const Settings& settings) {
  PaneOptions options;
  options.locale = locale;
  options.term = settings.term;
  if (!settings.options.empty()) options.programOptions = settings.options;
  ScreenReaderPane pane(options);
  WalkRecord walk = WalkThrough(pane);
  pane.Settle();
  Utterances spoken = pane.Spoken();
  Tally all = Count(spoken, pane.Text());
  std::string output = pane.Output();

  std::cout << "\n== " << locale << ", TERM=" << settings.term << ", options:";
  for (const std::string& o : options.programOptions) std::cout << " " << o;
  std::cout << "\n";
  std::cout << "utterances " << all.utterances << ", with decoration " << all.decorated << ", blank " << all.blank
            << ", broken UTF-8 " << all.broken << ", cancels " << pane.Speech().Cancels() << "\n";
  std::cout << "terminal output: " << output.size() << " bytes, line-drawing switches "
            << LineDrawingSwitches(output).size() << ", box or block characters "
            << (HasBoxOrBlockCharacter(output) ? "yes" : "no") << "\n";
  std::printf("  %-28s %6s %6s\n", "step", "spoken", "decor");
  for (const WalkStep& step : walk.steps) {
    Tally t = Count(SpokenIn(pane, step), pane.Text());
    std::printf("  %-28s %6zu %6zu\n", step.name.c_str(), t.utterances, t.decorated);
  }
  if (settings.transcript) PrintTranscript(spoken, walk, pane.Text());
  if (!walk.Done()) {
    std::cout << "THE WALK STOPPED: " << walk.failure;
    return 1;
  }
  return 0;
}

bool Parse(int argc, char** argv, Settings& settings) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--locale" && hasValue) settings.locales.emplace_back(argv[++i]);
    else if (arg == "--term" && hasValue) settings.term = argv[++i];
    else if (arg == "--option" && hasValue) settings.options.emplace_back(argv[++i]);
    else if (arg == "--transcript") settings.transcript = true;
    else return false;
  }
  if (settings.locales.empty()) settings.locales = {"C.UTF-8", "C"};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!Parse(argc, argv, settings)) {
    std::cerr << "usage: " << argv[0] << " [--locale L]... [--term T] [--option O]... [--transcript]\n";
    return 2;
  }
  if (std::string missing = ScreenReaderPane::MissingTools(); !missing.empty()) {
    std::cerr << "not installed: " << missing << "\n";
    return 1;
  }
  int status = 0;
  for (const std::string& locale : settings.locales) status |= Measure(locale, settings);
  return status;
}
