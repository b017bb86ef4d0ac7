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

bool HeadlessKeyboard::FrontWaiting() const {
  if (keys_.empty()) return false;
  const ScriptedKey& front = keys_.front();
  if (front.typedAhead) return true;
  double now = clock_ ? clock_->ElapsedTicks() : 0;
  return front.afterTicks >= 0 && now >= takenAt_ + front.afterTicks;
}

Input HeadlessKeyboard::TakeFront() {
  Input in = std::move(keys_.front().input);
  keys_.pop_front();
  if (clock_) takenAt_ = clock_->ElapsedTicks();
  const bool interruptKey = in.key == "\x03" || in.key == "\x1c";
  if (!in.IsMouse() && interruptKey && !interruptKeysPlain_) throw ScriptInterrupted();
  return in;
}

std::string HeadlessKeyboard::Poll() {
  if (onFrame_) onFrame_();
  while (FrontWaiting()) {
    Input in = TakeFront();
    if (!in.IsMouse()) return in.key;
  }
  return "";
}

void HeadlessKeyboard::ProbeStack() {
  volatile char marker = 0;
  auto here = reinterpret_cast<std::uintptr_t>(&marker);
  if (!deepest_ || here < deepest_) deepest_ = here;
  if (!shallowest_ || here > shallowest_) shallowest_ = here;
}

Input HeadlessKeyboard::WaitInput() {
  ProbeStack();
  ++waits_;
  if (onFrame_) onFrame_();
  if (keys_.empty()) throw ScriptExhausted();
  return TakeFront();
}

std::string HeadlessKeyboard::Wait() {
  for (;;) {
    Input in = WaitInput();
    if (!in.IsMouse()) return in.key;
  }
}

void HeadlessKeyboard::Flush(int n) {
  while (n > 0 && !keys_.empty() && keys_.front().typedAhead) {
    if (!keys_.front().input.IsMouse()) --n;
    keys_.pop_front();
  }
}

}  // namespace tw
