// The text memory charges every text of the program state, and a part that
// declares a text without listing it is caught at compile time.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support/Harness.h"
#include "ui/Program.h"
#include "ui/TextCharge.h"

namespace tw {
namespace {

struct ListsEveryText {
  std::string a;
  int n = 0;
  std::array<std::string, 3> lines{};
  static constexpr auto kTexts = std::tuple{&ListsEveryText::a, &ListsEveryText::lines};
};
struct ForgetsAText {
  std::string listed;
  bool flag = false;
  std::string forgotten;
  static constexpr auto kTexts = std::tuple{&ForgetsAText::listed};
};
static_assert(charge::ChargesEveryText<ListsEveryText>());
static_assert(!charge::ChargesEveryText<ForgetsAText>(), "a text missing from kTexts must be caught");
static_assert(charge::FieldCount<ForgetsAText>() == 3);

TEST(TextMemory, ATextInAnyPartCostsItsLengthAndTheOverhead) {
  test::Scenario s;
  Program& p = s.Build();
  const long cost = 3 + TextStore::kOverheadPerString;
  // One text of each kind of part: an array, the firm profile, a menu text,
  // the configuration, the worksheet undo.
  std::string* texts[] = {&p.TextLines[200], &p.WorkList[3], &p.Firm.BusinessType, &p.LastKey, &p.BookTitle,
                          &p.UndoText,       &p.PendingRefs};
  for (std::string* text : texts) {
    const long before = FreeTextMemory(p);
    *text = "abc";
    EXPECT_EQ(FreeTextMemory(p), before - cost);
  }
  p.ClearState();
  EXPECT_EQ(FreeTextMemory(p), p.svc.store.capacity) << "a cleared state holds no text";
}

}  // namespace
}  // namespace tw
