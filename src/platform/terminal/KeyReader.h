#pragma once
// Reads what the terminal sends through the library and turns it, with the
// key decoder, into a queue of the program's keys.
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/KeyDecoder.h"

namespace tw {

class KeyReader {
 public:
  // Forgets everything read; utf8 tells how the library returns characters.
  void Begin(bool utf8);
  // Reads what arrives within the timeout (negative: none) and decodes it;
  // false when nothing arrived (or a signal came first).
  bool Read(int timeoutMs);

  bool Empty() const { return keys_.empty(); }
  std::size_t Count() const { return keys_.size(); }
  // The oldest key; the queue must not be empty.
  std::string Take();
  // Drops the oldest n keys, or all there are.
  void Discard(int n);
  // Whether one of the keys after the first n is among these.
  bool AnyAfter(std::size_t n, std::initializer_list<std::string_view> wanted) const;
  // Drops the keys after the first n.
  void KeepFirst(std::size_t n);

  // SIGINT once Ctrl-C was typed, else 0.
  int Interrupt() const { return interrupt_; }
  // Whether the terminal reported a new size since the last call.
  bool TakeResized();

 private:
  bool Fetch(int timeoutMs, TerminalInput& input) const;
  // What the library has without waiting.
  bool FetchNow(TerminalInput& input) const;
  void Decode();

  bool utf8_ = false;
  std::vector<TerminalInput> raw_;  // read but not yet decoded
  std::deque<std::string> keys_;
  int interrupt_ = 0;
  bool resized_ = false;
};

}  // namespace tw
