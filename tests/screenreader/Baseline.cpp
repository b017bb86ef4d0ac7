// How the walk sounds under yasr or Fenrir: the number of utterances and
// how many carry decoration (screenreader/Decoration.h says what counts),
// per locale and per step. It measures and prints; it asserts nothing, so
// it is a program of its own and no test.
//
//   build/tests/screenreader_baseline                    both locales
//   build/tests/screenreader_baseline --locale C --transcript
//   build/tests/screenreader_baseline --option --screen-reader --option --show-cursor
//   build/tests/screenreader_baseline --reader fenrir --option --screen-reader --transcript
//
// --reader picks yasr (the default) or fenrir, --locale (repeatable) the
// locales, --term the terminal type (yasr only: Fenrir sets its own),
// --option (repeatable) replaces the program's options (--show-cursor), and
// --transcript lists every utterance with its step and what it counted as.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "screenreader/Decoration.h"
#include "screenreader/FenrirPane.h"
#include "screenreader/YasrPane.h"
#include "screenreader/Walk.h"

namespace {

using namespace tw::test::sr;

struct Settings {
  bool fenrir = false;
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
  std::unique_ptr<ReaderPane> made;
  if (settings.fenrir)
    made = std::make_unique<FenrirPane>(options);
  else
    made = std::make_unique<YasrPane>(options);
  ReaderPane& pane = *made;
  const TerminalText text = TextFor(locale);
  WalkRecord walk = WalkThrough(pane);
  pane.Settle();
  Utterances spoken = pane.Spoken();
  Tally all = Count(spoken, text);

  std::cout << "\n== " << pane.Name() << ", " << locale << ", TERM=" << (settings.fenrir ? "linux" : settings.term)
            << ", options:";
  for (const std::string& o : options.programOptions) std::cout << " " << o;
  std::cout << "\n";
  std::cout << "utterances " << all.utterances << ", with decoration " << all.decorated << ", blank " << all.blank
            << ", broken UTF-8 " << all.broken << "\n";
  if (const auto* yasr = dynamic_cast<const YasrPane*>(&pane)) {
    std::string output = yasr->Output();
    std::cout << "cancels " << yasr->Speech().Cancels() << "; terminal output: " << output.size()
              << " bytes, line-drawing switches " << LineDrawingSwitches(output).size()
              << ", box or block characters " << (HasBoxOrBlockCharacter(output) ? "yes" : "no") << "\n";
  }
  std::printf("  %-28s %6s %6s\n", "step", "spoken", "decor");
  for (const WalkStep& step : walk.steps) {
    Tally t = Count(SpokenIn(pane, step), text);
    std::printf("  %-28s %6zu %6zu\n", step.name.c_str(), t.utterances, t.decorated);
  }
  if (settings.transcript) PrintTranscript(spoken, walk, text);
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
    if (arg == "--reader" && hasValue) {
      const std::string reader = argv[++i];
      if (reader != "yasr" && reader != "fenrir") return false;
      settings.fenrir = reader == "fenrir";
    } else if (arg == "--locale" && hasValue) settings.locales.emplace_back(argv[++i]);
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
    std::cerr << "usage: " << argv[0]
              << " [--reader yasr|fenrir] [--locale L]... [--term T] [--option O]... [--transcript]\n";
    return 2;
  }
  const std::string missing = settings.fenrir ? FenrirPane::MissingTools() : YasrPane::MissingTools();
  if (!missing.empty()) {
    std::cerr << "not installed: " << missing << "\n";
    return 1;
  }
  int status = 0;
  for (const std::string& locale : settings.locales) status |= Measure(locale, settings);
  return status;
}
