// A saved worksheet (MARK.QDX) of any bytes, continued, edited and saved:
// the saved file holds one record a line within a field's length, and
// continuing it and saving again without a change gives the same lines.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/FieldReader.h"

namespace tw::fuzz {

namespace {

// Continues MARK.QDX from `saved`, presses the keys in the editor, leaves
// it and saves. Returns the file the save wrote, if it wrote one (a save
// puts a new file in place, so the old one's inode tells).
std::optional<std::string> ContinueAndSave(const std::string& saved, bool edit) {
  ScratchHome& home = ScratchHome::Get();
  home.Clear();
  home.Write("CFIG.QDX", ConfiguredDiskConfig(kToday));
  home.Write("MARK.QDX", saved);
  const std::string path = (home.Path() / "MARK.QDX").string();
  struct stat before {};
  FUZZ_CHECK(::stat(path.c_str(), &before) == 0, "no MARK.QDX to continue");
  Session s;
  s.Keys({"Right", "Down", "Down", "Down", "Enter", "C", "Enter"});
  // Each line edit is closed by its own Enter, and none of the keys does
  // harm where a line cannot be edited, so Esc always leaves the editor.
  if (edit)
    s.Keys({"Down", "Down", "Enter", "x,y", "Del", "Enter", "+", "Down", "-", "F2", "Y", "Ins", "End", "Up", "Up",
            "Enter", "zz", "Enter"});
  s.Keys({"Esc", "S"});
  s.Run();
  struct stat after {};
  std::string bytes;
  if (::stat(path.c_str(), &after) != 0 || after.st_ino == before.st_ino || !home.Read("MARK.QDX", bytes))
    return std::nullopt;
  return bytes;
}

// The lines of a saved worksheet without their trailing blanks, which the
// reader trims.
std::vector<std::string> VisibleLines(const std::string& saved) {
  std::vector<std::string> lines = ReadAllFields("MARK.QDX", saved);
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

}  // namespace

int WorksheetInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<std::string> saved = ContinueAndSave(Bytes(data, size), true);
  if (!saved) return 0;  // the worksheet could not be read: nothing to save
  const std::string& first = *saved;

  std::size_t records = 0;
  for (std::size_t at = 0; (at = first.find("\r\n", at)) != std::string::npos; at += 2) ++records;
  const std::vector<std::string> fields = ReadAllFields("MARK.QDX", first);
  FUZZ_CHECK(fields.size() == records, "a saved worksheet is not one record a line");
  for (const std::string& f : fields) FUZZ_CHECK(f.size() <= kMaxField, "a saved line longer than a field");

  const std::optional<std::string> second = ContinueAndSave(first, false);
  FUZZ_CHECK(second.has_value(), "a saved worksheet could not be continued and saved");
  // Each load replaces the first @NAME and @STATE of a line, so a line
  // still holding one may change again; every other line stays.
  const std::vector<std::string> before = VisibleLines(first), after = VisibleLines(*second);
  FUZZ_CHECK(after.size() == before.size(), "saving a continued worksheet unchanged changed its length");
  for (std::size_t i = 0; i < before.size(); ++i) {
    bool marked = before[i].find("@NAME") != std::string::npos || before[i].find("@STATE") != std::string::npos;
    FUZZ_CHECK(marked || after[i] == before[i], "saving a continued worksheet unchanged changed line " +
                                                    std::to_string(i + 1) + ": " + before[i]);
  }
  return 0;
}

}  // namespace tw::fuzz

TRADEWISE_FUZZ_ENTRY(tw::fuzz::WorksheetInput)
