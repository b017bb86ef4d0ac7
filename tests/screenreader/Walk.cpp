#include "screenreader/Walk.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

namespace tw::test::sr {

namespace {

using Rows = std::vector<std::string>;

// The screen as it was before a step's keys.
struct Before {
  Rows rows;
  std::pair<int, int> cursor;
};

using Action = std::function<void(ReaderPane&)>;
using Reached = std::function<bool(ReaderPane&, const Before&)>;

struct Step {
  std::string name;
  Action act;
  Reached reached;
};

Action Keys(std::vector<std::string> names) {
  return [names = std::move(names)](ReaderPane& pane) {
    for (const std::string& name : names) {
      if (name == "Escape")
        pane.Esc();
      else
        pane.Key(name == "Help" ? pane.HelpKey() : name);
    }
  };
}
Action Typed(std::string text, bool enter) {
  return [text = std::move(text), enter](ReaderPane& pane) {
    pane.Type(text);
    if (enter) pane.Key("Enter");
  };
}

Reached Shows(std::string text) {
  return [text = std::move(text)](ReaderPane& pane, const Before&) { return pane.Shows(text); };
}
Reached Gone(std::string text) {
  return [text = std::move(text)](ReaderPane& pane, const Before&) { return !pane.Shows(text); };
}
Reached Both(Reached a, Reached b) {
  return [a = std::move(a), b = std::move(b)](ReaderPane& pane, const Before& before) {
    return a(pane, before) && b(pane, before);
  };
}
Reached CursorMoved() {
  return [](ReaderPane& pane, const Before& before) { return pane.Cursor() != before.cursor; };
}
Reached ScreenChanged() {
  return [](ReaderPane& pane, const Before& before) { return pane.Screen() != before.rows; };
}
// The screen or the cursor: a line is read by moving the cursor onto it or
// the text under it.
Reached Moved() {
  return [](ReaderPane& pane, const Before& before) {
    return pane.Cursor() != before.cursor || pane.Screen() != before.rows;
  };
}
Reached Saved(std::string file, std::string text) {
  return [file = std::move(file), text = std::move(text)](ReaderPane& pane, const Before&) {
    std::ifstream in(pane.Home() / file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str().find(text) != std::string::npos;
  };
}

std::vector<Step> Installation() {
  return {
      {"installation: drives shown", [](ReaderPane&) {}, Shows("CONFIGURATION INFO")},
      {"installation: drives Y", Keys({"y"}), Shows("ENTER NUMBER OF THE STATE")},
      {"installation: state 36", Typed("36", true), Shows("IS THIS CORRECT")},
      {"installation: state Y", Keys({"y"}), Shows("Press any key to continue")},
      {"title page: Enter", Keys({"Enter"}), Shows("Enter data about company")},
  };
}

std::vector<Step> MenusAndHelp() {
  return {
      {"menu: Down 1", Keys({"Down"}), CursorMoved()},
      {"menu: Down 2", Keys({"Down"}), CursorMoved()},
      {"menu: Down 3", Keys({"Down"}), CursorMoved()},
      {"menu: Right", Keys({"Right"}), Shows("Money sources for startups")},
      {"help: help key", Keys({"Help"}), Shows("CONTINUE WHEN READY")},
      // Esc: the key that closes help goes on to the menu (Space would move
      // the bar).
      {"help: Esc closes", Keys({"Escape"}), Gone("CONTINUE WHEN READY")},
      {"help: ?", Keys({"?"}), Shows("CONTINUE WHEN READY")},
      {"help: Esc closes ?", Keys({"Escape"}), Gone("CONTINUE WHEN READY")},
  };
}

std::vector<Step> Topic() {
  return {
      {"menu: Down to ENTY", Keys({"Down"}), CursorMoved()},
      {"topic: Enter", Keys({"Enter"}), Shows("SELECTING THE LEGAL ENTITY")},
      {"topic: Down 1", Keys({"Down"}), Moved()},
      {"topic: Down 2", Keys({"Down"}), Moved()},
      {"topic: Down 3", Keys({"Down"}), Moved()},
      {"topic: PgDn", Keys({"NPage"}), ScreenChanged()},
      {"topic: Ctrl-G", Keys({"C-g"}), Shows("Text viewer:")},
      // The key after Ctrl-G is taken as it would be without it.
      {"topic: Esc box", Keys({"Escape"}), Shows("EXIT BACK TO MENU")},
      {"topic: Esc leaves", Keys({"Escape"}), Both(Gone("EXIT BACK TO MENU"), Shows("Money sources for startups"))},
  };
}

std::vector<Step> Index() {
  return {
      {"menu: Left to MAIN", Keys({"Left"}), Shows("Enter data about company")},
      {"menu: i for INDX", Keys({"i"}), CursorMoved()},
      {"index: Enter", Keys({"Enter"}), Shows("TOPIC INDEX")},
      {"index: Down 1", Keys({"Down"}), Shows("ACCUMULATED EARNINGS TAX")},
      {"index: Down 2", Keys({"Down"}), Moved()},
      {"index: Up", Keys({"Up"}), Moved()},
      {"index: Esc leaves", Keys({"Escape"}), Both(Gone("TOPIC INDEX"), Shows("Enter data about company"))},
  };
}

std::vector<Step> Questionnaire() {
  return {
      {"menu: d for DATA", Keys({"d"}), [](ReaderPane&, const Before&) { return true; }},
      {"questions: Enter", Keys({"Enter"}), Shows("Enter below the name of your")},
      {"questions: firm name", Typed("ACME TOOLS", true), Shows("Have you already started")},
      {"questions: started N", Typed("n", true), Shows("How many employees")},
      {"questions: employees 2", Typed("2", true), Shows("sole owner")},
      {"questions: sole owner Y", Typed("y", true), Shows("legal entity your firm")},
      {"questions: Esc stops", Keys({"Escape"}), Both(Gone("legal entity your firm"), Gone("ABORTING"))},
  };
}

std::vector<Step> Worksheet() {
  std::vector<Step> steps = {
      {"menu: Right", Keys({"Right"}), Shows("Money sources for startups")},
      {"menu: p for PLAN", Keys({"p"}), CursorMoved()},
      {"worksheet: Enter", Keys({"Enter"}), Shows("START NEW WORKSHEET")},
      {"worksheet: S new", Typed("S", true), Shows("WRITING A BUSINESS PLAN")},
      {"worksheet: End", Keys({"End"}), Shows("END OF WORKSHEET")},
      {"worksheet: Enter edits", Keys({"Enter"}), Shows("enter changes")},
  };
  for (char c : std::string(kWalkWorksheetText))
    steps.push_back({std::string("worksheet: type '") + c + "'", Typed(std::string(1, c), false), CursorMoved()});
  steps.push_back({"worksheet: Enter keeps", Keys({"Enter"}), Gone("enter changes")});
  steps.push_back({"worksheet: Esc box", Keys({"Escape"}), Shows("SAVE WORKSHEET ON DISK")});
  steps.push_back({"worksheet: S saves", Keys({"S"}),
                   Both(Saved(kWalkWorksheetFile, kWalkWorksheetText), Gone("SAVING AS FILE"))});
  return steps;
}

}  // namespace

const WalkStep* WalkRecord::Find(const std::string& name) const {
  for (const WalkStep& s : steps)
    if (s.name == name) return &s;
  return nullptr;
}

Utterances SpokenIn(const ReaderPane& pane, const WalkStep& step) {
  Utterances from = pane.SpokenSince(step.from);
  from.resize(std::min(from.size(), step.to - step.from));
  return from;
}

WalkRecord WalkThrough(ReaderPane& pane) {
  std::vector<Step> all;
  for (auto part : {Installation, MenusAndHelp, Topic, Index, Questionnaire, Worksheet})
    for (Step& s : part()) all.push_back(std::move(s));
  WalkRecord record;
  for (const Step& step : all) {
    Before before{pane.Screen(), pane.Cursor()};
    WalkStep taken{step.name, pane.Mark(), 0, before.rows, {}, {}};
    step.act(pane);
    bool reached = pane.WaitScreen([&](const Rows&) { return step.reached(pane, before); }, 8s);
    pane.Settle(250ms, 5s);
    taken.to = pane.Mark();
    taken.after = pane.Screen();
    taken.cursor = pane.Cursor();
    record.steps.push_back(taken);
    if (!reached) {
      record.failure = "step \"" + step.name + "\" did not come about\n" + pane.Report(taken.from);
      break;
    }
  }
  return record;
}

}  // namespace tw::test::sr
