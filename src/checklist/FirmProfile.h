#pragma once
// The firm profile: the questionnaire's fourteen answers, kept in
// FIRMINFO.QDX as thirteen quoted texts and the category number.
#include <string>

namespace tw {

struct FirmProfile {
  std::string FirmName, Started, Employees, SoleOwner, Entity, CloselyHeld;
  std::string GrossClass, Franchise, Exporter, Inventory, PensionPlan;
  std::string BusinessType, ProfileComplete;
  int BusinessCategory = 0;
  bool operator==(const FirmProfile&) const = default;
};

struct Program;

// Reads FIRMINFO.QDX; an absent or unreadable file gives an empty profile
// whose ProfileComplete is not "Y".
void LoadFirmProfile(Program& p);
void SaveFirmProfile(Program& p);

// The file form, and back (exposed for tests and the checker).
std::string FirmProfileBytes(const FirmProfile& firm);
FirmProfile ParseFirmProfile(const std::string& bytes);

}  // namespace tw
