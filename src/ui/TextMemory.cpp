// The text memory: every text the program state holds, counted at its
// length plus the store's overhead per text. What is charged is what each
// part of the state lists in its kTexts; the checks below count the texts
// each part really declares, so a text added to a part without being
// listed fails to compile here.
#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>

#include "ui/Program.h"
#include "ui/TextCharge.h"

namespace tw {

using charge::ChargesEveryText;
using charge::FieldCount;

namespace {

static_assert(ChargesEveryText<FirmProfile>(), "a text of the firm profile is missing from its kTexts");
static_assert([]<class... Part>(std::type_identity<std::tuple<Part...>> /*parts*/) {
  return (ChargesEveryText<Part>() && ...);
}(std::type_identity<StateParts>{}), "a part of the program state holds a text its kTexts does not list");
// Every part is in StateParts, and the state holds nothing outside its parts.
static_assert(FieldCount<ProgramState>() == std::tuple_size_v<StateParts>,
              "the program state and StateParts disagree about its parts");

long Cost(const std::string& s) {
  return s.empty() ? 0 : static_cast<long>(s.size()) + TextStore::kOverheadPerString;
}
template <std::size_t N>
long Cost(const std::array<std::string, N>& texts) {
  long used = 0;
  for (const std::string& s : texts) used += Cost(s);
  return used;
}
long Cost(const FirmProfile& firm);

template <class Part>
long CostOfTexts(const Part& part) {
  return std::apply([&part](auto... member) { return (0L + ... + Cost(part.*member)); }, Part::kTexts);
}
long Cost(const FirmProfile& firm) { return CostOfTexts(firm); }

}  // namespace

long FreeTextMemory(const Program& p) {
  const ProgramState& state = p;
  long used = []<class... Part>(const ProgramState& all, std::type_identity<std::tuple<Part...>> /*parts*/) {
    return (0L + ... + CostOfTexts(static_cast<const Part&>(all)));
  }(state, std::type_identity<StateParts>{});
  return p.svc.store.capacity - used;
}

}  // namespace tw
