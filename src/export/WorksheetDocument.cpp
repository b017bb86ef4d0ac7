// A worksheet as its run composes it (the two introductions, then the
// saved worksheet or the blank template), and of it what the printout
// takes: the worksheet proper from its title to the line before its end
// marker, questions as text and the fill-in lines as answers below them.
#include "export/Builders.h"
#include "export/Errors.h"
#include "export/TopicBlocks.h"
#include "topics/Topics.h"
#include "worksheets/WorksheetFiles.h"

namespace tw::exporting {

namespace {

constexpr int kClearedLines = 500;

// The introductions only explain; a missing one leaves its place empty,
// as in the worksheet run.
void ReadIntroduction(Program& p, const std::string& name) {
  try {
    ReadTextFile(p, name);
  } catch (const FileError&) {
    // nothing to add
  }
}

}  // namespace

Document WorksheetDocument(TopicShelf& shelf, const std::string& code, bool blankTemplate) {
  Program& p = shelf.program();
  p.TopicCode = code;
  WorksheetNames names = NamesFor(p);
  if (!blankTemplate) {
    std::string path = p.svc.files.PathOf(names.saved).string();
    if (!p.svc.files.Present(names.saved))
      throw Failure(path + ": no " + code +
                    " worksheet saved yet (save it with S in the worksheet, or export the blank one with --template)");
    CheckSavedWorksheet(path, p.svc.files.Read(names.saved));
  }
  for (int i = 1; i <= kClearedLines; ++i) p.TextLines[i].clear();
  p.TextEnd = 0;
  ReadIntroduction(p, names.header);
  ReadIntroduction(p, names.common);
  p.PrintFrom = p.TextEnd + 1;
  ReadTextFile(p, blankTemplate ? names.blank : names.saved);
  p.PrintEnd = p.TextEnd;
  // The printout's lines: after PrintFrom (the rule over the title) up to
  // PrintEnd or the end marker.
  std::vector<std::string> lines;
  for (int i = p.PrintFrom + 1; i <= p.PrintEnd; ++i) {
    if (p.TextLines[i].find("--END OF") != std::string::npos) break;
    lines.push_back(p.TextLines[i]);
  }
  LinkMaker links = [&shelf](const std::string& references) { return shelf.Links(references); };
  Document document;
  document.blocks = TopicBlocks(lines, {1, {}, "", "", true}, links);
  document.title = FirstHeading(document.blocks);
  return document;
}

}  // namespace tw::exporting
