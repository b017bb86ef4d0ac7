#pragma once
// The content checker: reads every delivered data file the way the program
// reads it and reports what would show wrongly, be lost or fail to open.
#include <filesystem>
#include <vector>

#include "tools/content/Finding.h"

namespace tw::content {

// Every finding for the data directory, ordered by file and line.
std::vector<Finding> CheckContent(const std::filesystem::path& dataDir);

}  // namespace tw::content
