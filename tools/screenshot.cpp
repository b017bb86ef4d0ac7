// Runs the program headless with a key script and prints the screen it
// ends on: for looking at screens while developing and in reviews.
//   screenshot [--home DIR] [--data DIR] [--date MM-DD-YYYY] [--mono] [--attributes] KEY...
// Keys are names (Enter, Esc, Up, Down, Left, Right, Home, End, PgUp, PgDn,
// Tab, Backspace, F1, F2, Ins, Del) or text typed character by character.
#include <filesystem>
#include <iostream>
#include <map>

#include "platform/Cp437.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "platform/Printer.h"
#include "platform/headless/Headless.h"
#include "shell/Shell.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  fs::path home = fs::temp_directory_path() / "tradewise-screenshot";
  fs::path data = TRADEWISE_SOURCE_DATA;
  std::string date = "03-15-1990";
  bool mono = false, attributes = false;
  tw::HeadlessKeyboard keyboard;
  const std::map<std::string, std::string> named = {
      {"Enter", tw::key::kEnter}, {"Esc", tw::key::kEsc}, {"Tab", tw::key::kTab},
      {"Backspace", tw::key::kBackspace}, {"Up", tw::key::Up()}, {"Down", tw::key::Down()},
      {"Left", tw::key::Left()}, {"Right", tw::key::Right()}, {"Home", tw::key::Home()},
      {"End", tw::key::End()}, {"PgUp", tw::key::PgUp()}, {"PgDn", tw::key::PgDn()},
      {"F1", tw::key::F1()}, {"F2", tw::key::F2()}, {"Ins", tw::key::Ins()}, {"Del", tw::key::Del()}};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--home" && i + 1 < argc) home = argv[++i];
    else if (a == "--data" && i + 1 < argc) data = argv[++i];
    else if (a == "--date" && i + 1 < argc) date = argv[++i];
    else if (a == "--mono") mono = true;
    else if (a == "--attributes") attributes = true;
    else if (named.count(a)) keyboard.Add(named.at(a));
    else
      for (char c : a) keyboard.Add(std::string(1, c));
  }
  fs::create_directories(home);
  tw::Screen screen;
  tw::HeadlessClock clock(date);
  tw::HeadlessSpeaker speaker;
  tw::HeadlessDisplay display(mono);
  tw::Files files(home, data);
  tw::Printer printer(tw::MakePrinterPort((home / "PRINTER.TXT").string()));
  tw::Program program({screen, keyboard, clock, speaker, display, files, printer, {}});
  std::string ending = "keys used up";
  try {
    tw::Run(program);
    ending = "program ended";
  } catch (const tw::ScriptExhausted&) {
  } catch (const tw::FileError& e) {
    ending = std::string("file error: ") + e.what();
  }
  for (int r = 1; r <= tw::kRows; ++r) {
    std::string line;
    for (int c = 1; c <= tw::kCols; ++c) line += tw::Cp437ToUtf8(screen.At(r, c).ch);
    std::cout << line << "\n";
  }
  if (attributes) {
    for (int r = 1; r <= tw::kRows; ++r) {
      for (int c = 1; c <= tw::kCols; ++c) {
        const tw::Cell& cell = screen.At(r, c);
        std::cout << "0123456789ABCDEF"[cell.fg] << (cell.blink ? "abcdefgh"[cell.bg] : "01234567"[cell.bg]);
      }
      std::cout << "\n";
    }
  }
  std::cout << "(" << ending << "; tones:";
  for (const auto& t : speaker.Tones()) std::cout << " " << t.hz << "/" << t.ticks;
  std::cout << ")\n";
}
