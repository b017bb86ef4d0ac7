#pragma once
// The STATE command: the selected state, and a new choice on request.
#include "ui/Next.h"
#include "ui/Program.h"

namespace tw::checklist {

[[nodiscard]] Handover RunStateConfirmation(Program& p);

}  // namespace tw::checklist
