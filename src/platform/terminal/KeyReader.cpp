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
  inputs_.clear();
  interrupt_ = 0;
}

bool KeyReader::Empty() const {
  return std::all_of(inputs_.begin(), inputs_.end(), [](const Input& in) { return in.IsMouse(); });
}

std::string KeyReader::Take() {
  // Mouse events are for the waits that take them; a key read passes them.
  while (!inputs_.empty() && inputs_.front().IsMouse()) inputs_.pop_front();
  if (inputs_.empty()) return "";
  return TakeInput().key;
}

Input KeyReader::TakeInput() {
  Input in = std::move(inputs_.front());
  inputs_.pop_front();
  return in;
}

void KeyReader::Discard(int n) {
  while (n > 0 && !inputs_.empty()) {
    if (!inputs_.front().IsMouse()) --n;
    inputs_.pop_front();
  }
}

bool KeyReader::AnyAfter(std::size_t n, std::initializer_list<std::string_view> wanted) const {
  for (std::size_t i = n; i < inputs_.size(); ++i)
    if (!inputs_[i].IsMouse() && std::find(wanted.begin(), wanted.end(), inputs_[i].key) != wanted.end()) return true;
  return false;
}

void KeyReader::KeepFirst(std::size_t n) { inputs_.resize(std::min(inputs_.size(), n)); }

bool KeyReader::TakeResized() {
  bool resized = resized_;
  resized_ = false;
  return resized;
}

bool KeyReader::TakeRedraw() {
  bool redraw = redraw_;
  redraw_ = false;
  return redraw;
}

namespace {

// The events behind one mouse key, oldest first. The library queues every
// report that arrived together but answers each call with the newest left,
// so all are taken at once; none is left for a key that may never come.
std::vector<MEVENT> TakeMouseEvents() {
  constexpr int kMostQueued = 16;  // more than the library keeps
  std::vector<MEVENT> events;
  MEVENT event{};
  while (static_cast<int>(events.size()) < kMostQueued && getmouse(&event) == OK) events.push_back(event);
  std::reverse(events.begin(), events.end());
  return events;
}

}  // namespace

bool KeyReader::FetchNow(std::vector<TerminalInput>& into) const {
  wtimeout(stdscr, 0);
  TerminalInput input;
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
  if (!input.function || input.code != KEY_MOUSE) {
    into.push_back(input);
    return true;
  }
  // A mouse key whose events were all passed over still arrived.
  std::vector<MEVENT> events = TakeMouseEvents();
  if (events.empty()) into.push_back(input);
  for (const MEVENT& event : events) {
    input.buttons = event.bstate;
    input.y = event.y;
    input.x = event.x;
    into.push_back(input);
  }
  return true;
}

bool KeyReader::Fetch(int timeoutMs, std::vector<TerminalInput>& into) const {
  // What the library holds already comes first; then one blocking wait,
  // which a signal ends as well as input does.
  if (FetchNow(into)) return true;
  if (timeoutMs == 0) return false;
  switch (AwaitInput(STDIN_FILENO, timeoutMs)) {
    case WaitResult::Input: return FetchNow(into);
    case WaitResult::Hangup: NoteHangup(); return false;
    case WaitResult::Signal:
    case WaitResult::Timeout: break;
  }
  return false;
}

bool KeyReader::Read(int timeoutMs) {
  const std::size_t before = raw_.size();
  if (!Fetch(timeoutMs, raw_)) return false;
  const TerminalInput& first = raw_[before];
  if (!first.function && (first.code == 27 || (!utf8_ && first.code >= 0xC0))) {
    // What came with the Esc is waiting already: the rest of a sequence
    // the library did not know (or of a UTF-8 character given as bytes),
    // or keys typed ahead.
    while (raw_.size() < 32 && Fetch(0, raw_)) {
    }
  }
  Decode();
  return true;
}

void KeyReader::Decode() {
  while (!raw_.empty()) {
    DecodedInput d = DecodeInput(raw_, utf8_);
    raw_.erase(raw_.begin(), raw_.begin() + std::clamp<std::ptrdiff_t>(d.consumed, 1, static_cast<std::ptrdiff_t>(raw_.size())));
    Act(d);
  }
}

void KeyReader::Act(const DecodedInput& d) {
  switch (d.kind) {
    case InputKind::Key: inputs_.push_back({d.key, {}}); break;
    case InputKind::Mouse:
      // Outside the grid (the surround of a larger window) nothing is hit.
      if (auto cell = placement_.GridCellAt(d.mouse.row, d.mouse.col))
        inputs_.push_back({"", MouseEvent{d.mouse.action, cell->first, cell->second}});
      break;
    case InputKind::Resize: resized_ = true; break;
    case InputKind::Redraw: redraw_ = true; break;
    case InputKind::Interrupt:
      if (interruptKeysPlain_) inputs_.push_back({"\x03", {}});
      else if (interrupt_ == 0) interrupt_ = SIGINT;
      break;
    case InputKind::Quit:
      if (interruptKeysPlain_) inputs_.push_back({"\x1c", {}});
      else if (interrupt_ == 0) interrupt_ = SIGQUIT;
      break;
    // Stopped as SIGTSTP stops us, when the waits next look at the signals.
    case InputKind::Suspend: RequestStop(); break;
    case InputKind::Ignored: break;
  }
}

}  // namespace tw
