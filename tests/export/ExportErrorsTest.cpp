// What an export needs before it can begin: a state, a name it knows.
#include <gtest/gtest.h>

#include "ExportSupport.h"
#include "export/Errors.h"

namespace tw {
namespace {

using exporting::ExportError;
using exporting::Format;
using exporting::Request;

int StatusOf(test::ExportRun& run, const Request& request) {
  try {
    run.Make(request);
  } catch (const ExportError& error) {
    return error.Status();
  }
  return 0;
}

TEST(ExportErrors, AHomeStillInInstallModeNeedsAState) {
  test::ExportRun run;  // the delivered configuration: no state yet
  Request request{"MONY", Format::Text, "", "", false, false};
  EXPECT_EQ(run.FailureOf(request), "no state chosen yet: start tradewise once to choose it, or give --state CODE");
  EXPECT_EQ(StatusOf(run, request), exporting::kExitFailure);
  request.state = "ca";
  EXPECT_EQ(run.FailureOf(request), "");
}

TEST(ExportErrors, StatesByTheirCodeOrName) {
  test::ExportRun run;
  run.Configured("OHIO", "OH");
  struct Case {
    const char* given;
    const char* shows;
  };
  const Case cases[] = {{"NB", "NEBRASKA RULES:"},  {"ne", "NEBRASKA RULES:"}, {"WI", "WISCONSIN RULES:"},
                        {"ws", "WISCONSIN RULES:"}, {"new  york", "NEW YORK RULES:"}, {"District of Columbia", "DISTRICT OF COLUMBIA RULES:"},
                        {"", "OHIO RULES:"}};
  for (const Case& c : cases) EXPECT_NE(run.Make("WITH", Format::Text, c.given).find(c.shows), std::string::npos) << c.given;
  Request request{"WITH", Format::Text, "", "Atlantis", false, false};
  EXPECT_EQ(StatusOf(run, request), exporting::kExitUsage);
  EXPECT_NE(run.FailureOf(request).find("no state 'Atlantis' in the state list"), std::string::npos);
}

TEST(ExportErrors, AnUnknownNameOffersTheNearest) {
  test::ExportRun run;
  run.Configured("OHIO", "OH");
  struct Case {
    const char* given;
    const char* nearest;
  };
  const Case cases[] = {{"MONI", "nearest: MONY"}, {"checklst", "nearest: checklist"}, {"F299", "no topic 'F299'"},
                        {"DATA", "nearest: "}};
  for (const Case& c : cases) {
    Request request{c.given, Format::Text, "", "", false, false};
    std::string failure = run.FailureOf(request);
    EXPECT_NE(failure.find(c.nearest), std::string::npos) << failure;
    EXPECT_EQ(StatusOf(run, request), exporting::kExitFailure) << c.given;
  }
  Request onlyWorksheets{"MONY", Format::Text, "", "", true, false};
  EXPECT_EQ(StatusOf(run, onlyWorksheets), exporting::kExitUsage);
}

TEST(ExportErrors, TheListNeedsNoState) {
  test::ExportRun run;
  Request list{"", Format::Text, "", "", false, true};
  std::string text = run.Make(list);
  for (const char* named : {"\n  index      ", "\n  library    ", "\n  MONY   Money sources for startups (F211)\n",
                            "\n  FRAN   Franchises---pros and cons (F217 F218)\n", "\n  F110   THE SOLE PROPRIETORSHIP\n"})
    EXPECT_NE(text.find(named), std::string::npos) << named;
}

}  // namespace
}  // namespace tw
