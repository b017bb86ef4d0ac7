// Runs the program headless with a key script and prints the screen it
// ends on: for looking at screens while developing and in reviews.
//   screenshot [--home DIR] [--data DIR] [--date MM-DD-YYYY] [--mono] [--attributes] KEY...
// Keys are names (Enter, Esc, Up, Down, Left, Right, Home, End, PgUp, PgDn,
// Tab, Backspace, F1, F2, F3, F10, Ins, Del) or text typed character by character.
#include <filesystem>
#include <iostream>

#include "platform/Cp437.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/headless/Headless.h"
#include "shell/Shell.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path home = fs::temp_directory_path() / "tradewise-screenshot";
  fs::path data = TRADEWISE_SOURCE_DATA;
  std::string date = "03-15-1990";
  bool mono = false, attributes = false;
};

// Options first-come; every other argument is a key name or typed text.
Options ParseArguments(int argc, char** argv, tw::HeadlessKeyboard& keyboard) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--home" && hasValue) o.home = argv[++i];
    else if (a == "--data" && hasValue) o.data = argv[++i];
    else if (a == "--date" && hasValue) o.date = argv[++i];
    else if (a == "--mono") o.mono = true;
    else if (a == "--attributes") o.attributes = true;
    else if (std::string k = tw::KeyNamed(a); !k.empty()) keyboard.Add(k);
    else
      for (char c : a) keyboard.Add(std::string(1, c));
  }
  return o;
}

void PrintCharacters(const tw::Screen& screen) {
  for (int r = 1; r <= tw::kRows; ++r) {
    std::string line;
    for (int c = 1; c <= tw::kCols; ++c) line += tw::Cp437ToUtf8(screen.At(r, c).ch);
    std::cout << line << "\n";
  }
}

// Foreground as a hex digit, background as a digit (a letter when blinking).
void PrintAttributes(const tw::Screen& screen) {
  for (int r = 1; r <= tw::kRows; ++r) {
    for (int c = 1; c <= tw::kCols; ++c) {
      const tw::Cell& cell = screen.At(r, c);
      std::cout << "0123456789ABCDEF"[cell.fg] << (cell.blink ? "abcdefgh"[cell.bg] : "01234567"[cell.bg]);
    }
    std::cout << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  tw::HeadlessKeyboard keyboard;
  Options o = ParseArguments(argc, argv, keyboard);
  fs::create_directories(o.home);
  tw::Screen screen;
  tw::HeadlessClock clock(o.date);
  tw::HeadlessSpeaker speaker;
  tw::HeadlessDisplay display(o.mono);
  tw::Files files(o.home, o.data);
  tw::Printer printer(tw::MakePrinterPort((o.home / "PRINTER.TXT").string()));
  tw::Program program({screen, keyboard, clock, speaker, display, files, printer, {}});
  std::string ending = "keys used up";
  try {
    tw::Run(program);
    ending = "program ended";
  } catch (const tw::ScriptExhausted&) {
  } catch (const tw::FileError& e) {
    ending = std::string("file error: ") + e.what();
  }
  PrintCharacters(screen);
  if (o.attributes) PrintAttributes(screen);
  std::cout << "(" << ending << "; tones:";
  for (const auto& t : speaker.Tones()) std::cout << " " << t.hz << "/" << t.ticks;
  std::cout << ")\n";
}
