#include "platform/headless/Headless.h"

namespace tw {

std::string HeadlessKeyboard::Poll() {
  if (keys_.empty() || !keys_.front().typedAhead) return "";
  std::string k = keys_.front().key;
  keys_.pop_front();
  return k;
}

void HeadlessKeyboard::ProbeStack() {
  volatile char marker = 0;
  auto here = reinterpret_cast<std::uintptr_t>(&marker);
  if (!deepest_ || here < deepest_) deepest_ = here;
  if (!shallowest_ || here > shallowest_) shallowest_ = here;
}

std::string HeadlessKeyboard::Wait() {
  ProbeStack();
  ++waits_;
  if (keys_.empty()) throw ScriptExhausted();
  std::string k = keys_.front().key;
  keys_.pop_front();
  return k;
}

void HeadlessKeyboard::Flush(int n) {
  while (n-- > 0 && !keys_.empty() && keys_.front().typedAhead) keys_.pop_front();
}

}  // namespace tw
