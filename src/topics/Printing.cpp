// Printing TextLines page by page: a seven-line top margin, 50 text lines
// a page, a prompt between pages.
#include "platform/Basic.h"
#include "platform/Keys.h"
#include "topics/Topics.h"
#include "ui/Ui.h"

namespace tw {

namespace {

enum class PageEnd { More, Stopped, EndReached };

bool IsWorksheet(const Program& p) {
  return p.TopicCode == "MARK" || p.TopicCode == "HIRE" || p.TopicCode == "PLAN";
}

PageEnd PrintPage(Program& p, int& line) {
  Printer& printer = p.svc.printer;
  int counter = 7;
  for (int i = 0; i < 6; ++i) printer.Line();
  for (;;) {
    ++counter;
    ++line;
    std::string text = line >= 1 && line <= kTextLines ? PrinterLine(p.TextLines[line]) : "";
    if (line == p.PrintEnd || line > kTextLines || text.find("--END OF") != std::string::npos) {
      printer.FormFeed();
      printer.Line();
      return PageEnd::EndReached;
    }
    if (counter == 58) {
      --line;
      p.svc.keyboard.Flush(8);
      printer.FormFeed();
      printer.Line();
      PrintAt(p, 21, 12, role::kAlert, " PRESS <Esc> TO STOP, ANY OTHER KEY TO PRINT NEXT PAGE ");
      std::string k = WaitKey(p);
      PaintWindow(p);
      return k == key::kEsc ? PageEnd::Stopped : PageEnd::More;
    }
    printer.Column(IsWorksheet(p) ? 1 : 8);
    printer.Line(text);
  }
}

void ShowPrinterTrouble(Program& p, const std::string& error) {
  PrintAt(p, 20, 8, role::kAlert, Fit(" PRINTER NOT READY: " + error, 67));
  PrintAt(p, 21, 8, role::kAlert, Fit(" Nothing was lost. Press any key to return to the text.", 67));
  WaitKey(p);
  PaintWindow(p);
}

}  // namespace

std::string PrinterLine(const std::string& source) {
  std::string line = source;
  if (!line.empty() && (line[0] == 16 || line[0] == '>')) line[0] = ' ';
  for (char& c : line) {
    if (c == 16) c = '>';
    if (c == '`') c = '\'';
  }
  line = line.substr(0, 71);
  for (char& c : line)
    if (static_cast<unsigned char>(c) > 178) c = ' ';
  return line;
}

void PrintText(Program& p) {
  DrawDoubleBox(p, 15, 24, 2, role::kAlertBox);
  PrintAt(p, 16, 25, role::kAlert, "PRESS <Enter> TO BEGIN PRINTING");
  PrintAt(p, 17, 32, "<Esc> TO CANCEL");
  for (;;) {
    std::string k = WaitKeyAt(p, 16, 25);
    if (k == key::kEsc) return;
    if (k == key::kEnter) break;
  }
  PaintWindow(p);
  PrintAt(p, 21, 32, role::kProgress, " ...PRINTING... ");
  Printer& printer = p.svc.printer;
  if (!printer.Begin()) return ShowPrinterTrouble(p, printer.Error());
  int line = p.PrintFrom;
  PageEnd end = PageEnd::More;
  while (end == PageEnd::More) {
    printer.Line(" ");
    end = PrintPage(p, line);
  }
  if (!printer.End()) return ShowPrinterTrouble(p, printer.Error());
  if (end == PageEnd::Stopped) return;
  PrintAt(p, 21, 27, role::kDone, " ...PRINTING COMPLETED... ");
  WaitKey(p);
}

}  // namespace tw
