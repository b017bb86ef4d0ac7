#pragma once
// Fenrir in its terminal-emulation mode (fenrir -e) in an 80 x 25 tmux
// pane, the program started in its place of a shell. Fenrir watches the
// screen: after each burst of output it speaks the lines that changed, or
// the cursor's line when only the cursor moved. Its settings are made at
// run time from the package's own, with a speech command of ours that logs
// each utterance (FenrirSpeechLog.cpp), no sounds and no remote socket.
// Its key layout keeps Esc (stop speaking) and F1 (its tutorial) for
// itself: Esc reaches the program after its pass-through key, and help is
// opened with `?`.
#include <cstddef>
#include <filesystem>
#include <string>

#include "screenreader/ReaderPane.h"
#include "support/TempDir.h"

namespace tw::test::sr {

class FenrirPane final : public ReaderPane {
 public:
  explicit FenrirPane(PaneOptions options = {});
  ~FenrirPane() override;

  // "fenrir tmux", those not installed, with the package's settings; "" when
  // all are there.
  static std::string MissingTools();

  void Esc() override;
  void SayLine() override;  // Alt-Down, Fenrir's review of the current line
  std::string HelpKey() const override { return "?"; }
  std::string Name() const override { return "Fenrir"; }

  std::size_t Mark() const override { return Read().size(); }
  Utterances SpokenSince(std::size_t mark) const override;

 protected:
  TmuxSession& Tmux() override { return tmux_; }

 private:
  Utterances Read() const;
  std::filesystem::path WriteSettings() const;

  PaneOptions options_;
  TempDir scratch_{"tw-fr", 90};  // short: the tmux socket lives in it
  std::filesystem::path log_;
  TmuxSession tmux_;
};

#define REQUIRE_FENRIR() REQUIRE_TOOLS(::tw::test::sr::FenrirPane::MissingTools())

}  // namespace tw::test::sr
