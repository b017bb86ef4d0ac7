#pragma once
// The program as a blind user runs it: yasr in an 80 x 25 tmux pane with the
// program as its child, speaking to the speech-server stand-in. The test
// types keys, hears what yasr says, reads the screen and the cursor, and
// has every byte that reached the terminal.
//
//   ScreenReaderPane pane({.locale = "C"});
//   std::size_t mark = pane.Mark();
//   pane.Key("Down");
//   pane.Settle();
//   EXPECT_FALSE(AnyDecoration(pane.SpokenSince(mark), pane.Text()));
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screenreader/Decoration.h"
#include "screenreader/SpeechServerStandIn.h"
#include "screenreader/TmuxSession.h"
#include "screenreader/Utterance.h"
#include "support/TempDir.h"

namespace tw::test::sr {

using namespace std::chrono_literals;

struct PaneOptions {
  std::string locale = "C.UTF-8";  // LANG and LC_ALL of yasr and the program
  std::string term = "tmux-256color";
  std::vector<std::string> programOptions = {"--show-cursor"};
  std::string date = "03-15-1990";
  bool configured = false;  // false: an empty home, the installation first
};

class ScreenReaderPane {
 public:
  explicit ScreenReaderPane(PaneOptions options = {});
  ~ScreenReaderPane();
  ScreenReaderPane(const ScreenReaderPane&) = delete;
  ScreenReaderPane& operator=(const ScreenReaderPane&) = delete;

  // "yasr tmux", the tools that are not installed; "" when all are.
  static std::string MissingTools();

  // Keys. Key takes tmux's names ("Down", "Enter", "F1", "NPage", "y").
  // Esc is sent alone and followed by a pause: yasr would read Esc and a
  // letter that came with it as one of its own keys.
  void Key(const std::string& name);
  void Esc();
  void Type(const std::string& text);  // one character at a time
  void SayLine();                      // Alt-L, yasr's "say line"

  // Speech.
  std::size_t Mark() const { return speech_.Count(); }
  Utterances Spoken() const { return speech_.Spoken(); }
  Utterances SpokenSince(std::size_t mark) const { return speech_.Spoken(mark); }
  std::optional<Utterance> WaitSpoken(const std::string& part, std::size_t since = 0,
                                      std::chrono::milliseconds limit = 5s);
  // Waits until yasr has been silent for `quiet`; false if it never is.
  bool Settle(std::chrono::milliseconds quiet = 300ms, std::chrono::milliseconds limit = 5s);

  // The screen.
  std::vector<std::string> Screen() { return tmux_.Rows(); }
  std::string Row(int row);                 // 1-based
  std::pair<int, int> Cursor() { return tmux_.Cursor(); }  // 1-based row, column
  std::string CursorLine() { return Row(Cursor().first); }
  bool Shows(const std::string& text);
  bool WaitScreen(const std::function<bool(const std::vector<std::string>&)>& done,
                  std::chrono::milliseconds limit = 5s);
  bool WaitShows(const std::string& text, std::chrono::milliseconds limit = 5s);

  // Every byte that reached the terminal so far.
  std::string Output() const;
  bool OutputHasLineDrawingSwitch() const { return sr::OutputHasLineDrawingSwitch(Output()); }
  bool OutputHasBoxOrBlockCharacter() const { return HasBoxOrBlockCharacter(Output()); }

  // How this locale draws frames, for the decoration checks.
  TerminalText Text() const { return TextFor(options_.locale); }
  bool AnyDecorationSince(std::size_t mark) const { return AnyDecoration(SpokenSince(mark), Text()); }

  const std::filesystem::path& Home() const { return home_; }
  const SpeechServerStandIn& Speech() const { return speech_; }
  // Screen, cursor and the speech since `mark`, for failure messages.
  std::string Report(std::size_t mark = 0);

 private:
  std::string Command(const std::filesystem::path& config, const std::filesystem::path& go) const;
  void StopProgram();

  PaneOptions options_;
  TempDir scratch_{"tw-sr", 90};  // short: the tmux socket lives in it
  std::filesystem::path home_;
  std::filesystem::path output_;
  SpeechServerStandIn speech_;
  TmuxSession tmux_;
};

// In a test: fails where CI is set (CI must have the tools), skips elsewhere.
#define REQUIRE_SCREEN_READER_TOOLS()                                                         \
  if (std::string missing = ::tw::test::sr::ScreenReaderPane::MissingTools(); !missing.empty()) { \
    if (std::getenv("CI")) FAIL() << "not installed: " << missing;                            \
    GTEST_SKIP() << "not installed: " << missing;                                             \
  }

}  // namespace tw::test::sr
