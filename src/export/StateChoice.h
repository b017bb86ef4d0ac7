#pragma once
// The state --state names, found in the program's state list.
#include <string>
#include <vector>

#include "platform/Files.h"

namespace tw::exporting {

struct StateEntry {
  std::string code;  // as the data files write it: "NB" for Nebraska, "WS" for Wisconsin
  std::string name;  // "NEBRASKA"
};

// STATENAM.QDX: a code, a blank and the name, one state a line.
std::vector<StateEntry> ReadStateList(const Files& files, const std::string& drive);

// A code of the list (the postal NE and WI standing for the list's NB and
// WS) or a state's name, in any case; bad usage when none fits.
StateEntry StateNamed(const std::vector<StateEntry>& states, const std::string& requested);

}  // namespace tw::exporting
