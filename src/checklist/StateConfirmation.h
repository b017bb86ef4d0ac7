#pragma once
// The STATE command: the selected state, and a new choice on request.
#include "shell/Next.h"
#include "shell/Program.h"

namespace tw::checklist {

[[nodiscard]] Next RunStateConfirmation(Program& p);

}  // namespace tw::checklist
