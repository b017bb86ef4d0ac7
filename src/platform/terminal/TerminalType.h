#pragma once
// Whether this system describes a terminal type: a TERM it has no entry for
// (common over ssh from newer terminals) gets a stand-in.
#include <string>

namespace tw {

enum class TypeLookup { Described, NotDescribed, Unusable };

// Looks the type up in the terminal database without starting anything;
// Unusable when there is no database, or the entry cannot drive a screen.
TypeLookup LookUpTerminalType(const std::string& type);

}  // namespace tw
