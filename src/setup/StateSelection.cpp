// Choosing the state whose rules apply, and the texts built from it.
#include "platform/Basic.h"
#include "platform/Keys.h"
#include "platform/FieldReader.h"
#include "platform/LineInput.h"
#include "setup/Setup.h"
#include "ui/Ui.h"

namespace tw {

namespace {

// The list fills three columns of 17. A different count also needs the column limits in
// ShowStateList and the "51" in LoadStateList's error text changed.
constexpr int kStates = 51;

// Our own imprint: the publisher of the state guide books.
const char* const kGuidePublisherLine = "a state guide from Quillmere, the book `QUILLSTART IN ";
const char* const kGuideAuthor = "Quillmere";

// Fills TextLines 1 to 51, replacing any text held there, so that the number typed is also the
// line index. Entries past the 51st are ignored.
void LoadStateList(Program& p) {
  std::string name = p.ProgramDrive + "STATENAM.QDX";
  FieldReader in(name, p.svc.files.Read(name));
  for (int n = 1; n <= kStates; ++n) {
    if (in.AtEnd()) throw FileError(name, "holds fewer than 51 states");
    p.TextLines[n] = in.Next();
  }
}

void ShowStateList(Program& p) {
  Color(p, role::kStateList);
  p.screen().Cls();
  for (int n = 1; n <= kStates; ++n) {
    int row = (n - 1) % 17 + 1;
    int col = n <= 17 ? 3 : n <= 34 ? 30 : 57;
    // A long name stops short of the next column, or of the screen's edge;
    // the confirmation shows it whole.
    const int end = n <= 34 ? col + 27 : kCols + 1;  // the first column past the entry
    const auto room = static_cast<std::size_t>(end - col - 4);
    std::string number = std::to_string(n);
    PrintAt(p, row, col, Repeat(' ', 3 - number.size()) + number + " " + Mid(p.TextLines[n], 4, room));
  }
  PrintAt(p, 18, 2, p.UpperHalfLine);
}

// The number typed at the prompt, or 0 when it was refused.
int AskStateNumber(Program& p) {
  PrintAt(p, 20, 18, "ENTER NUMBER OF THE STATE IN WHICH YOUR FIRM");
  PrintAt(p, 21, 18, "WILL PRIMARILY BE CONDUCTING ITS BUSINESS:");
  std::string typed = LineInput(p.screen(), p.svc.keyboard, 22, 39);
  // More than two characters are refused before conversion, so "007" fails although its value is
  // in range.
  if (typed.size() > 2) {
    Tone(p, 450, 2);
    return 0;
  }
  long n = RoundHalfEven(LeadingValue(typed));
  if (n < 1 || n > kStates) {
    Tone(p, 550, 7);
    return 0;
  }
  return static_cast<int>(n);
}

// The prompt rows: columns 18 to 78, blanked before each question.
constexpr int kPromptColumn = 18;
constexpr std::size_t kPromptWidth = 61;

bool ConfirmState(Program& p, int n) {
  PrintAt(p, 20, kPromptColumn, "THE NAME OF THE STATE YOU HAVE ENTERED IS:");
  p.StateName = Mid(p.TextLines[n], 4);
  p.StateCode = p.TextLines[n].substr(0, 2);
  const std::string question = "  -- IS THIS CORRECT?  [Y / N]";
  if (p.StateName.size() + question.size() <= kPromptWidth) {
    PrintAt(p, 21, kPromptColumn, p.StateName + question);
  } else {
    // A name too long to share its row has the row to itself, the question
    // the one below.
    PrintAt(p, 21, kPromptColumn, p.StateName.substr(0, kPromptWidth));
    PrintAt(p, 22, kPromptColumn, question.substr(2));
  }
  for (;;) {
    std::string k = WaitKey(p);
    if (key::IsLetter(k, 'N')) return false;
    if (key::IsLetter(k, 'Y')) return true;
  }
}

}  // namespace

void SelectState(Program& p) {
  LoadStateList(p);
  ShowStateList(p);
  int chosen = 0;
  for (;;) {
    PrintAt(p, 20, kPromptColumn, Repeat(' ', kPromptWidth));
    PrintAt(p, 21, kPromptColumn, Repeat(' ', kPromptWidth));
    // From column 18 rather than the entry's 39: a long name's question
    // stood there.
    PrintAt(p, 22, kPromptColumn, Repeat(' ', kPromptWidth));
    if (chosen == 0) {
      chosen = AskStateNumber(p);
      continue;
    }
    if (ConfirmState(p, chosen)) break;
    chosen = 0;
  }
  SaveDiskConfig(p);
}

void MakeBookTitle(Program& p) { p.BookTitle = "QUILLSTART IN " + p.StateName; }

void WriteUpdateNotice(Program& p) {
  std::string availability;
  // The spaces around the code make it match only a whole entry of the list.
  if (std::string(" AK ID MT ND SD DC ").find(" " + p.StateCode + " ") != std::string::npos) {
    availability = "..(Available soon)";
  } else {
    // The date has the form MM-DD-YYYY, so the year starts at index 6: "03-15-2024" gives "2024".
    // Years before 1990 are shown as 1990.
    std::string year = Today(p).substr(6, 4);
    if (LeadingValue(year) < 1990) year = "1990";
    availability = " " + year + " edition available.";
  }
  p.TextLines[17] = "The TRADEWISE program is updated once a year, due to the rapid ";
  p.TextLines[18] = "rate of change in business laws, taxes and regulations.  For more detailed ";
  p.TextLines[19] = "information on any subject covered in this program, you may wish to obtain ";
  p.TextLines[20] = kGuidePublisherLine;
  p.TextLines[21] = (p.StateName + ",' also by " + kGuideAuthor + " (250-300 pgs.)." + availability +
                     Repeat(' ', 75)).substr(0, 75);
}

}  // namespace tw
