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

}  // namespace tw
