/*
 * Gives the fuzz targets one temporary directory per process and a program wired to headless
 * services over it. A target fills the directory first, then builds a Session, which takes its
 * path from the same singleton. Keys() queues the script and Run() plays it, turning the
 * exceptions that end a run into a bool.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/FieldReader.h"
#include "platform/Keys.h"
#include "shell/Shell.h"

namespace fs = std::filesystem;

namespace tw::fuzz {

void Fail(const char* file, int line, const std::string& what) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what.c_str());
  // abort() runs no static destructors, so after a failure the scratch home stays on disk with its
  // files.
  std::abort();
}

// An empty input may come with a null pointer, so data is not touched when size is 0.
std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data), size);
}

ScratchHome& ScratchHome::Get() {
  static ScratchHome home;
  return home;
}

ScratchHome::ScratchHome() {
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  std::string pattern = (fs::temp_directory_path() / "tradewise-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) Fail(__FILE__, __LINE__, "cannot make a scratch home in " + pattern);
  path_ = pattern;
}

ScratchHome::~ScratchHome() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void ScratchHome::Clear() {
  std::error_code ec;
  // Only the entries go; the directory itself must stay, because path_ is set once.
  for (const fs::directory_entry& entry : fs::directory_iterator(path_, ec)) fs::remove_all(entry.path(), ec);
}

void ScratchHome::Write(const std::string& name, const std::string& bytes) {
  std::ofstream out(path_ / name, std::ios::binary);
  out << bytes;
  if (!out) Fail(__FILE__, __LINE__, "cannot write " + name + " in the scratch home");
}

// When the file cannot be opened, bytes keeps its old value.
bool ScratchHome::Read(const std::string& name, std::string& bytes) const {
  std::ifstream in(path_ / name, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  bytes = buffer.str();
  return true;
}

std::string ConfiguredDiskConfig(const std::string& today) {
  return RecordLine({QuotedField("Y"), QuotedField("CALIFORNIA"), QuotedField("CA"), QuotedField("CC"),
                     QuotedField(today), QuotedField("Y"), NumberField(0)});
}

Session::Session()
    : files_(ScratchHome::Get().Path(), TRADEWISE_SOURCE_DATA), printer_(MakePrinterPort("/dev/null")) {
  // program_ is the last member declared, so it is destroyed before the services handed to it.
  program_ = std::make_unique<Program>(
      Services{screen_, keyboard_, clock_, speaker_, display_, files_, printer_, {}});
}

Session& Session::Keys(std::initializer_list<const char*> keys) {
  static const std::map<std::string, std::string> named = {
      {"Enter", key::kEnter}, {"Esc", key::kEsc}, {"Tab", key::kTab}, {"Backspace", key::kBackspace},
      {"Up", key::Up()}, {"Down", key::Down()}, {"Left", key::Left()}, {"Right", key::Right()},
      {"Home", key::Home()}, {"End", key::End()}, {"PgUp", key::PgUp()}, {"PgDn", key::PgDn()},
      {"Ins", key::Ins()}, {"Del", key::Del()}, {"F1", key::F1()}, {"F2", key::F2()},
  };
  for (const char* k : keys) {
    // Only a whole string matches a name: "Up" is one arrow key, but "36" queues '3' then '6', and
    // a misspelt name is typed out as letters.
    auto it = named.find(k);
    if (it != named.end()) keyboard_.Add(it->second);
    else
      for (const char* c = k; *c; ++c) keyboard_.Add(std::string(1, *c));
  }
  return *this;
}

bool Session::Run() {
  try {
    // The qualifier is needed: a plain Run here would find this member function.
    tw::Run(*program_);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  } catch (const FileError&) {
    return true;  // the program ends with a report naming the file
  }
}

}  // namespace tw::fuzz
