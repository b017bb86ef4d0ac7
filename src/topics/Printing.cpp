// Printing TextLines page by page: a seven-line top margin, 50 text lines
// a page, a prompt between pages.
#include "platform/Basic.h"
#include "platform/Cp437.h"
#include "platform/Keys.h"
#include "topics/Topics.h"
#include "ui/Access.h"
#include "ui/Ui.h"

namespace tw {

namespace {

enum class PageEnd { More, Stopped, EndReached };

bool IsWorksheet(const Program& p) {
  return p.TopicCode == "MARK" || p.TopicCode == "HIRE" || p.TopicCode == "PLAN";
}

PageEnd PrintPage(Program& p, int& line, int last, int page) {
  Printer& printer = p.svc.printer;
  int counter = 7;
  for (int i = 0; i < 6; ++i) printer.Line();
  for (;;) {
    ++counter;
    ++line;
    std::string text = line >= 1 && line <= kTextLines ? PrinterLine(p.TextLines[line]) : "";
    if (line == last || line > kTextLines || text.find("--END OF") != std::string::npos) {
      printer.EndPage();
      return PageEnd::EndReached;
    }
    if (counter == 58) {
      --line;
      p.svc.keyboard.Flush(8);
      printer.EndPage();
      if (!printer.Ok()) return PageEnd::Stopped;
      const std::string asked = " PRESS <Esc> TO STOP, ANY OTHER KEY TO PRINT NEXT PAGE ";
      PrintAt(p, 21, 12, role::kAlert, asked);
      ScreenContext prompt(
          p, [page] { return Whereabouts{"Printing page " + std::to_string(page + 1), "", "Esc stops, any other key prints it"}; },
          ScreenContext::Opening::Announced, Region{21, 12, 21, 11 + static_cast<int>(asked.size())});
      std::string k = WaitKeyAt(p, 21, 13);
      PaintWindow(p);
      return k == key::kEsc ? PageEnd::Stopped : PageEnd::More;
    }
    printer.Column(IsWorksheet(p) ? 1 : 8);
    printer.Line(text);
  }
}

// The code point that starts at `at` in UTF-8 text, and `at` moved past
// it; a byte that starts no well-formed sequence gives U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int more = lead >> 5 == 6 ? 1 : lead >> 4 == 14 ? 2 : lead >> 3 == 30 ? 3 : 0;
  char32_t c = lead & (0x3FU >> more);
  for (int k = 0; k < more; ++k) {
    if (at >= text.size() || static_cast<unsigned char>(text[at]) >> 6 != 2) return U'\uFFFD';
    c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3FU);
  }
  return more == 0 ? U'\uFFFD' : c;
}

// What a command or a path says, in UTF-8, as the screen's characters.
std::string ForScreen(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    int code = UnicodeToCp437(NextCodePoint(utf8, at));
    out += code >= 32 ? static_cast<char>(code) : '?';
  }
  return out;
}

// Which end of a long name the message keeps: a command its start, where
// its own name is; a path its end, where the file's name is.
enum class Keep { Start, End };

// A line of the message area, 67 wide.
std::string MessageLine(const std::string& label, const std::string& what, Keep keep) {
  std::string shown = ForScreen(what);
  std::size_t room = 67 - label.size() - 1;
  if (shown.size() > room)
    shown = keep == Keep::Start ? shown.substr(0, room - 3) + "..." : "..." + shown.substr(shown.size() - (room - 3));
  return Fit(label + shown, 67);
}

// A line the dialog adds over the text: the window's whole row is cleared
// first, so no text is left beside it; the text comes back with the window.
void ShowDialogLine(Program& p, int row, Attr attr, const std::string& line) {
  PrintAt(p, row, 5, role::kWindow, Repeat(' ', kTextWidth));
  PrintAt(p, row, 8, attr, Fit(line, 67));
}

void ShowPrinterTrouble(Program& p, const std::string& error) {
  ShowDialogLine(p, 20, role::kAlert, " PRINTER NOT READY: " + ForScreen(error));
  ShowDialogLine(p, 21, role::kAlert, " Nothing was lost. Press any key to return to the text.");
  WaitKey(p);
  PaintWindow(p);
}

// Where the printout went, over the line above the closing message.
void ShowDestination(Program& p) {
  std::string to = p.svc.printer.Destination();
  if (to.empty()) return;
  bool command = to[0] == '|';
  bool pdf = !command && to.size() > 4 && Upper(to.substr(to.size() - 4)) == ".PDF";
  std::string label = command ? " SENT TO THE COMMAND: " : pdf ? " SAVED AS PDF: " : " ADDED TO THE FILE: ";
  ShowDialogLine(p, 20, role::kDone,
                 command ? MessageLine(label, to.substr(1), Keep::Start) : MessageLine(label, to, Keep::End));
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

void PrintText(Program& p, PrintRange range) {
  const Region drawn = DrawDoubleBox(p, 15, 24, 2, role::kAlertBox);
  PrintAt(p, 16, 25, role::kAlert, "PRESS <Enter> TO BEGIN PRINTING");
  PrintAt(p, 17, 32, "<Esc> TO CANCEL");
  {
    ScreenContext prompt(p, [] { return Whereabouts{"Print", "", "Enter begins printing, Esc cancels"}; },
                         ScreenContext::Opening::Announced, drawn);
    for (;;) {
      std::string k = WaitKeyAt(p, 16, 25);
      if (k == key::kEsc) return;
      if (k == key::kEnter) break;
    }
  }
  PaintWindow(p);
  PrintAt(p, 21, 32, role::kProgress, " ...PRINTING... ");
  Printer& printer = p.svc.printer;
  if (!printer.Begin()) return ShowPrinterTrouble(p, printer.Error());
  int line = range.after;
  PageEnd end = PageEnd::More;
  for (int page = 1; end == PageEnd::More && printer.Ok(); ++page) {
    printer.Line(" ");
    end = PrintPage(p, line, range.last, page);
  }
  bool printed = printer.End();
  // A command ran beside the program: whatever it did to the terminal
  // goes with a whole redraw.
  if (printer.RanACommand()) p.svc.screen.Touch();
  if (!printed) return ShowPrinterTrouble(p, printer.Error());
  if (end == PageEnd::Stopped) return;
  ShowDestination(p);
  PrintAt(p, 21, 27, role::kDone, " ...PRINTING COMPLETED... ");
  WaitKey(p);
}

}  // namespace tw
