// FIRMINFO.QDX of any bytes: the profile it gives writes back and reads
// back the same, and a session builds and shows the startup checklist from
// it and opens the questionnaire over it.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "checklist/FirmProfileFile.h"
#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "platform/Files.h"

namespace tw::fuzz {

namespace {

// What the file form keeps of a text: a quote becomes a blank.
FirmProfile AsWritten(FirmProfile f) {
  for (std::string* text : {&f.FirmName, &f.Started, &f.Employees, &f.SoleOwner, &f.Entity, &f.CloselyHeld,
                            &f.GrossClass, &f.Franchise, &f.Exporter, &f.Inventory, &f.PensionPlan,
                            &f.BusinessType, &f.ProfileComplete})
    std::replace(text->begin(), text->end(), '"', ' ');
  return f;
}

}  // namespace

int FirmProfileInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Bytes(data, size);
  try {
    FirmProfile f = AsWritten(ParseFirmProfile(bytes));
    FUZZ_CHECK(ParseFirmProfile(FirmProfileBytes(f)) == f, "a profile does not read back as written");
    // However large, the category number keeps its sign.
    const double category = LeadingValue(ReadAllFields("FIRMINFO.QDX", bytes)[13]);
    FUZZ_CHECK(category < 1 || f.BusinessCategory >= 1, "a category turned negative");
    FUZZ_CHECK(category > -1 || f.BusinessCategory <= -1, "a negative category turned positive");
  } catch (const FileError&) {
    // Too few fields: the program treats the profile as absent.
  }

  ScratchHome& home = ScratchHome::Get();
  for (const char* command : {"s", "d"}) {
    home.Clear();
    home.Write("CFIG.QDX", ConfiguredDiskConfig(kToday));
    home.Write("FIRMINFO.QDX", bytes);
    Session s;
    // START on the Checklists menu, scrolled, the selection box and on;
    // or DATA on the main menu and the first answers.
    if (command[0] == 's') s.Keys({"Left", "s", "Enter", "PgDn", "PgDn", "End", "Up", "Enter", "Enter", "Home"});
    else s.Keys({"d", "Enter", "Enter", "Y", "Enter", "N", "Enter"});
    s.Run();
  }
  return 0;
}

}  // namespace tw::fuzz

TRADEWISE_FUZZ_ENTRY(tw::fuzz::FirmProfileInput)
