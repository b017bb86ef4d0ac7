// Tables the texts set in columns, read as the cells of their rows.
#include <gtest/gtest.h>

#include "export/ColumnTable.h"

namespace tw::exporting {
namespace {

// Framed by rules, columns one blank apart; rows that go on below.
TEST(ColumnTable, AComparisonFramedByRules) {
  std::optional<ColumnTable> t = ReadColumnTable({
      "           SOLE PROP. C CORP.",
      "══════════════════════════════",
      "OWNERS'    Unlimited  Limited to",
      " liability            investment",
      "TAXED      Owner      Corp. and",
      "           (Sch. C)   owners",
      "FRINGE     Few tax-   Full",
      "that pay   free",
      "══════════════════════════════",
  });
  ASSERT_TRUE(t);
  EXPECT_EQ(t->header, (std::vector<Row>{{"", "SOLE PROP.", "C CORP."}}));
  EXPECT_EQ(t->rows, (std::vector<Row>{{"OWNERS' liability", "Unlimited", "Limited to investment"},
                                       {"TAXED", "Owner (Sch. C)", "Corp. and owners"},
                                       {"FRINGE that pay", "Few tax-free", "Full"}}));
  EXPECT_TRUE(t->rowLabels);
}

// No rule: columns two blanks apart at least, a cell may hold one; a
// first row of words heads the table, a first row of figures does not.
TEST(ColumnTable, ColumnsSetApartByBlanks) {
  std::optional<ColumnTable> t = ReadColumnTable({"  Taxable income    Tax", "  $0 to $50,000     15%", "  Over $50,000      $ .25 more"});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->header, (std::vector<Row>{{"Taxable income", "Tax"}}));
  EXPECT_EQ(t->rows, (std::vector<Row>{{"$0 to $50,000", "15%"}, {"Over $50,000", "$ .25 more"}}));
  EXPECT_FALSE(t->rowLabels);
  std::optional<ColumnTable> rates = ReadColumnTable({"  Under 30   $ .08", "  30 to 34     .09"});
  ASSERT_TRUE(rates);
  EXPECT_TRUE(rates->header.empty());
  EXPECT_EQ(rates->rows, (std::vector<Row>{{"Under 30", "$ .08"}, {"30 to 34", ".09"}}));
  EXPECT_FALSE(ReadColumnTable({"  one column only", "  and its next line"})) << "no columns, no table";
}

}  // namespace
}  // namespace tw::exporting
