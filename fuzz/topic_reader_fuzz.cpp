// A topic file of any bytes, loaded three times over as a reference list
// would, then shown, scrolled and printed: the text stays inside its array
// and every line within a field's length.
#include <string>

#include "FuzzSupport.h"
#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "shell/Shell.h"
#include "topics/Topics.h"

namespace tw::fuzz {

int TopicReaderInput(const std::uint8_t* data, std::size_t size) {
  ScratchHome& home = ScratchHome::Get();
  home.Clear();
  home.Write("F200.QDX", Bytes(data, size));
  Session s;
  s.Keys({"Enter", "PgDn", "PgDn", "End", "Up", "Home", "PgDn"});
  Program& p = s.program();
  p.StateCode = "CA";
  p.StateName = "CALIFORNIA";
  p.BookTitle = "QUILLSTART IN CALIFORNIA";
  p.EditionOld = -1;
  p.Firm.FirmName = "ACME TOOLS";
  p.TopicCode = "MONY";

  Next next = OpenTopic(p, TopicEntry::FromViewer, "\\200\\200\\200");
  FUZZ_CHECK(next == Next::StartViewer, "a loaded topic does not go to the viewer");
  FUZZ_CHECK(p.TextEnd >= 13 && p.TextEnd <= kTextLines, "TextEnd out of range");
  FUZZ_CHECK(p.PrintEnd >= 1 && p.PrintEnd <= kTextLines, "PrintEnd out of range");
  for (int i = 1; i <= p.TextEnd; ++i) {
    const std::string& line = p.TextLines[i];
    FUZZ_CHECK(line.size() <= kMaxField, "line " + std::to_string(i) + " longer than a field");
    // A chapter line ("@" and a line count of one or more) is never shown.
    FUZZ_CHECK(line.empty() || line[0] != '@' || !(LeadingValue(Mid(line, 2, 3)) >= 1),
               "a chapter line shown as text: " + line);
  }

  try {
    PaintWindow(p);
    PrintText(p, {p.PrintFrom, p.PrintEnd});  // asks for the printer to be made ready
    static_cast<void>(StartViewer(p));
  } catch (const ScriptExhausted&) {
  }
  return 0;
}

}  // namespace tw::fuzz

TRADEWISE_FUZZ_ENTRY(tw::fuzz::TopicReaderInput)
