#include "platform/terminal/Terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>

namespace tw {

namespace {

constexpr int kWaitSliceMs = 50;  // how often a blocked wait looks at the signal flags
constexpr int kPollMs = 1;        // a poll without a key waits this long
constexpr auto kBellGap = std::chrono::milliseconds(250);
constexpr double kTicksPerSecond = 18.2;
constexpr const char* kTooSmall = "Please enlarge the terminal to at least 80 x 25 to go on.";

// Signals are process-wide, so their flags are too. Handlers only set them;
// the waits act on them.
volatile std::sig_atomic_t gSignal = 0;
volatile std::sig_atomic_t gStop = 0;
volatile std::sig_atomic_t gResumed = 0;

// For a second fatal signal while the program never got to act on the
// first: put the terminal back with prepared bytes and die of the signal.
struct termios gShellModes;
bool gHaveShellModes = false;
char gRestoreBytes[256];
std::size_t gRestoreLength = 0;

void OnFatalSignal(int sig) {
  if (gSignal != 0) {
    if (gRestoreLength > 0) {
      ssize_t ignored = write(STDOUT_FILENO, gRestoreBytes, gRestoreLength);
      (void)ignored;
    }
    if (gHaveShellModes) (void)tcsetattr(STDIN_FILENO, TCSADRAIN, &gShellModes);
    (void)std::signal(sig, SIG_DFL);
    (void)raise(sig);
    return;
  }
  gSignal = sig;
}
void OnStop(int /*sig*/) { gStop = 1; }
void OnContinue(int /*sig*/) { gResumed = 1; }

struct Handler {
  int sig;
  void (*handler)(int);
  struct sigaction old;
  bool installed;
};
Handler gHandlers[] = {
    {SIGINT, OnFatalSignal, {}, false}, {SIGTERM, OnFatalSignal, {}, false},
    {SIGHUP, OnFatalSignal, {}, false}, {SIGTSTP, OnStop, {}, false},
    {SIGCONT, OnContinue, {}, false},
};

void InstallHandlers() {
  gSignal = 0;
  gStop = 0;
  gResumed = 0;
  for (Handler& h : gHandlers) {
    struct sigaction now {};
    sigaction(h.sig, nullptr, &now);
    // A signal ignored by whoever started us (nohup, no job control) stays so.
    if (h.sig != SIGCONT && now.sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_handler = h.handler;
    sigemptyset(&act.sa_mask);
    act.sa_flags = 0;  // no restart: a blocked read wakes up
    h.installed = sigaction(h.sig, &act, &h.old) == 0;
  }
}

void RemoveHandlers() {
  for (Handler& h : gHandlers) {
    if (h.installed) sigaction(h.sig, &h.old, nullptr);
    h.installed = false;
  }
}

// The terminal's strings that undo the full-screen set-up, without padding.
void PrepareEmergencyRestore() {
  std::string bytes;
  for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    char* s = tigetstr(cap);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) continue;  // NOLINT(performance-no-int-to-ptr): the library marks a missing string with -1
    for (const char* p = s; *p; ++p) {
      if (p[0] == '$' && p[1] == '<') {
        const char* end = std::strchr(p, '>');
        if (end) {
          p = end;
          continue;
        }
      }
      bytes.push_back(*p);
    }
  }
  gRestoreLength = std::min(bytes.size(), sizeof gRestoreBytes);
  std::memcpy(gRestoreBytes, bytes.data(), gRestoreLength);
}

int NumberCapability(const char* name) {
  int n = tigetnum(name);
  return n < 0 ? 0 : n;
}

}  // namespace

Interrupted::Interrupted(int signal)
    : std::runtime_error(std::string("interrupted by ") + (strsignal(signal) ? strsignal(signal) : "a signal")),
      signal_(signal) {}

Terminal::Terminal(Screen& screen, TerminalOptions options, std::string fixedDate)
    : screen_(screen), options_(options), fixedDate_(std::move(fixedDate)) {}

Terminal::~Terminal() {
  try {
    Restore();
  } catch (...) {
  }
}

