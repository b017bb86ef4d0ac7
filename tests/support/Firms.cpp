#include "support/Firms.h"

namespace tw::test {

Firm::Firm() {
  f.FirmName = "ACME TOOLS";
  f.Started = "N";
  f.Employees = " 0";
  f.SoleOwner = "Y";
  f.Entity = "Sole Proprietorship";
  f.CloselyHeld = "N";
  f.GrossClass = "Under $5 Mil.";
  f.Franchise = "N";
  f.Exporter = "N";
  f.Inventory = "N";
  f.PensionPlan = "N";
  f.BusinessType = "Trucking or transportation";
  f.ProfileComplete = "Y";
  f.BusinessCategory = 10;
}

Firm& Firm::Named(const std::string& name) {
  f.FirmName = name;
  return *this;
}
Firm& Firm::Employees(int n) {
  f.Employees = " " + std::to_string(n);
  return *this;
}
Firm& Firm::Entity(const std::string& entity) {
  f.Entity = entity;
  if (entity.find("Partnership") != std::string::npos) f.SoleOwner = "N";
  return *this;
}
Firm& Firm::SeveralOwners() {
  f.SoleOwner = "N";
  return *this;
}
Firm& Firm::Closely(const std::string& yn) {
  f.CloselyHeld = yn;
  return *this;
}
Firm& Firm::Started() {
  f.Started = "Y";
  f.Franchise = "";
  return *this;
}
Firm& Firm::Inventory() {
  f.Inventory = "Y";
  return *this;
}
Firm& Firm::Category(int n) {
  f.BusinessCategory = n;
  return *this;
}
Firm& Firm::Type(const std::string& businessType) {
  f.BusinessType = businessType;
  return *this;
}
Firm& Firm::Gross(const std::string& gross) {
  f.GrossClass = gross;
  return *this;
}
Firm& Firm::Pension() {
  f.PensionPlan = "Y";
  return *this;
}
Firm& Firm::Exporter() {
  f.Exporter = "Y";
  return *this;
}
Firm& Firm::Franchise(const std::string& yn) {
  f.Franchise = yn;
  return *this;
}

}  // namespace tw::test
