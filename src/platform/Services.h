#pragma once
// The platform services the program uses. Each has a terminal and a
// headless implementation; the program sees only these interfaces.
#include <optional>
#include <string>

namespace tw {

// A mouse event at a cell of the screen grid (row 1..25, column 1..80).
struct MouseEvent {
  enum class Action { Click, WheelUp, WheelDown };
  Action action = Action::Click;
  int row = 0, col = 0;
  bool operator==(const MouseEvent&) const = default;
};

// One input: a key (1 or 2 characters), or a mouse event with no key.
struct Input {
  std::string key;
  std::optional<MouseEvent> mouse;
  bool IsMouse() const { return mouse.has_value(); }
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // "" when no key waits; otherwise one key (1 or 2 characters). Mouse
  // events waiting before it are dropped.
  virtual std::string Poll() = 0;
  // Blocks until a key arrives; mouse events meanwhile are dropped.
  virtual std::string Wait() = 0;
  // Blocks until a key or a mouse event arrives.
  virtual Input WaitInput() = 0;
  // Discards up to n keys already waiting, and the mouse events among them.
  virtual void Flush(int n) = 0;
  // Whether the interrupt keys, Ctrl-C and Ctrl-\, arrive as plain keys
  // (codes 3 and 28) rather than ending the program. Off unless a part that
  // holds unsaved work turns it on; the signals themselves still end it.
  virtual void SetInterruptKeysPlain(bool plain) = 0;
  virtual bool InterruptKeysPlain() const = 0;
};

// Ctrl-C and Ctrl-\ as plain keys for as long as this lives.
class PlainInterruptKeys {
 public:
  explicit PlainInterruptKeys(Keyboard& keyboard) : keyboard_(keyboard), before_(keyboard.InterruptKeysPlain()) {
    keyboard_.SetInterruptKeysPlain(true);
  }
  ~PlainInterruptKeys() { keyboard_.SetInterruptKeysPlain(before_); }
  PlainInterruptKeys(const PlainInterruptKeys&) = delete;
  PlainInterruptKeys& operator=(const PlainInterruptKeys&) = delete;

 private:
  Keyboard& keyboard_;
  bool before_;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Today as MM-DD-YYYY.
  virtual std::string Today() = 0;
  virtual void Pause(int seconds) = 0;
  // Waits n clock ticks of 1/18.2 second.
  virtual void Ticks(int n) = 0;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Tone(int hz, int ticks) = 0;
};

class Display {
 public:
  virtual ~Display() = default;
  virtual bool IsMonochrome() = 0;
  // Whether the screen is drawn for a screen reader and a braille display.
  virtual bool ForScreenReader() = 0;
};

}  // namespace tw
