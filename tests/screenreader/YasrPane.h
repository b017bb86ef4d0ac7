#pragma once
// yasr in an 80 x 25 tmux pane with the program as its child, speaking to
// the speech-server stand-in; the test also has every byte that reached
// the terminal. yasr speaks what the program sends.
//
//   YasrPane pane({.locale = "C"});
//   std::size_t mark = pane.Mark();
//   pane.Key("Down");
//   pane.Settle();
//   EXPECT_FALSE(AnyDecoration(pane.SpokenSince(mark), pane.Text()));
#include <cstddef>
#include <filesystem>
#include <string>

#include "screenreader/Decoration.h"
#include "screenreader/ReaderPane.h"
#include "screenreader/SpeechServerStandIn.h"
#include "support/TempDir.h"

namespace tw::test::sr {

class YasrPane final : public ReaderPane {
 public:
  explicit YasrPane(PaneOptions options = {});
  ~YasrPane() override;

  // "yasr tmux", the tools that are not installed; "" when all are.
  static std::string MissingTools();

  // Esc is sent alone and followed by a pause: yasr would read Esc and a
  // letter that came with it as one of its own keys.
  void Esc() override;
  void SayLine() override;  // Alt-L, yasr's "say line"
  std::string Name() const override { return "yasr"; }

  std::size_t Mark() const override { return speech_.Count(); }
  Utterances SpokenSince(std::size_t mark) const override { return speech_.Spoken(mark); }

  // Every byte that reached the terminal so far.
  std::string Output() const;
  bool OutputHasLineDrawingSwitch() const { return sr::OutputHasLineDrawingSwitch(Output()); }
  bool OutputHasBoxOrBlockCharacter() const { return HasBoxOrBlockCharacter(Output()); }

  // How this locale draws frames, for the decoration checks.
  TerminalText Text() const { return TextFor(options_.locale); }
  bool AnyDecorationSince(std::size_t mark) const { return AnyDecoration(SpokenSince(mark), Text()); }

  const SpeechServerStandIn& Speech() const { return speech_; }

 protected:
  TmuxSession& Tmux() override { return tmux_; }
  bool WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) override {
    return speech_.WaitQuiet(quiet, limit);
  }

 private:
  std::string Command(const std::filesystem::path& config, const std::filesystem::path& go) const;

  PaneOptions options_;
  TempDir scratch_{"tw-sr", 90};  // short: the tmux socket lives in it
  std::filesystem::path output_;
  SpeechServerStandIn speech_;
  TmuxSession tmux_;
};

#define REQUIRE_SCREEN_READER_TOOLS() REQUIRE_TOOLS(::tw::test::sr::YasrPane::MissingTools())

}  // namespace tw::test::sr
