// A worksheet run: the start-new-or-continue choice, the composition from
// files, the diskette prompts, and the selection dialog between editing
// spells.
#include <optional>
#include <vector>

#include "index/Index.h"
#include "platform/Basic.h"
#include "platform/Keys.h"
#include "topics/Topics.h"
#include "ui/Access.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"
#include "worksheets/LineEditor.h"
#include "worksheets/WorksheetFiles.h"
#include "worksheets/Worksheets.h"

namespace tw {

namespace {

constexpr int kClearedLines = 500;
// The box of the diskette prompt and of the save failure, below the
// selection dialog.
constexpr Rect kSaveBox{18, 13, 2, 52};

class WorksheetRun {
 public:
  explicit WorksheetRun(Program& p) : p_(p), names_(NamesFor(p)) {}
  Next Run();

 private:
  void ShowChoice();
  std::string AskChoice();
  // Returns where to go when the run ends here instead of editing.
  std::optional<Next> Compose(bool continuing);
  void LoadIntroduction(const std::string& name);
  bool InsertDiskPrompt();
  Next CannotRead(const std::string& name, const FileError& error, bool continuing);
  void SaveWorksheet();
  void ShowSaveFailure(const std::string& name, const FileError& error);
  void DiskReminder();

  Program& p_;
  WorksheetNames names_;
  // The user changed diskettes: remind them to put the program one back.
  bool diskSwapped_ = false;
};

void WorksheetRun::ShowChoice() {
  Color(p_, role::kWindow);
  PrintAt(p_, 9, 46, "Are you starting a new work-");
  PrintAt(p_, 10, 46, "sheet,  or do you  prefer to");
  PrintAt(p_, 11, 46, "retrieve  from disk  the old");
  PrintAt(p_, 12, 46, "worksheet  (\"" + p_.TopicCode + ".QDX\") that");
  PrintAt(p_, 13, 46, "you had previously worked on");
  PrintAt(p_, 14, 46, "and saved?");
  PrintAt(p_, 16, 46, "   S " + Chr(196) + " START NEW WORKSHEET  ");
  PrintAt(p_, 17, 46, "   C " + Chr(196) + " CONTINUE WORK ON OLD ");
}

// "S", "C" or Esc.
std::string WorksheetRun::AskChoice() {
  for (std::string refused;; refused = "S or C") {
    std::string answer =
        EnterField(p_, {.row = 18, .col = 59, .length = 1, .reason = ReasonForScreenReader(p_, refused)});
    if (answer == "S" || answer == "C" || answer == key::kEsc) return answer;
    Tone(p_, 500, 3);
  }
}

// The introductions only explain: a missing one leaves a note in its place.
void WorksheetRun::LoadIntroduction(const std::string& name) {
  try {
    LoadTextFile(p_, name);
  } catch (const FileError&) {
    if (p_.TextEnd < kClearedLines) p_.TextLines[++p_.TextEnd] = "     (The file " + name + " could not be read.)";
  }
}

// Enter when the diskette is in (true), Esc to give up.
bool WorksheetRun::InsertDiskPrompt() {
  BlankDialogInterior(p_);
  PrintAt(p_, 21, 39, role::kCyanFill, Repeat(' ', 16));  // the file name of the loading notice
  DrawTextBox(p_, BoxStyle::Double, Rect{11, 3, 3, 39}, role::kDiskPrompt,
              {
                  " INSERT DISK WITH YOUR " + p_.TopicCode + ".QDX FILE   ",
                  " IN DRIVE " + p_.ProgramDrive + "--Press <Enter> when ready ",
                  "   (Or press <Esc> to exit to Menu)    ",
              });
  for (;;) {
    std::string k = WaitKey(p_);
    if (k == key::kEnter) {
      diskSwapped_ = true;
      return true;
    }
    if (k == key::kEsc) return false;
  }
}

// The worksheet itself could not be read: say so and go back to the menu,
// rather than offer an empty worksheet that a save would write over the
// user's file.
Next WorksheetRun::CannotRead(const std::string& name, const FileError& error, bool continuing) {
  DrawTextWindow(p_);
  std::vector<std::string> lines = {
      "",
      " THE WORKSHEET FILE " + name + " COULD NOT BE READ",
      " (" + error.Failure() + ")",
      "",
      continuing ? " To begin a new worksheet, answer S next time." : "",
      " Press any key to return to the menu.",
      "",
  };
  for (std::size_t i = 0; i < lines.size(); ++i)
    PrintAt(p_, 11 + static_cast<int>(i), 10, role::kAlert, Fit(lines[i], 61));
  Tone(p_, 500, 3);
  WaitKey(p_);
  if (diskSwapped_) DiskReminder();
  return LeaveViewer(p_);
}

std::optional<Next> WorksheetRun::Compose(bool continuing) {
  for (int i = 1; i <= kClearedLines; ++i) p_.TextLines[i].clear();
  p_.TextEnd = 0;
  LoadIntroduction(names_.header);
  LoadIntroduction(names_.common);
  p_.PrintFrom = p_.TextEnd + 1;
  const std::string& source = continuing ? names_.saved : names_.blank;
  if (continuing && IsDisketteDrive(p_.ProgramDrive) && !InsertDiskPrompt()) return LeaveViewer(p_);
  try {
    LoadTextFile(p_, source);
  } catch (const FileError& error) {
    return CannotRead(source, error, continuing);
  }
  p_.PrintEnd = p_.TextEnd;
  p_.ScrollEnd = p_.TextEnd + 1;
  for (int i = p_.PrintFrom; i <= p_.PrintEnd; ++i) {
    std::string& line = p_.TextLines[i];
    if (!line.empty() && line[0] == '>') line[0] = kAnswerMarker;
  }
  p_.EditMode = kWorksheetOpen;
  static_cast<void>(FinishText(p_));  // returns here while editing
  DrawTextWindow(p_);
  if (diskSwapped_) DiskReminder();
  p_.WindowTop = 1;
  p_.WindowBottom = 13;
  ++p_.SelectedItem;  // the item while editing; lowered again when the run leaves
  return std::nullopt;
}

void WorksheetRun::ShowSaveFailure(const std::string& name, const FileError& error) {
  PrintAt(p_, 16, 25, role::kAlert, Fit("  COULD NOT SAVE " + name, 31));
  DrawTextBox(p_, BoxStyle::Double, kSaveBox, role::kAlert,
              {Fit(" NOT SAVED: " + error.Failure(), 52), Fit(" Your worksheet is still here. Press any key.", 52)});
  Tone(p_, 500, 5);
  WaitKey(p_);
}

void WorksheetRun::SaveWorksheet() {
  const std::string base = p_.ProgramDrive + p_.TopicCode;
  Color(p_, role::kAlert);
  if (IsDisketteDrive(p_.ProgramDrive)) {
    DrawTextBox(p_, BoxStyle::Double, kSaveBox, role::kAlert,
                {" Place a diskette with 40K of available memory in   ",
                 " Drive " + p_.ProgramDrive + "  To SAVE worksheet, press ENTER when ready"});
    for (;;) {
      std::string k = WaitKey(p_);
      if (k == key::kEsc) return;
      if (k == key::kEnter) break;
    }
    diskSwapped_ = true;
  }
  const std::string name = base + ".QDX";
  PrintAt(p_, 16, 25, "  SAVING AS FILE " + name + (base.size() < 10 ? Repeat(' ', 10 - base.size()) : ""));
  try {
    p_.svc.files.Write(name, SavedWorksheetBytes(p_));
    Pause(p_, 3);
  } catch (const FileError& error) {
    ShowSaveFailure(name, error);
  }
  if (diskSwapped_) DiskReminder();
}

void WorksheetRun::DiskReminder() {
  diskSwapped_ = false;
  Color(p_, role::kAlert);
  p_.svc.keyboard.Flush(20);
  PrintAt(p_, 19, 14, " IMPORTANT:  REPLACE PROGRAM DISKETTE IN DRIVE " + p_.ProgramDrive + "   ");
  PrintAt(p_, 20, 14, " BEFORE YOU CONTINUE ....!  (If you removed it)     ");
  WaitKey(p_);
}

Next WorksheetRun::Run() {
  DrawDialogWindow(p_);
  p_.PrintFrom = 1;
  p_.PrintEnd = 1;
  p_.UndoText.clear();
  p_.UndoKind.clear();
  p_.UndoLine = 0;
  BeginCommand(p_);
  ClearMenuPane(p_);
  ShowChoice();
  std::string answer = AskChoice();
  if (answer == key::kEsc) {
    SetMenuCursor(p_, {.menu = kStartUpMenu});
    return LeaveDialog(p_);
  }
  if (std::optional<Next> left = Compose(answer == "C")) return *left;
  // From here the worksheet holds work not yet saved: Ctrl-C and Ctrl-\ are
  // keys the editor and its prompts pass over, not the end of the program.
  PlainInterruptKeys unsaved(p_.svc.keyboard);
  for (;;) {
    EditWorksheet(p_, names_.title);
    const Region drawn = SelectBox(p_);
    ScreenContext box(p_, [this] { return ChoiceWhereabouts(p_); }, ScreenContext::Opening::Announced, drawn);
    std::string k;
    for (;;) {
      k = WaitKeyAt(p_, 13, 25);  // the first choice
      if (k == key::kEnter || k == key::kEsc || key::IsLetter(k, 'P') || key::IsLetter(k, 'S')) break;
    }
    if (key::IsLetter(k, 'S')) {
      SaveWorksheet();
    } else if (key::IsLetter(k, 'P')) {
      PaintWindow(p_);
      PrintText(p_, {p_.PrintFrom, p_.PrintEnd});
    } else if (k == key::kEsc) {
      SetMenuCursor(p_, {.item = p_.SelectedItem});
      return LeaveViewer(p_);
    }
  }
}

}  // namespace

Next RunWorksheet(Program& p) { return WorksheetRun(p).Run(); }

}  // namespace tw
