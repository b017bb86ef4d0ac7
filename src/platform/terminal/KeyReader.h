#pragma once
// Reads what the terminal sends through the library and turns it, with the
// key decoder, into a queue of the program's keys and mouse events.
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services.h"
#include "platform/terminal/KeyDecoder.h"
#include "platform/terminal/Placement.h"

namespace tw {

class KeyReader {
 public:
  // Forgets everything read; utf8 tells how the library returns characters.
  void Begin(bool utf8);
  // Reads what arrives within the timeout (negative: none) and decodes it;
  // false when nothing arrived (or a signal came first).
  bool Read(int timeoutMs);

  // Whether no key waits (mouse events may).
  bool Empty() const;
  // Whether a key or a mouse event waits.
  bool HasInput() const { return !inputs_.empty(); }
  // Keys and mouse events waiting.
  std::size_t Count() const { return inputs_.size(); }
  // The oldest key, dropping the mouse events before it; "" when only mouse
  // events wait.
  std::string Take();
  // The oldest key or mouse event; there must be one.
  Input TakeInput();
  // Drops the oldest n keys, or all there are, and the mouse events among them.
  void Discard(int n);
  // Whether one of the keys after the first n inputs is among these.
  bool AnyAfter(std::size_t n, std::initializer_list<std::string_view> wanted) const;
  // Drops the inputs after the first n.
  void KeepFirst(std::size_t n);

  // Where the grid stands in the window, for the positions of mouse events.
  void SetPlacement(const GridPlacement& placement) { placement_ = placement; }
  // Ctrl-C and Ctrl-\ as the keys of codes 3 and 28 rather than an
  // interrupt and a quit.
  void SetInterruptKeysPlain(bool plain) { interruptKeysPlain_ = plain; }
  bool InterruptKeysPlain() const { return interruptKeysPlain_; }

  // SIGINT once Ctrl-C was typed (while not a plain key), SIGQUIT once the
  // quit key (Ctrl-backslash) was, else 0.
  int Interrupt() const { return interrupt_; }
  // Whether the terminal reported a new size since the last call.
  bool TakeResized();
  // Whether Ctrl-L asked for the whole screen again since the last call.
  bool TakeRedraw();

 private:
  // Appends what arrives within the timeout; false when nothing did.
  bool Fetch(int timeoutMs, std::vector<TerminalInput>& into) const;
  // Appends what the library has without waiting: a key, or every mouse
  // event a mouse key brought.
  bool FetchNow(std::vector<TerminalInput>& into) const;
  void Decode();
  void Act(const DecodedInput& d);

  bool utf8_ = false;
  std::vector<TerminalInput> raw_;  // read but not yet decoded
  std::deque<Input> inputs_;
  GridPlacement placement_{};
  bool interruptKeysPlain_ = false;
  int interrupt_ = 0;
  bool resized_ = false;
  bool redraw_ = false;
};

}  // namespace tw
