#pragma once
// The business category list, BUSTYPE.QDX: 24 fields, each a category text
// followed by a backslash (what follows it is not used).
#include <string>
#include <vector>

#include "ui/Program.h"

namespace tw::checklist {

constexpr int kCategories = 24;

// The 24 category texts, or none when the list is short or a field has no
// backslash.
std::vector<std::string> ParseBusinessCategories(const std::string& bytes);
// Read by its bare name; none when the file is missing or defective.
std::vector<std::string> ReadBusinessCategories(Program& p);

}  // namespace tw::checklist
