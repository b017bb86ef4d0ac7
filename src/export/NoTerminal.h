#pragma once
// The services an export runs on: it draws on a grid nobody sees, reads no
// keys, sounds nothing and prints nothing. (The headless services of the
// tests are not part of the program, so the export has its own.)
#include <memory>
#include <string>

#include "platform/Printer.h"
#include "platform/Services.h"

namespace tw::exporting {

// Any wait for a key is a fault of the export: it ends with a report
// instead of waiting for input that never comes.
class NoKeyboard : public Keyboard {
 public:
  std::string Poll() override;
  std::string Wait() override;
  Input WaitInput() override;
  void Flush(int /*n*/) override {}
  void SetInterruptKeysPlain(bool plain) override { interruptKeysPlain_ = plain; }
  bool InterruptKeysPlain() const override { return interruptKeysPlain_; }

 private:
  bool interruptKeysPlain_ = false;
};

// Today is the day given; pauses take no time.
class FixedDateClock : public Clock {
 public:
  explicit FixedDateClock(std::string today) : today_(std::move(today)) {}
  std::string Today() override { return today_; }
  void Pause(int /*seconds*/) override {}
  void Ticks(int /*n*/) override {}

 private:
  std::string today_;
};

class NoSpeaker : public Speaker {
 public:
  void Tone(int /*hz*/, int /*ticks*/) override {}
};

class ColourDisplay : public Display {
 public:
  bool IsMonochrome() override { return false; }
  bool ForScreenReader() override { return false; }
};

// A printer port that cannot be opened.
std::unique_ptr<PrinterPort> NoPrinterPort();

}  // namespace tw::exporting
