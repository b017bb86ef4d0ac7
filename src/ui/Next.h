#pragma once
// Where the program goes on after a routine: the run loop executes one
// continuation at a time, so a long session runs in constant stack depth.
#include <optional>
#include <stdexcept>

namespace tw {

enum class Next {
  ShowMenu,
  RedrawMainScreen,
  ShowMainScreen,
  DispatchCommand,
  ContinueStartUp,   // the CFIG command's re-entry into the start-up
  StartViewer,
  GenerateChecklist,
  End,
};

// What a routine returns when it either hands over to another entry point
// or lets its caller carry on (an empty Handover). "Carry on" is not a Next,
// so it can never reach the run loop and end the program by accident.
using Handover = std::optional<Next>;
inline constexpr std::nullopt_t kCarryOn = std::nullopt;

// Where the caller has nothing to carry on into, a carry-on is a fault.
[[nodiscard]] inline Next Required(Handover handover) {
  if (!handover) throw std::logic_error("a routine carried on where it had to hand over");
  return *handover;
}

}  // namespace tw
