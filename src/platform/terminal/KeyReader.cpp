#include "platform/terminal/KeyReader.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <unistd.h>

#include <algorithm>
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

bool KeyReader::AnyAfter(std::size_t n, std::initializer_list<std::string_view> wanted) const {
  for (std::size_t i = n; i < keys_.size(); ++i)
    if (std::find(wanted.begin(), wanted.end(), keys_[i]) != wanted.end()) return true;
  return false;
}

void KeyReader::KeepFirst(std::size_t n) { keys_.resize(std::min(keys_.size(), n)); }

bool KeyReader::TakeResized() {
  bool resized = resized_;
  resized_ = false;
  return resized;
}

bool KeyReader::FetchNow(TerminalInput& input) const {
  wtimeout(stdscr, 0);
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
  if (!got) return false;
  const char* name = input.function ? keyname(input.code) : nullptr;
  input.name = name ? name : "";
  return true;
}

bool KeyReader::Fetch(int timeoutMs, TerminalInput& input) const {
  // What the library holds already comes first; then one blocking wait,
  // which a signal ends as well as input does.
  if (FetchNow(input)) return true;
  if (timeoutMs == 0) return false;
  switch (AwaitInput(STDIN_FILENO, timeoutMs)) {
    case WaitResult::Input: return FetchNow(input);
    case WaitResult::Hangup: NoteHangup(); return false;
    case WaitResult::Signal:
    case WaitResult::Timeout: break;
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
