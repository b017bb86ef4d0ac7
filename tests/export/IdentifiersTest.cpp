// The identifiers the two Markdown readers give a heading, as pandoc 2.17
// gave them (its own reader, and -f gfm, whose rule -f commonmark_x shares).
#include <gtest/gtest.h>

#include "export/Identifiers.h"

namespace tw::exporting {
namespace {

TEST(Identifiers, AsEachReaderDerivesThem) {
  struct Case {
    const char* heading;
    const char* pandoc;
    const char* gfm;
  };
  const Case cases[] = {
      {"MONY Money sources for startups", "mony-money-sources-for-startups", "mony-money-sources-for-startups"},
      {"F117 SELECTING THE LEGAL ENTITY: A SUMMARY COMPARISON", "f117-selecting-the-legal-entity-a-summary-comparison",
       "f117-selecting-the-legal-entity-a-summary-comparison"},
      {"U.S. TAXES & THE 1990 RULES — \"IRS\"", "u.s.-taxes-the-1990-rules-irs", "us-taxes--the-1990-rules--irs"},
      {"1. SUMMARY (write it last)", "summary-write-it-last", "1-summary-write-it-last"},
      {"FRAN Franchises---pros and cons", "fran-franchisespros-and-cons", "fran-franchises---pros-and-cons"},
      {"CLOS Closing deal--legal points", "clos-closing-deallegal-points", "clos-closing-deal--legal-points"},
      {"PROP Real & pers. property tax", "prop-real-pers.-property-tax", "prop-real--pers-property-tax"},
      {"Niño's `x'", "niños-x", "niños-x"},
      {"START-UP COSTS_2", "start-up-costs_2", "start-up-costs_2"},
      {"1990", "", "1990"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PandocIdentifier(c.heading), c.pandoc) << c.heading;
    EXPECT_EQ(GfmIdentifier(c.heading), c.gfm) << c.heading;
    EXPECT_EQ(AgreedIdentifier(c.heading), std::string(c.pandoc) == c.gfm) << c.heading;
  }
}

}  // namespace
}  // namespace tw::exporting
