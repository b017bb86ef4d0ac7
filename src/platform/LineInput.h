#pragma once
// A line typed with echo at the cursor and ended by Enter.
#include <string>

namespace tw {
class Screen;
class Keyboard;

std::string LineInput(Screen& screen, Keyboard& keyboard, int row, int col);
}  // namespace tw
