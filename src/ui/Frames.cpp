// The main screen's layers, the dialog window, the clearing routines and
// the four screen textures.
#include "platform/Basic.h"
#include "ui/Ui.h"

namespace tw {

namespace {
const char* const kBannerStart = "THE TRADEWISE -- ";
// The publication notice after the banner; it ends with BannerCredit.
const char* const kPublicationNotice = "January 1990 edition. ";
}  // namespace

bool MonochromeMode(const Program& p) {
  return p.ColourDisplay == "N" || p.ScreenTexture == "NC";
}

int BackgroundFg(const Program& p) { return p.ScreenTexture == "Y" ? 11 : 0; }
int BackgroundBg(const Program& p) { return p.ScreenTexture == "Y" ? 0 : 3; }

static void PrintFill(Program& p, int row, int col, int count) {
  PrintAt(p, row, col, BackgroundFg(p), BackgroundBg(p), Repeat(static_cast<char>(p.FillChar), count));
}

void PrintShadow(Program& p, int row, int col, int count) {
  PrintAt(p, row, col, 0, p.ShadowColour, Repeat(static_cast<char>(p.ShadowChar), count));
}

void ApplyTexture(Program& p) {
  p.ShadowChar = 32;
  if (p.ScreenTexture == "Y") {
    p.FillChar = 176;
    p.ShadowChar = 178;
  }
  if (p.ScreenTexture == "N") {
    p.FillChar = 32;
    p.ShadowChar = 177;
  }
  p.ShadowColour = 3;
  if (p.ScreenTexture == "NC") p.ShadowColour = 0;
}

void DrawBackground(Program& p) {
  if (!p.ScreenTexture.empty() && p.ScreenTexture[0] == 'N') {
    Color(p, 0, 3);
    p.screen().Cls();
    for (int row = 1; row <= 25; ++row) PrintAt(p, row, 80, 15, 0, " ");
    for (int row = 22; row <= 24; ++row) PrintAt(p, row, 1, 0, 3, Repeat(' ', 79));
  } else {
    Color(p, 11, 0);
    p.screen().Cls();
    for (int row = 1; row <= 24; ++row) PrintAt(p, row, 1, 11, 0, Repeat(static_cast<char>(p.FillChar), 79));
  }
}

void DrawStatusLine(Program& p) {
  PrintAt(p, 25, 1, 7, 1, Repeat(' ', 79));
  Locate(p, 25, 1);
  struct Run {
    int fg, bg;
    std::string text;
  };
  const Run runs[] = {
      {11, 4, "  F1"},
      {14, 4, "-HELP "},
      {7, 1, "   " + Chr(27) + " " + Chr(26) + " keys for"},
      {0, 7, " Menu "},
      {7, 1, "   " + Chr(24) + Chr(25) + " or "},
      {15, 1, "L"},
      {7, 1, "etter to move"},
      {0, 7, " Bar "},
      {7, 1, ", then press "},
      {0, 7, Chr(17) + Chr(196) + Chr(217)},
  };
  for (const Run& run : runs) {
    Color(p, run.fg, run.bg);
    Print(p, run.text);
  }
}

void DrawTitleBox(Program& p) {
  bool mono = MonochromeMode(p);
  int fg = mono ? 0 : 7, bg = mono ? 7 : 1;
  PrintAt(p, 2, 3, fg, bg, Chr(218) + Repeat(196, 73) + Chr(191));
  for (int row = 3; row <= 4; ++row) {
    PrintShadow(p, row, 2, 1);
    PrintAt(p, row, 3, fg, bg, Chr(179) + Repeat(' ', 73) + Chr(179));
  }
  PrintShadow(p, 5, 2, 1);
  PrintAt(p, 5, 3, fg, bg, Chr(192) + Repeat(196, 73) + Chr(217));
  PrintShadow(p, 6, 2, 74);
  PrintAt(p, 3, 11, mono ? 0 : 15, mono ? 7 : 1,
          std::string(kBannerStart) + kPublicationNotice + p.BannerCredit);
}

void DrawDialogWindow(Program& p) {
  PrintAt(p, 8, 45, 0, 7, Chr(213) + Repeat(205, 29) + Chr(184));
  for (int row = 9; row <= 18; ++row) {
    PrintShadow(p, row, 44, 1);
    PrintAt(p, row, 45, 0, 7, Chr(179) + Repeat(' ', 29) + Chr(179));
  }
  PrintShadow(p, 19, 44, 1);
  PrintAt(p, 19, 45, 0, 7, Chr(212) + Repeat(205, 29) + Chr(190));
  PrintShadow(p, 20, 44, 30);
  if (p.HelpMode == "Y")
    PrintAt(p, 8, 51, 14, 4, "    HELP  WINDOW   ");
  else
    PrintAt(p, 8, 51, 15, 1, "   DIALOG WINDOW   ");
}

void EraseDialogWindow(Program& p) {
  for (int row = 8; row <= 20; ++row) PrintFill(p, row, 44, 32);
}

void ClearMenuPane(Program& p) {
  for (int row = p.ItemCount + 9; row <= 21; ++row) PrintFill(p, row, 1, 39);
}

void BlankDialogInterior(Program& p) {
  for (int row = 9; row <= 18; ++row) PrintAt(p, row, 46, 0, 7, Repeat(' ', 29));
}

void ClearDialog(Program& p) {
  PrintFill(p, 22, 46, 29);
  BlankDialogInterior(p);
}

void ShowEscHint(Program& p) { PrintAt(p, 22, 46, 14, 0, " Press <ESC> to exit to Menu "); }

}  // namespace tw
