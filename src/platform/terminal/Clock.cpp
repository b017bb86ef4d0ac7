#include "platform/terminal/Clock.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace tw {

namespace {
constexpr double kTicksPerSecond = 18.2;
constexpr auto kBellGap = std::chrono::milliseconds(250);
}  // namespace

std::string SystemDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  (void)std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

std::chrono::milliseconds TickDuration(int ticks) {
  return std::chrono::milliseconds(std::llround(std::max(ticks, 0) * 1000.0 / kTicksPerSecond));
}

bool Bell::Rings(int hz, TimePoint now) {
  if (!sound_ || hz < 37 || hz > 32767 || now - last_ < kBellGap) return false;
  last_ = now;
  return true;
}

void Bell::Tone(int hz) {
  if (Rings(hz, std::chrono::steady_clock::now())) beep();
}

}  // namespace tw
