#pragma once
// FIRMINFO.QDX: the firm profile on disk.
#include <string>

#include "ui/FirmProfile.h"

namespace tw {

struct Program;

// Reads FIRMINFO.QDX; an absent or unreadable file gives an empty profile
// whose ProfileComplete is not "Y".
void LoadFirmProfile(Program& p);
void SaveFirmProfile(Program& p);

// The file form, and back (exposed for tests and the checker).
std::string FirmProfileBytes(const FirmProfile& firm);
FirmProfile ParseFirmProfile(const std::string& bytes);

}  // namespace tw
