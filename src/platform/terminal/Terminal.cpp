#include "platform/terminal/Terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/terminal/Signals.h"
#include "platform/terminal/TerminalType.h"

namespace tw {

namespace {

constexpr int kPollMs = 1;  // a poll without a key waits this long
constexpr int kForever = -1;

// A string of the terminal's description, nullptr when it has none.
const char* TerminalString(const char* name) {
  char* s = tigetstr(name);
  if (s == reinterpret_cast<char*>(-1)) return nullptr;  // NOLINT(performance-no-int-to-ptr): the library marks a missing string with -1
  return s;
}

int NumberCapability(const char* name) {
  int n = tigetnum(name);
  return n < 0 ? 0 : n;
}

// The terminal's strings that undo the full-screen set-up. The screen is
// cleared, in the terminal's own colours, before it is left: where the
// alternate screen is missing or ignored (GNU screen's default, though its
// description offers one), nothing of ours stays under the shell's prompt.
std::string RestoreBytes() {
  std::string bytes;
  for (const char* name : {"sgr0", "clear", "cnorm", "rmkx", "rmcup"})
    if (const char* s = TerminalString(name)) bytes += WithoutPadding(s);
  return bytes;
}

constexpr const char* kFallbackType = "xterm-256color";
constexpr const char* kWhatToSet = "set TERM to the terminal's type, for example TERM=xterm-256color";

// Mouse reports: presses as they come (a click is the press; the menu takes
// a second click as the double), and the wheel. Releases and the other
// buttons are asked for though nothing uses them: a report the library was
// not asked for makes it read on for more, and so wait, even in a read
// that must not wait, until the next input arrives; a click whose release
// came after its press would be held back until then.
bool StartMouse() {
  mouseinterval(0);
  mmask_t wanted = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON2_PRESSED | BUTTON2_RELEASED | BUTTON3_PRESSED |
                   BUTTON3_RELEASED | BUTTON4_PRESSED | BUTTON4_RELEASED | BUTTON5_PRESSED | BUTTON5_RELEASED;
  return mousemask(wanted, nullptr) != 0;
}

// Ends every mouse mode the library may have asked for.
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1000l";

// The screen cleared in the terminal's own colours, for the reason
// RestoreBytes gives; the next presentation after a stop draws it all again.
void ClearBeforeLeaving() {
  wattrset(stdscr, A_NORMAL);
  wclear(stdscr);
  wrefresh(stdscr);
}

[[noreturn]] void Refuse(const char* what) {
  const char* term = std::getenv("TERM");
  throw std::runtime_error(std::string(what) + " (TERM=" + (term ? term : "") + "): " + kWhatToSet);
}

}  // namespace

Interrupted::Interrupted(int signal)
    : std::runtime_error(std::string("interrupted by ") + (strsignal(signal) ? strsignal(signal) : "a signal")),
      signal_(signal) {}

Terminal::Terminal(Screen& screen, TerminalOptions options, std::string fixedDate)
    : options_(options), fixedDate_(std::move(fixedDate)), presenter_(screen), bell_(options.sound) {}

Terminal::~Terminal() {
  try {
    Restore();
  } catch (...) {
  }
}

void Terminal::Start() {
  if (started_) return;
  // The character set only: numbers are read and written the same way
  // whatever the locale's decimal separator.
  (void)std::setlocale(LC_CTYPE, "");
  std::string codeset = nl_langinfo(CODESET);
  // Before the library starts, so that it leaves these signals to us.
  InstallSignalHandlers();
  try {
    OpenScreen();
  } catch (...) {
    RemoveSignalHandlers();
    throw;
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
  bool mouse = options_.mouse && StartMouse();

  TerminalFacts facts;
  facts.hasColours = has_colors();
  facts.colours = NumberCapability("colors");
  facts.pairs = NumberCapability("pairs");
  const char* noColor = std::getenv("NO_COLOR");
  facts.noColor = noColor ? noColor : "";
  facts.monoOption = options_.monochrome;
  facts.codeset = codeset;
  caps_ = DetectCapabilities(facts);
  presenter_.Begin(caps_, options_.showCursor, options_.screenReader);
  SetEmergencyRestore(RestoreBytes() + (mouse ? kMouseOff : ""));
  reader_.Begin(caps_.utf8);
  started_ = true;
}

void Terminal::OpenScreen() {
  const char* term = std::getenv("TERM");
  std::string type = term ? term : "";
  if (type.empty()) throw std::runtime_error("TERM is not set: " + std::string(kWhatToSet));
  if (type == "dumb") throw std::runtime_error("a dumb terminal (TERM=dumb) cannot show the screen: " + std::string(kWhatToSet));
  if (LookUpTerminalType(type) == TypeLookup::NotDescribed) {
    // Newer terminals often reach this system (over ssh, say) under a name
    // it has no description of; they all speak the fallback's language.
    term_ = newterm(kFallbackType, stdout, stdin);
    if (term_ != nullptr)
      notice_ = "this system has no description of the terminal type " + type + "; used " + kFallbackType;
  } else {
    term_ = newterm(nullptr, stdout, stdin);
  }
  if (term_ == nullptr) Refuse("cannot use the terminal");
  set_term(term_);
  if (TerminalString("cup") == nullptr) {
    // Without cursor addressing there is no full screen to draw on.
    endwin();
    delscreen(term_);
    term_ = nullptr;
    notice_.clear();
    Refuse("the terminal cannot place the cursor");
  }
}

void Terminal::Restore() {
  if (!started_) return;
  started_ = false;
  ClearBeforeLeaving();
  curs_set(1);
  endwin();
  delscreen(term_);
  term_ = nullptr;
  SetEmergencyRestore("");
  RemoveSignalHandlers();
}

void Terminal::RequireStarted() const {
  if (!started_) throw std::logic_error("the terminal is not set up");
}

void Terminal::CheckSignals() {
  if (reader_.Interrupt() != 0) throw Interrupted(reader_.Interrupt());
  if (EndingSignal() != 0) throw Interrupted(EndingSignal());
  if (TakeResized()) FollowSize();
  if (TakeStopRequest()) Suspend();
  if (TakeContinued()) {
    // Continued after a stop we did not see coming (SIGSTOP): the shell may
    // have changed the modes meanwhile.
    reset_prog_mode();
    presenter_.Invalidate();
  }
}

// Job control: the shell gets its terminal back while we are stopped.
void Terminal::Suspend() {
  ClearBeforeLeaving();
  endwin();
  StopUntilContinued();
  keypad(stdscr, TRUE);
  FollowSize();  // the window may have changed while we were stopped
  presenter_.Resume();
}

// The library learns of a new window size from us: the signal is ours.
void Terminal::FollowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (size.ws_row != LINES || size.ws_col != COLS) (void)resizeterm(size.ws_row, size.ws_col);
  presenter_.Invalidate();
}

void Terminal::Present(bool waiting) {
  if (!started_) return;
  if (Presenter::TooSmall()) WaitForSize();
  presenter_.Present(waiting);
  reader_.SetPlacement(presenter_.Placement());
}

void Terminal::WaitForSize() {
  std::size_t keysBefore = reader_.Count();
  while (Presenter::TooSmall()) {
    // While the interrupt keys are plain, work not yet saved is open: then
    // q and Esc do not end the program either.
    const bool canQuit = !reader_.InterruptKeysPlain();
    Presenter::ShowTooSmall(canQuit);
    ReadInput(kForever);
    // q and Esc leave from here as Ctrl-C does; other keys are not for a
    // screen nobody sees.
    if (canQuit && reader_.AnyAfter(keysBefore, {"q", "Q", "\x1b"})) throw Interrupted(SIGINT);
    reader_.KeepFirst(keysBefore);
    CheckSignals();
  }
  presenter_.Invalidate();
}

bool Terminal::ReadInput(int timeoutMs) {
  bool got = reader_.Read(timeoutMs);
  bool resized = reader_.TakeResized();
  // Ctrl-L: every cell again, whatever else wrote on the terminal.
  bool redraw = reader_.TakeRedraw();
  if (resized || redraw) presenter_.Invalidate();
  return got;
}

void Terminal::Sleep(std::chrono::milliseconds duration, bool showing) {
  auto deadline = std::chrono::steady_clock::now() + duration;
  for (;;) {
    CheckSignals();
    if (showing) Present(false);
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return;
    ReadInput(static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max())));
  }
}

