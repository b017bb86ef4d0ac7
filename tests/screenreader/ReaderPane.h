#pragma once
// The program as a blind user runs it under a screen reader in an 80 x 25
// tmux pane, whichever reader it is: the test types keys, hears what the
// reader says, reads the screen and the cursor. The two readers differ in
// how they are started, how their speech is heard, and the keys they keep
// for themselves (Esc, "say line").
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screenreader/TmuxSession.h"
#include "screenreader/Utterance.h"

namespace tw::test::sr {

using namespace std::chrono_literals;

struct PaneOptions {
  std::string locale = "C.UTF-8";  // LANG and LC_ALL of the reader and the program
  std::string term = "tmux-256color";  // where the reader does not set its own
  std::vector<std::string> programOptions = {"--show-cursor"};
  std::string date = "03-15-1990";
  bool configured = false;  // false: an empty home, the installation first
};

class ReaderPane {
 public:
  virtual ~ReaderPane() = default;
  ReaderPane(const ReaderPane&) = delete;
  ReaderPane& operator=(const ReaderPane&) = delete;

  // Keys. Key takes tmux's names ("Down", "Enter", "F1", "NPage", "y").
  virtual void Key(const std::string& name) { Tmux().Key(name); }
  // Esc as the reader lets it through to the program.
  virtual void Esc() = 0;
  void Type(const std::string& text);  // one character at a time
  // The reader's own command that says the line the cursor is on.
  virtual void SayLine() = 0;
  // The key that opens help at a menu under this reader: F1 where the
  // reader leaves it to the program, else `?`.
  virtual std::string HelpKey() const { return "F1"; }
  virtual std::string Name() const = 0;

  // Speech.
  virtual std::size_t Mark() const = 0;
  virtual Utterances SpokenSince(std::size_t mark) const = 0;
  Utterances Spoken() const { return SpokenSince(0); }
  std::optional<Utterance> WaitSpoken(const std::string& part, std::size_t since = 0,
                                      std::chrono::milliseconds limit = 5s);
  // Waits until the reader has been silent for `quiet`; false if it never is.
  bool Settle(std::chrono::milliseconds quiet = 300ms, std::chrono::milliseconds limit = 5s) {
    return WaitQuiet(quiet, limit);
  }

  // The screen.
  std::vector<std::string> Screen() { return Tmux().Rows(); }
  std::string Row(int row);                                  // 1-based
  std::pair<int, int> Cursor() { return Tmux().Cursor(); }  // 1-based row, column
  std::string CursorLine() { return Row(Cursor().first); }
  bool Shows(const std::string& text);
  bool WaitScreen(const std::function<bool(const std::vector<std::string>&)>& done,
                  std::chrono::milliseconds limit = 5s);
  bool WaitShows(const std::string& text, std::chrono::milliseconds limit = 5s);

  const std::filesystem::path& Home() const { return home_; }
  // Screen, cursor and the speech since `mark`, for failure messages.
  std::string Report(std::size_t mark = 0);

 protected:
  ReaderPane() = default;
  virtual TmuxSession& Tmux() = 0;
  // By default: until no utterance has come for `quiet`.
  virtual bool WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit);
  // The program's command line for this pane.
  std::string ProgramCommand(const PaneOptions& options) const;
  // The program's home in the pane's scratch directory, made; with
  // `configured`, its installation confirmed on `date` in texture "Y", so
  // that the program opens on the main screen.
  void MakeHome(const std::filesystem::path& scratch, const PaneOptions& options);
  // Those of the tools that are not on the PATH, separated by blanks.
  static std::string NotInstalled(std::initializer_list<const char*> tools);
  // The program holds the pseudo-terminal the reader made for it, so it
  // outlives the tmux server unless ended here; then the reader.
  void StopProgram();
  static bool Installed(const std::string& tool);

 private:
  std::filesystem::path home_;
};

// In a test: fails where CI is set (CI must have the tools), skips elsewhere.
#define REQUIRE_TOOLS(missing)                               \
  if (std::string absent = (missing); !absent.empty()) {     \
    if (std::getenv("CI")) FAIL() << "not installed: " << absent; \
    GTEST_SKIP() << "not installed: " << absent;             \
  }

}  // namespace tw::test::sr
