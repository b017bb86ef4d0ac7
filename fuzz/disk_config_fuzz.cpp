// CFIG.QDX of any bytes: read at start-up (with the install dialog when it
// says so), then a whole session from it. The drive prefixes it gives are
// a letter and a colon or nothing, the values it keeps are the file's, and
// a configuration the program saves reads back.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "setup/Setup.h"

namespace tw::fuzz {

namespace {

bool IsDrivePrefix(const std::string& prefix) { return prefix.empty() || (prefix.size() == 2 && prefix[1] == ':'); }

void CheckLoaded(const Program& p, const std::string& bytes) {
  FUZZ_CHECK(p.ColourDisplay == "Y" || p.ColourDisplay == "N", "colour display is " + p.ColourDisplay);
  FUZZ_CHECK(!p.ScreenTexture.empty(), "no screen texture");
  FUZZ_CHECK(IsDrivePrefix(p.ProgramDrive), "program drive " + p.ProgramDrive);
  FUZZ_CHECK(IsDrivePrefix(p.TextDrive), "text drive " + p.TextDrive);
  FieldReader in("CFIG.QDX", bytes);
  std::vector<std::string> fields;
  for (int i = 0; i < 7; ++i) fields.push_back(in.Next());
  // However large, the reminder month keeps its sign: it decides whether a
  // reminder is due.
  const double month = LeadingValue(fields[6]);
  FUZZ_CHECK(month < 1 || p.AgeReminderMonth >= 1, "a reminder month turned negative");
  FUZZ_CHECK(month > -1 || p.AgeReminderMonth <= -1, "a negative reminder month turned positive");
  if (p.StateField == "INSTALL") return;
  FUZZ_CHECK(p.StateName == fields[1], "state name is not the file's");
  FUZZ_CHECK(p.StateCode == fields[2], "state code is not the file's");
  FUZZ_CHECK(p.DriveLetters == fields[3], "drive letters are not the file's");
}

}  // namespace

int DiskConfigInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Bytes(data, size);
  ScratchHome& home = ScratchHome::Get();

  // The reader alone; in install mode it asks for the drives and the state.
  home.Clear();
  home.Write("CFIG.QDX", bytes);
  {
    Session s;
    s.Keys({"Y", "5", "Enter", "Y"});
    bool loaded = false;
    try {
      LoadDiskConfig(s.program());
      loaded = true;
    } catch (const FileError&) {
    } catch (const ScriptExhausted&) {
    }
    if (loaded) CheckLoaded(s.program(), bytes);
  }

  // A whole session: title, confirmation, state choice, a menu command.
  home.Clear();
  home.Write("CFIG.QDX", bytes);
  {
    Session s;
    s.Keys({"x", "Y", "5", "Enter", "Y", "Enter", "Right", "Enter", "Esc", "Esc"});
    s.Run();
  }
  std::string saved;
  if (home.Read("CFIG.QDX", saved) && saved != bytes) {
    try {
      FieldReader in("CFIG.QDX", saved);
      for (int i = 0; i < 7; ++i) static_cast<void>(in.Next());
      FUZZ_CHECK(in.AtEnd(), "a saved configuration has more than seven fields");
    } catch (const FileError&) {
      Fail(__FILE__, __LINE__, "a saved configuration does not read back");
    }
  }
  return 0;
}

}  // namespace tw::fuzz

TRADEWISE_FUZZ_ENTRY(tw::fuzz::DiskConfigInput)
