#pragma once
// The firm profile: the questionnaire's fourteen answers, kept in
// FIRMINFO.QDX as thirteen quoted texts and the category number.
#include <string>
#include <tuple>

namespace tw {

struct FirmProfile {
  std::string FirmName;     // as typed, upper case, padded to five characters
  std::string Started;      // "Y" the business is running already, "N" a start-up
  std::string Employees;    // the most employees at one time, a number as text (" 4")
  std::string SoleOwner;    // "Y" or "N"
  std::string Entity;       // "Sole Proprietorship", "Partnership", "Limited Partnership",
                            // "Corporation" or "S Corporation"
  std::string CloselyHeld;  // "Y" a closely held C corporation, else "N"
  std::string GrossClass;   // "Over $10 Mil.", "Over  $5 Mil." or "Under $5 Mil."
  std::string Franchise;    // "Y" or "N"; empty for a business already running
  std::string Exporter;     // "Y" or "N"
  std::string Inventory;    // "Y" or "N"
  std::string PensionPlan;  // "Y" or "N" (a Keogh plan for the unincorporated)
  std::string BusinessType;     // the category's name, or the user's own words
  std::string ProfileComplete;  // "Y" once the questionnaire has been finished
  int BusinessCategory = 0;     // 1..24 in BUSTYPE.QDX order; 0 not answered

  bool operator==(const FirmProfile&) const = default;

  // The texts charged against the text memory: every string above.
  static constexpr auto kTexts =
      std::tuple{&FirmProfile::FirmName,     &FirmProfile::Started,     &FirmProfile::Employees,
                 &FirmProfile::SoleOwner,    &FirmProfile::Entity,      &FirmProfile::CloselyHeld,
                 &FirmProfile::GrossClass,   &FirmProfile::Franchise,   &FirmProfile::Exporter,
                 &FirmProfile::Inventory,    &FirmProfile::PensionPlan, &FirmProfile::BusinessType,
                 &FirmProfile::ProfileComplete};
};

}  // namespace tw
