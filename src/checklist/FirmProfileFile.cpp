#include "checklist/FirmProfileFile.h"

#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "ui/Program.h"

namespace tw {

namespace {
const char* const kFileName = "FIRMINFO.QDX";

std::string FileName(const Program& p) { return p.ProgramDrive + kFileName; }
}  // namespace

std::string FirmProfileBytes(const FirmProfile& f) {
  std::string out;
  for (const std::string* text :
       {&f.FirmName, &f.Started, &f.Employees, &f.SoleOwner, &f.Entity, &f.CloselyHeld,
        &f.GrossClass, &f.Franchise, &f.Exporter, &f.Inventory, &f.PensionPlan,
        &f.BusinessType, &f.ProfileComplete})
    out += QuotedField(*text) + "\r\n";
  out += NumberField(f.BusinessCategory) + "\r\n";
  return out;
}

FirmProfile ParseFirmProfile(const std::string& bytes) {
  FieldReader in(kFileName, bytes);
  FirmProfile f;
  for (std::string* text :
       {&f.FirmName, &f.Started, &f.Employees, &f.SoleOwner, &f.Entity, &f.CloselyHeld,
        &f.GrossClass, &f.Franchise, &f.Exporter, &f.Inventory, &f.PensionPlan,
        &f.BusinessType, &f.ProfileComplete})
    *text = in.Next();
  f.BusinessCategory = WholeInt(in.NextNumber());
  return f;
}

void LoadFirmProfile(Program& p) {
  try {
    p.Firm = ParseFirmProfile(p.svc.files.Read(FileName(p)));
  } catch (const FileError&) {
    p.Firm = FirmProfile{};  // no profile yet, or a damaged one
  }
}

void SaveFirmProfile(Program& p) { p.svc.files.Write(FileName(p), FirmProfileBytes(p.Firm)); }

}  // namespace tw
