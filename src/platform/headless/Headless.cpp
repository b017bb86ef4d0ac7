#include "platform/headless/Headless.h"

#include <map>

#include "platform/Keys.h"

namespace tw {

std::string KeyNamed(const std::string& name) {
  static const std::map<std::string, std::string> named = {
      {"Enter", key::kEnter}, {"Esc", key::kEsc}, {"Tab", key::kTab}, {"Backspace", key::kBackspace},
      {"Up", key::Up()}, {"Down", key::Down()}, {"Left", key::Left()}, {"Right", key::Right()},
      {"Home", key::Home()}, {"End", key::End()}, {"PgUp", key::PgUp()}, {"PgDn", key::PgDn()},
      {"Ins", key::Ins()}, {"Del", key::Del()}, {"F1", key::F1()}, {"F2", key::F2()},
      {"F3", key::Extended(key::kF3)}, {"F10", key::Extended(key::kF10)},
  };
  auto it = named.find(name);
  return it == named.end() ? std::string() : it->second;
}

std::string HeadlessKeyboard::Poll() {
  if (onFrame_) onFrame_();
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
  if (onFrame_) onFrame_();
  if (keys_.empty()) throw ScriptExhausted();
  std::string k = keys_.front().key;
  keys_.pop_front();
  return k;
}

void HeadlessKeyboard::Flush(int n) {
  while (n-- > 0 && !keys_.empty() && keys_.front().typedAhead) keys_.pop_front();
}

}  // namespace tw
