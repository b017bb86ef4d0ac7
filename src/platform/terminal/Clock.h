#pragma once
// The clock and the bell: the date, the length of clock ticks, and when a
// tone rings the terminal's bell.
#include <chrono>
#include <string>

namespace tw {

// The system's date today as MM-DD-YYYY.
std::string SystemDate();

// n clock ticks of 1/18.2 second, to the nearest millisecond; none for n <= 0.
std::chrono::milliseconds TickDuration(int ticks);

// A terminal has one sound: a tone the speaker could play rings the bell,
// and tones in quick succession ring it once.
class Bell {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  explicit Bell(bool sound) : sound_(sound) {}
  // Whether a tone of hz starting at `now` rings the bell.
  bool Rings(int hz, TimePoint now);
  // Rings the terminal's bell if a tone of hz starting now does.
  void Tone(int hz);

 private:
  bool sound_;
  TimePoint last_{};
};

}  // namespace tw
