#pragma once
// Why an export cannot be made: one line for standard error and the exit
// status it ends with (1, or 2 for bad usage, which adds a hint).
#include <stdexcept>
#include <string>

namespace tw::exporting {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

class ExportError : public std::runtime_error {
 public:
  ExportError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

inline ExportError Failure(const std::string& message) { return {kExitFailure, message}; }
inline ExportError BadUsage(const std::string& message) { return {kExitUsage, message}; }

}  // namespace tw::exporting
