#pragma once
// The one builder of firm profiles for tests: a complete profile of a new
// sole proprietorship in trucking, working alone, without inventory
// (category 10), changed one answer at a time.
#include <string>

#include "ui/FirmProfile.h"

namespace tw::test {

struct Firm {
  FirmProfile f;
  Firm();
  Firm& Named(const std::string& name);
  Firm& Employees(int n);
  Firm& Entity(const std::string& entity);  // owners follow the entity
  Firm& SeveralOwners();
  Firm& Closely(const std::string& yn);
  Firm& Started();
  Firm& Inventory();
  Firm& Category(int n);
  Firm& Type(const std::string& businessType);
  Firm& Gross(const std::string& gross);
  Firm& Pension();
  Firm& Exporter();
  Firm& Franchise(const std::string& yn);
  operator const FirmProfile&() const { return f; }  // NOLINT(google-explicit-constructor)
};

}  // namespace tw::test
