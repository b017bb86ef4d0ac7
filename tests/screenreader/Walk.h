#pragma once
// The short walk a blind user takes on a first start, under either screen
// reader: the installation, the menus, help by the reader's help key and by
// `?`, a topic scrolled by lines and a page, Ctrl-G, the viewer's Esc box,
// the index scan, the first questions of the questionnaire and a worksheet
// line typed and saved. Each step waits for what it leads to on screen,
// then for the reader to fall silent, so the speech of each step is known:
// a test asserts on one step or on all.
#include <cstddef>
#include <string>
#include <vector>

#include "screenreader/ReaderPane.h"

namespace tw::test::sr {

struct WalkStep {
  std::string name;      // "menu: Down 2", "worksheet: type 'w'"
  std::size_t from = 0;  // its utterances are [from, to) of pane.Spoken()
  std::size_t to = 0;
  std::vector<std::string> before, after;  // the screen's rows around it
  std::pair<int, int> cursor;              // where the cursor ended
};

struct WalkRecord {
  std::vector<WalkStep> steps;  // those taken, the last one perhaps unfinished
  std::string failure;          // empty when the walk went all the way
  bool Done() const { return failure.empty(); }
  const WalkStep* Find(const std::string& name) const;
};

// Takes the walk in a pane that starts from an empty home (the default of
// PaneOptions); stops at the first step whose screen does not come.
WalkRecord WalkThrough(ReaderPane& pane);

// What the reader said during one step of the walk.
Utterances SpokenIn(const ReaderPane& pane, const WalkStep& step);

// The text typed on the worksheet line, and the file it is saved in.
inline constexpr const char* kWalkWorksheetText = "Two trucks";
inline constexpr const char* kWalkWorksheetFile = "PLAN.QDX";

}  // namespace tw::test::sr
