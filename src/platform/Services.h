#pragma once
// The platform services the program uses. Each has a terminal and a
// headless implementation; the program sees only these interfaces.
#include <string>

namespace tw {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // "" when no key waits; otherwise one key (1 or 2 characters).
  virtual std::string Poll() = 0;
  // Blocks until a key arrives.
  virtual std::string Wait() = 0;
  // Discards up to n keys already waiting.
  virtual void Flush(int n) = 0;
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
};

}  // namespace tw
