#pragma once
// What the fuzz targets share: a scratch home, a program on headless
// services, whole-program runs with a key script, and a check that stops
// the run with a message. Each target is a function; built with
// TRADEWISE_LIBFUZZER it is also libFuzzer's entry point, otherwise the
// replay driver calls it on stored inputs.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"
#include "ui/Program.h"

namespace tw::fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

// Prints what failed and aborts, so libFuzzer keeps the input.
[[noreturn]] void Fail(const char* file, int line, const std::string& what);
#define FUZZ_CHECK(condition, what) \
  ((condition) ? static_cast<void>(0) : ::tw::fuzz::Fail(__FILE__, __LINE__, (what)))

std::string Bytes(const std::uint8_t* data, std::size_t size);

// One home directory for the process, made with mkdtemp under $TMPDIR and
// removed at exit. Clear() empties it so no input sees another's files.
class ScratchHome {
 public:
  static ScratchHome& Get();
  const std::filesystem::path& Path() const { return path_; }
  void Clear();
  void Write(const std::string& name, const std::string& bytes);
  // The bytes of a file in the home, or nothing when there is none.
  bool Read(const std::string& name, std::string& bytes) const;
  ~ScratchHome();

 private:
  ScratchHome();
  std::filesystem::path path_;
};

// A configuration past install mode, started today, so a run goes
// straight to the main menu.
std::string ConfiguredDiskConfig(const std::string& today);
constexpr const char* kToday = "03-15-1990";

// A program over the scratch home and the delivered data, on headless
// services, with no keys yet.
class Session {
 public:
  Session();
  Program& program() { return *program_; }
  // Key names as the scenarios spell them ("Enter", "Down", "F2"); any
  // other text is typed a character at a time.
  Session& Keys(std::initializer_list<const char*> keys);
  // Runs the whole program. True when it ended by itself, false when the
  // keys ran out; a file error ends it too (the program reports those).
  bool Run();

 private:
  Screen screen_;
  HeadlessKeyboard keyboard_;
  HeadlessClock clock_{kToday};
  HeadlessSpeaker speaker_;
  HeadlessDisplay display_;
  Files files_;
  Printer printer_;
  std::unique_ptr<Program> program_;
};

}  // namespace tw::fuzz

#ifdef TRADEWISE_LIBFUZZER
#define TRADEWISE_FUZZ_ENTRY(function)                                                 \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return function(data, size);                                                       \
  }
#else
#define TRADEWISE_FUZZ_ENTRY(function)
#endif
