#pragma once
// Small helpers over the system calls the platform layer makes.
#include <string_view>

namespace tw {

// Writes all the bytes, again after an interrupted call; false on failure,
// with errno telling why.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace tw
