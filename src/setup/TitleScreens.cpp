// The title page (with the edition-age warning when due) and the exit
// screen of the END command.
#include "platform/Basic.h"
#include "setup/Setup.h"
#include "topics/Topics.h"
#include "ui/Ui.h"

namespace tw {

namespace {

// Draws the picture page from KVOTITLE.QDX for both the start and the end of a session, with
// TopicCode deciding the colours and the key line. TextLines holds the picture first; once it is
// on the screen, the age warning refills entries 17 to 21 and prints them over it, so the drawing
// has to come first. The exit path also deletes TMP.QDX and writes the configuration before it
// waits for the last key.
const char* const kPublisherAddress = "Quillmere Press, Box 190, Millbrook Falls";

bool EndMode(const Program& p) { return p.TopicCode == "END "; }

std::string KeyLine() {
  return Repeat(205, 3) + Chr(16) + " Hit any key to return to DOS " + Chr(17) + Repeat(205, 3);
}

}  // namespace

void ShowTitleScreen(Program& p) {
  p.TextEnd = 0;
  ReadTextFile(p, "KVOTITLE.QDX");
  Color(p, role::kTitleScreen);
  p.screen().Cls();
  bool end = EndMode(p);
  for (int i = 1; i <= 24; ++i) {
    // The picture is drawn for 78 columns; the reader trims trailing blanks.
    std::string line = Fit(p.TextLines[i], 78);
    // Later prints recolour part of the row just drawn, so the order runs from the whole row to
    // its smallest part: row 15 is drawn whole, then columns 3 to 43, then 4 to 42.
    PrintAt(p, i, 1, role::kTitlePage, line);
    if (i == 2 || i == 23) PrintAt(p, i, 2, role::kTitleRule, Mid(line, 2, 77));
    if (i >= 4 && i <= 16) {
      PrintAt(p, i, 3, end ? role::kEndPicture : role::kTitlePicture, Mid(line, 3, 41));
      if (i == 15) PrintAt(p, i, 4, end ? role::kEndBand : role::kTitleBand, Mid(line, 4, 39));
    }
  }
  if (end) PrintAt(p, 25, 21, role::kHint, KeyLine());
  Color(p, role::kTitlePage);
  if (p.EditionOld != 0 && !end) ShowAgeWarning(p);
}

void ShowAgeWarning(Program& p) {
  int months = p.MonthNumber - p.EditionMonth;
  std::string date = Today(p);
  // A three-digit age would push the line over the page's right border:
  // then one of its double blanks and its closing blank go, and the line
  // ends inside the frame.
  const std::string age = NumberText(months);
  const bool longAge = age.size() > 3;
  p.TextLines[17] = std::string("WARNING:") + (longAge ? " " : "  ") + "TODAY'S DATE IS " + date +
                    ".  THIS PROGRAM WAS PUBLISHED" + age + (longAge ? " MONTHS" : " MONTHS ");
  p.TextLines[18] = "AGO IN JANUARY 1990. BECAUSE LAWS, PARTICULARLY THE TAX LAWS, ON WHICH MUCH";
  p.TextLines[19] = "OF THIS PROGRAM IS BASED, CHANGE RAPIDLY, SIGNIFICANT PARTS OF THIS PROGRAM";
  p.TextLines[20] = "MAY NOW BE SERIOUSLY OUT OF DATE.  To obtain the " + date.substr(6, 4) +
                    " edition of this prog-";
  p.TextLines[21] = ("ram, write " + std::string(kPublisherAddress) + " or call").substr(0, 75);
  Color(p, role::kTitleHeading);
  PrintNoticeLines(p);
}

void PrintNoticeLines(Program& p) {
  for (int i = 17; i <= 21; ++i) PrintAt(p, i, 3, p.TextLines[i]);
}

Next ShowExitScreen(Program& p) {
  Color(p, role::kTitlePage);
  ShowTitleScreen(p);
  WriteUpdateNotice(p);
  Color(p, role::kTitlePage);
  PrintNoticeLines(p);
  PrintAt(p, 20, 43, role::kTitleHeading, "QUILLSTART IN");
  // As far as the notice line holds it.
  PrintAt(p, 21, 3, p.StateName.substr(0, p.TextLines[21].size()));
  // A hand-off file already gone is no failure: the exit goes on.
  p.svc.files.Delete(p.ProgramDrive + "TMP.QDX");
  p.LastStartDate.clear();
  WriteDiskConfig(p);
  WaitKey(p);
  return Next::End;
}

}  // namespace tw