std::string Terminal::Poll() {
  RequireStarted();
  CheckSignals();
  Present();
  if (reader_.Empty()) {
    ReadInput(kPollMs);
    CheckSignals();
  }
  if (reader_.Empty()) return "";
  return reader_.Take();
}

std::string Terminal::Wait() {
  for (;;) {
    Input in = WaitInput();
    if (!in.IsMouse()) return in.key;
  }
}

Input Terminal::WaitInput() {
  RequireStarted();
  for (;;) {
    CheckSignals();
    Present();
    if (reader_.HasInput()) return reader_.TakeInput();
    ReadInput(kForever);  // idle: blocked until a key, a mouse event or a signal
  }
}

void Terminal::Flush(int n) {
  if (!started_) return;
  while (ReadInput(0)) {
  }
  reader_.Discard(n);
}

std::string Terminal::Today() { return fixedDate_.empty() ? SystemDate() : fixedDate_; }

void Terminal::Pause(int seconds) {
  RequireStarted();
  Sleep(std::chrono::milliseconds(std::max(seconds, 0) * 1000LL), true);
}

void Terminal::Ticks(int n) {
  RequireStarted();
  Sleep(TickDuration(n), true);
}

void Terminal::Tone(int hz, int ticks) {
  RequireStarted();
  CheckSignals();
  // A screen reader hears what a key changed in one piece, when the program
  // next waits: a tone on the way there shows nothing of it yet.
  const bool showing = !options_.screenReader;
  if (showing) Present();
  bell_.Tone(hz);
  Sleep(TickDuration(ticks), showing);
}

bool Terminal::IsMonochrome() {
  if (started_) return caps_.Monochrome();
  const char* noColor = std::getenv("NO_COLOR");
  return options_.monochrome || (noColor != nullptr && *noColor != '\0');
}

}  // namespace tw
