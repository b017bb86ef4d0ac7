#pragma once
// Headless services: scripted keys, a virtual clock, a tone log and a fixed
// display type. Nothing really waits.
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace tw {

// Thrown when the program waits for a key and the script has none left.
// Key names for scripts: "Enter", "Esc", "Tab", "Backspace", "Up", "Down",
// "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del", "F1", "F2",
// "F3", "F10"; "" for any other name.
std::string KeyNamed(const std::string& name);

class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("key script used up") {}
};

// Thrown when Ctrl-C or Ctrl-\ is taken while they are not plain keys:
// where the terminal would end the program.
class ScriptInterrupted : public std::runtime_error {
 public:
  ScriptInterrupted() : std::runtime_error("an interrupt key ended the program") {}
};

class HeadlessClock;

struct ScriptedKey {
  Input input;
  // A typed-ahead key already waits when the program polls or discards
  // waiting keys; other keys arrive only when the program waits for one.
  bool typedAhead = false;
  // When not negative: the key also waits for a poll once the clock has
  // run this many ticks since the key before it was taken.
  double afterTicks = -1;
};

class HeadlessKeyboard : public Keyboard {
 public:
  void Add(std::string key, bool typedAhead = false) { keys_.push_back({{std::move(key), {}}, typedAhead}); }
  void AddMouse(MouseEvent event, bool typedAhead = false) { keys_.push_back({{"", event}, typedAhead}); }
  // A key that arrives `ticks` after the one before it was taken, by the
  // clock given to UseClock.
  void AddLater(std::string key, double ticks) { keys_.push_back({{std::move(key), {}}, false, ticks}); }
  void UseClock(const HeadlessClock* clock) { clock_ = clock; }
  std::string Poll() override;
  std::string Wait() override;
  Input WaitInput() override;
  void Flush(int n) override;
  void SetInterruptKeysPlain(bool plain) override { interruptKeysPlain_ = plain; }
  bool InterruptKeysPlain() const override { return interruptKeysPlain_; }
  bool Empty() const { return keys_.empty(); }
  // Called where a terminal would show the screen: on every poll and wait.
  void OnFrame(std::function<void()> frame) { onFrame_ = std::move(frame); }
  int Waits() const { return waits_; }
  // How far apart, in bytes, the stack stood at the deepest and the
  // shallowest key wait: a run loop that keeps its depth keeps this small.
  std::size_t StackSpan() const { return deepest_ && shallowest_ ? shallowest_ - deepest_ : 0; }

 private:
  void ProbeStack();
  // Whether the front of the script already waits for a poll.
  bool FrontWaiting() const;
  Input TakeFront();

  std::deque<ScriptedKey> keys_;
  std::function<void()> onFrame_;
  const HeadlessClock* clock_ = nullptr;
  double takenAt_ = 0;  // the clock's ticks when the last key was taken
  bool interruptKeysPlain_ = false;
  int waits_ = 0;
  std::uintptr_t deepest_ = 0, shallowest_ = 0;
};

class HeadlessClock : public Clock {
 public:
  explicit HeadlessClock(std::string today) : today_(std::move(today)) {}
  std::string Today() override { return today_; }
  void Pause(int seconds) override {
    pauses_.push_back(seconds);
    elapsedTicks_ += seconds * 18.2;
  }
  void Ticks(int n) override { elapsedTicks_ += n; }
  void SetToday(std::string today) { today_ = std::move(today); }
  const std::vector<int>& Pauses() const { return pauses_; }
  double ElapsedTicks() const { return elapsedTicks_; }

 private:
  std::string today_;
  std::vector<int> pauses_;
  double elapsedTicks_ = 0;
};

struct ToneRecord {
  int hz;
  int ticks;
  bool operator==(const ToneRecord&) const = default;
};

class HeadlessSpeaker : public Speaker {
 public:
  void Tone(int hz, int ticks) override { tones_.push_back({hz, ticks}); }
  const std::vector<ToneRecord>& Tones() const { return tones_; }
  void Clear() { tones_.clear(); }

 private:
  std::vector<ToneRecord> tones_;
};

class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(bool monochrome = false) : mono_(monochrome) {}
  bool IsMonochrome() override { return mono_; }
  bool ForScreenReader() override { return screenReader_; }
  void Set(bool monochrome) { mono_ = monochrome; }
  void SetScreenReader(bool on) { screenReader_ = on; }

 private:
  bool mono_;
  bool screenReader_ = false;
};

}  // namespace tw
