#include "platform/terminal/KeyReader.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cwchar>

#include "platform/terminal/Signals.h"

namespace tw {

void KeyReader::Begin(bool utf8) {
  utf8_ = utf8;
  raw_.clear();
  keys_.clear();
  interrupt_ = 0;
}

std::string KeyReader::Take() {
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyReader::Discard(int n) {
  for (; n > 0 && !keys_.empty(); --n) keys_.pop_front();
}

void KeyReader::KeepFirst(std::size_t n) { keys_.resize(std::min(keys_.size(), n)); }

bool KeyReader::TakeResized() {
  bool resized = resized_;
  resized_ = false;
  return resized;
}

bool KeyReader::Fetch(int timeoutMs, TerminalInput& input) const {
  using SteadyClock = std::chrono::steady_clock;
  auto start = SteadyClock::now();
  wtimeout(stdscr, timeoutMs);
  bool got = false;
  if (utf8_) {
    wint_t ch = 0;
    int result = wget_wch(stdscr, &ch);
    if (result != ERR) {
      input.function = result == KEY_CODE_YES;
      input.code = static_cast<int>(ch);
      got = true;
    }
  } else {
    int ch = wgetch(stdscr);
    if (ch != ERR) {
      input.function = ch >= KEY_MIN;
      input.code = ch;
      got = true;
    }
  }
  if (got) {
    const char* name = input.function ? keyname(input.code) : nullptr;
    input.name = name ? name : "";
    return true;
  }
  if (timeoutMs <= 0) return false;
  // Back early with nothing: a signal, or a terminal that has gone away.
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count();
  if (elapsed < timeoutMs / 2) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) > 0 && (in.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      NoteHangup();
    } else if (!SignalPending()) {
      napms(static_cast<int>(timeoutMs - elapsed));  // never spin
    }
  }
  return false;
}

bool KeyReader::Read(int timeoutMs) {
  TerminalInput input;
  if (!Fetch(timeoutMs, input)) return false;
  raw_.push_back(input);
  if (!input.function && input.code == 27) {
    // What came with the Esc is waiting already: the rest of a sequence
    // the library did not know, or keys typed ahead.
    TerminalInput more;
    while (raw_.size() < 32 && Fetch(0, more)) raw_.push_back(more);
  }
  Decode();
  return true;
}

void KeyReader::Decode() {
  while (!raw_.empty()) {
    DecodedInput d = DecodeInput(raw_, utf8_);
    raw_.erase(raw_.begin(), raw_.begin() + std::clamp<std::ptrdiff_t>(d.consumed, 1, static_cast<std::ptrdiff_t>(raw_.size())));
    switch (d.kind) {
      case InputKind::Key: keys_.push_back(d.key); break;
      case InputKind::Resize: resized_ = true; break;
      case InputKind::Interrupt:
        if (interrupt_ == 0) interrupt_ = SIGINT;
        break;
      case InputKind::Ignored: break;
    }
  }
}

}  // namespace tw
