#pragma once
// The three fill-in worksheets: business plan, marketing feasibility study,
// hiring and personnel policy.
#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// PLAN, MARK or HIRE (TopicCode); ends through LeaveDialog or the viewer's
// way back to the menus.
[[nodiscard]] Next RunWorksheet(Program& p);

}  // namespace tw