void Terminal::Start() {
  if (started_) return;
  (void)std::setlocale(LC_ALL, "");
  std::string codeset = nl_langinfo(CODESET);
  gHaveShellModes = tcgetattr(STDIN_FILENO, &gShellModes) == 0;
  // Before the library starts, so that it leaves these signals to us.
  InstallHandlers();
  term_ = newterm(nullptr, stdout, stdin);
  if (term_ == nullptr) {
    RemoveHandlers();
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal (TERM=") + (term ? term : "") + ")");
  }
  set_term(term_);
  char* cup = tigetstr("cup");
  if (cup == nullptr || cup == reinterpret_cast<char*>(-1)) {  // NOLINT(performance-no-int-to-ptr): as above
    // Without cursor addressing there is no full screen to draw on.
    endwin();
    delscreen(term_);
    term_ = nullptr;
    RemoveHandlers();
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("the terminal cannot place the cursor (TERM=") + (term ? term : "") + ")");
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);  // never leave a refresh half done because a key waits
  set_escdelay(25);
  curs_set(0);

  TerminalFacts facts;
  facts.hasColours = has_colors();
  facts.colours = NumberCapability("colors");
  facts.pairs = NumberCapability("pairs");
  const char* noColor = std::getenv("NO_COLOR");
  facts.noColor = noColor ? noColor : "";
  facts.monoOption = options_.monochrome;
  facts.codeset = codeset;
  caps_ = DetectCapabilities(facts);
  if (!caps_.Monochrome()) {
    start_color();
    maxPairs_ = COLOR_PAIRS;
    ResetPairs();
  }
  for (int code = 0; code < 256; ++code) {
    Glyph g = GlyphFor(static_cast<std::uint8_t>(code), caps_.utf8);
    // A character the terminal would not draw in one cell gets its stand-in.
    if (caps_.utf8 && wcwidth(static_cast<wchar_t>(g.ch)) != 1) g = GlyphFor(static_cast<std::uint8_t>(code), false);
    glyphs_[static_cast<std::size_t>(code)] = g;
  }
  PrepareEmergencyRestore();
  raw_.clear();
  keys_.clear();
  pendingInterrupt_ = 0;
  started_ = true;
  fullRedraw_ = true;
}

void Terminal::Restore() {
  if (!started_) return;
  started_ = false;
  curs_set(1);
  endwin();
  delscreen(term_);
  term_ = nullptr;
  gRestoreLength = 0;
  RemoveHandlers();
}

void Terminal::RequireStarted() const {
  if (!started_) throw std::logic_error("the terminal is not set up");
}

void Terminal::CheckSignals() {
  if (pendingInterrupt_ != 0) throw Interrupted(pendingInterrupt_);
  if (gSignal != 0) throw Interrupted(gSignal);
  if (gStop != 0) {
    gStop = 0;
    Suspend();
  }
  if (gResumed != 0) {
    // Continued after a stop we did not see coming (SIGSTOP): the shell may
    // have changed the modes meanwhile.
    gResumed = 0;
    reset_prog_mode();
    fullRedraw_ = true;
  }
}

// Job control: the shell gets its terminal back while we are stopped.
void Terminal::Suspend() {
  endwin();
  struct sigaction byDefault {};
  struct sigaction mine {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGTSTP, &byDefault, &mine);
  sigset_t stop;
  sigset_t old;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  (void)sigprocmask(SIG_UNBLOCK, &stop, &old);
  (void)raise(SIGTSTP);  // stopped here until continued
  (void)sigprocmask(SIG_SETMASK, &old, nullptr);
  sigaction(SIGTSTP, &mine, nullptr);
  gResumed = 0;
  fullRedraw_ = true;
  keypad(stdscr, TRUE);
  curs_set(0);
  cursorShown_ = false;
  PresentGrid();  // the first refresh after endwin sets the terminal up again
}

bool Terminal::TooSmall() { return LINES < kRows || COLS < kCols; }

void Terminal::Present() {
  if (!started_) return;
  if (TooSmall()) WaitForSize();
  if (!fullRedraw_ && screen_.Generation() == presentedGeneration_) return;
  PresentGrid();
}

void Terminal::PresentGrid() {
  for (int attempt = 0; attempt < 2; ++attempt) {
    pairsReset_ = false;
    if (fullRedraw_) {
      werase(stdscr);
      clearok(curscr, TRUE);
    }
    for (int r = 0; r < kRows && r < LINES; ++r) DrawRow(r);
    if (!pairsReset_) break;
    fullRedraw_ = true;  // pairs were redefined under cells already written
  }
  wmove(stdscr, std::clamp(screen_.Row(), 1, kRows) - 1, std::clamp(screen_.Col(), 1, kCols) - 1);
  if (screen_.CursorVisible() != cursorShown_) {
    cursorShown_ = screen_.CursorVisible();
    curs_set(cursorShown_ ? 1 : 0);
  }
  wnoutrefresh(stdscr);
  doupdate();
  presentedGeneration_ = screen_.Generation();
  fullRedraw_ = false;
}

void Terminal::DrawRow(int r) {
  cchar_t line[kCols];
  for (int c = 0; c < kCols; ++c) {
    const Cell& cell = screen_.At(r + 1, c + 1);
    CellLook look = LookOf(cell, caps_.colour);
    Glyph glyph = look.hidden ? Glyph{} : glyphs_[cell.ch];
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.blink) attrs |= A_BLINK;
    if (look.reverse) attrs |= A_REVERSE;
    if (glyph.lineDrawing) attrs |= A_ALTCHARSET;
    short pair = caps_.Monochrome() ? short{0} : PairFor(look.fg, look.bg);
    wchar_t text[2] = {static_cast<wchar_t>(glyph.ch), L'\0'};
    setcchar(&line[c], text, attrs, pair, nullptr);
  }
  mvadd_wchnstr(r, 0, line, kCols);
}

