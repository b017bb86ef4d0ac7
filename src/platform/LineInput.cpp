#include "platform/LineInput.h"

#include "platform/Keys.h"
#include "platform/Screen.h"
#include "platform/Services.h"

namespace tw {

std::string LineInput(Screen& screen, Keyboard& keyboard, int row, int col) {
  constexpr std::size_t kMaxLine = 255;
  std::string line;
  screen.Locate(row, col);
  ShownCursor cursor(screen);
  for (;;) {
    std::string k = keyboard.Wait();
    if (key::IsExtended(k)) continue;
    auto c = static_cast<unsigned char>(k[0]);
    if (c == '\r' || c == '\n') return line;
    if (c == 8 || c == 127) {
      if (line.empty()) continue;
      line.pop_back();
      screen.Locate(row, col + static_cast<int>(line.size()));
      screen.Print(" ");
      screen.Locate(row, col + static_cast<int>(line.size()));
      continue;
    }
    if (c == 27) {  // Esc empties the line, as the console's line input does
      screen.Locate(row, col);
      screen.Print(std::string(line.size(), ' '));
      screen.Locate(row, col);
      line.clear();
      continue;
    }
    if (c < 32 || line.size() >= kMaxLine) continue;
    line.push_back(static_cast<char>(c));
    screen.Print(k);
  }
}

}  // namespace tw
