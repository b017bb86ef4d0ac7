// Looking a terminal type up in this system's terminal database.
#include "platform/terminal/TerminalType.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(TerminalType, KnownTypesAreDescribedAndOthersNot) {
  struct Case {
    const char* type;
    TypeLookup lookup;
  };
  const Case cases[] = {
      {"xterm-256color", TypeLookup::Described},  // the stand-in must be here
      {"dumb", TypeLookup::Described},            // described, refused elsewhere
      {"no-such-terminal-type", TypeLookup::NotDescribed},
  };
  for (const Case& c : cases) EXPECT_EQ(LookUpTerminalType(c.type), c.lookup) << c.type;
}

}  // namespace
}  // namespace tw