void Terminal::WaitForSize() {
  std::size_t keysBefore = keys_.size();
  while (TooSmall()) {
    werase(stdscr);
    wattrset(stdscr, A_NORMAL);
    mvwaddnstr(stdscr, 0, 0, kTooSmall, COLS);
    wnoutrefresh(stdscr);
    doupdate();
    ReadInput(kWaitSliceMs);
    keys_.resize(std::min(keys_.size(), keysBefore));  // keys are not for a screen nobody sees
    CheckSignals();
  }
  fullRedraw_ = true;
}

void Terminal::ResetPairs() {
  pairOf_.assign(std::size_t{16} * 16, 0);
  nextPair_ = 1;
}

short Terminal::PairFor(int fg, int bg) {
  auto index = static_cast<std::size_t>(fg) * 16 + static_cast<std::size_t>(bg);
  if (pairOf_[index] != 0) return pairOf_[index];
  if (nextPair_ >= maxPairs_ || nextPair_ > 0x7FFF) {
    ResetPairs();
    pairsReset_ = true;
  }
  auto pair = static_cast<short>(nextPair_++);
  init_pair(pair, static_cast<short>(fg), static_cast<short>(bg));
  pairOf_[index] = pair;
  return pair;
}

bool Terminal::Fetch(int timeoutMs, TerminalInput& input) const {
  auto start = SteadyClock::now();
  wtimeout(stdscr, timeoutMs);
  bool got = false;
  if (caps_.utf8) {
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
      if (gSignal == 0) gSignal = SIGHUP;
    } else if (gSignal == 0 && gStop == 0 && gResumed == 0) {
      napms(static_cast<int>(timeoutMs - elapsed));  // never spin
    }
  }
  return false;
}

bool Terminal::ReadInput(int timeoutMs) {
  TerminalInput input;
  if (!Fetch(timeoutMs, input)) return false;
  raw_.push_back(input);
  if (!input.function && input.code == 27) {
    // What came with the Esc is waiting already: the rest of a sequence
    // the library did not know, or keys typed ahead.
    TerminalInput more;
    while (raw_.size() < 32 && Fetch(0, more)) raw_.push_back(more);
  }
  while (!raw_.empty()) {
    DecodedInput d = DecodeInput(raw_, caps_.utf8);
    raw_.erase(raw_.begin(), raw_.begin() + std::clamp<std::ptrdiff_t>(d.consumed, 1, static_cast<std::ptrdiff_t>(raw_.size())));
    switch (d.kind) {
      case InputKind::Key: keys_.push_back(d.key); break;
      case InputKind::Resize: fullRedraw_ = true; break;
      case InputKind::Interrupt:
        if (pendingInterrupt_ == 0) pendingInterrupt_ = SIGINT;
        break;
      case InputKind::Ignored: break;
    }
  }
  return true;
}

void Terminal::Sleep(std::chrono::milliseconds duration) {
  auto deadline = SteadyClock::now() + duration;
  for (;;) {
    CheckSignals();
    Present();
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    if (left <= 0) return;
    ReadInput(static_cast<int>(std::min<long long>(left, kWaitSliceMs)));
  }
}

std::string Terminal::Poll() {
  RequireStarted();
  CheckSignals();
  Present();
  if (keys_.empty()) {
    ReadInput(kPollMs);
    CheckSignals();
  }
  if (keys_.empty()) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

std::string Terminal::Wait() {
  RequireStarted();
  for (;;) {
    CheckSignals();
    Present();
    if (!keys_.empty()) {
      std::string key = std::move(keys_.front());
      keys_.pop_front();
      return key;
    }
    ReadInput(kWaitSliceMs);
  }
}

void Terminal::Flush(int n) {
  if (!started_) return;
  while (ReadInput(0)) {
  }
  for (; n > 0 && !keys_.empty(); --n) keys_.pop_front();
}

std::string Terminal::Today() {
  if (!fixedDate_.empty()) return fixedDate_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  (void)std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

void Terminal::Pause(int seconds) {
  RequireStarted();
  Sleep(std::chrono::milliseconds(std::max(seconds, 0) * 1000LL));
}

void Terminal::Ticks(int n) {
  RequireStarted();
  Sleep(std::chrono::milliseconds(std::llround(std::max(n, 0) * 1000.0 / kTicksPerSecond)));
}

void Terminal::Tone(int hz, int ticks) {
  RequireStarted();
  CheckSignals();
  Present();
  // A terminal has one sound; tones in quick succession ring it once.
  auto now = SteadyClock::now();
  if (options_.sound && hz >= 37 && hz <= 32767 && now - lastBell_ >= kBellGap) {
    beep();
    lastBell_ = now;
  }
  Ticks(ticks);
}

bool Terminal::IsMonochrome() {
  if (started_) return caps_.Monochrome();
  const char* noColor = std::getenv("NO_COLOR");
  return options_.monochrome || (noColor != nullptr && *noColor != '\0');
}

}  // namespace tw
