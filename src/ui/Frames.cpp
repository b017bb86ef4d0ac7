// The main screen's layers, the dialog window, the clearing routines and
// the four screen textures.
#include "platform/Basic.h"
#include "ui/Access.h"
#include "ui/Draw.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {
const char* const kBannerStart = "THE TRADEWISE -- ";
// The publication notice after the banner; it ends with BannerCredit.
const char* const kPublicationNotice = "January 1990 edition. ";
}  // namespace

bool MonochromeMode(const Program& p) {
  return p.ColourDisplay == kNo || p.ScreenTexture == texture::kMonochrome;
}

int BackgroundFg(const Program& p) { return p.ScreenTexture == texture::kShaded ? 11 : 0; }
int BackgroundBg(const Program& p) { return p.ScreenTexture == texture::kShaded ? 0 : 3; }

static void PrintFill(Program& p, int row, int col, int count) {
  PrintAt(p, row, col, BackgroundFg(p), BackgroundBg(p), Repeat(static_cast<char>(p.FillChar), count));
}

void PrintShadow(Program& p, int row, int col, int count) {
  PrintAt(p, row, col, Attr{0, p.ShadowColour}, Repeat(static_cast<char>(p.ShadowChar), count));
}

void ApplyTexture(Program& p) {
  p.ShadowChar = 32;
  if (p.ScreenTexture == texture::kShaded) {
    p.FillChar = 176;
    p.ShadowChar = 178;
  }
  if (p.ScreenTexture == texture::kPlain) {
    p.FillChar = 32;
    p.ShadowChar = 177;
  }
  p.ShadowColour = 3;
  if (p.ScreenTexture == texture::kMonochrome) p.ShadowColour = 0;
}

void DrawBackground(Program& p) {
  // Every texture but the shaded one is named after the plain one.
  if (p.ScreenTexture.starts_with(texture::kPlain)) {
    Color(p, role::kCyanFill);
    p.screen().Cls();
    for (int row = 1; row <= 25; ++row) PrintAt(p, row, 80, role::kRightColumn, " ");
    for (int row = 22; row <= 24; ++row) PrintAt(p, row, 1, role::kCyanFill, Repeat(' ', 79));
  } else {
    Color(p, role::kTexturedFill);
    p.screen().Cls();
    for (int row = 1; row <= 24; ++row)
      PrintAt(p, row, 1, role::kTexturedFill, Repeat(static_cast<char>(p.FillChar), 79));
  }
}

// The menu's keys in words for a screen reader: the arrows, the bracket of
// "<-'" and the corners of the Enter key are not spoken, or spoken as
// noise, and Fenrir's own keys take F1 there.
constexpr const char* kKeysInWords = "F1 or question mark: help. Left, Right: menus. Up, Down: move. Enter: run.";

void DrawStatusLine(Program& p) {
  PrintAt(p, 25, 1, role::kStatus, Repeat(' ', 79));
  if (ForScreenReader(p)) {
    PrintAt(p, 25, 1, kKeysInWords);
    return;
  }
  Locate(p, 25, 1);
  struct Run {
    Attr attr;
    std::string text;
  };
  const Run runs[] = {
      {role::kStatusKey, "  F1"},
      {role::kStatusKeyName, "-HELP "},
      {role::kStatus, "   " + Chr(27) + " " + Chr(26) + " keys for"},
      {role::kStatusButton, " Menu "},
      {role::kStatus, "   " + Chr(24) + Chr(25) + " or "},
      {role::kStatusLetter, "L"},
      {role::kStatus, "etter to move"},
      {role::kStatusButton, " Bar "},
      {role::kStatus, ", then press "},
      {role::kStatusButton, Chr(17) + Chr(196) + Chr(217)},
  };
  for (const Run& run : runs) {
    Color(p, run.attr);
    Print(p, run.text);
  }
}

void DrawTitleBox(Program& p) {
  bool mono = MonochromeMode(p);
  const Rect box{2, 3, 2, 73};
  DrawBox(p, box, BoxStyle::Single, mono ? role::kMonoTitleBox : role::kTitleBox);
  DrawBoxShadow(p, box);
  PrintAt(p, 3, 11, mono ? role::kMonoTitleBox : role::kTitleBanner,
          std::string(kBannerStart) + kPublicationNotice + p.BannerCredit);
}

namespace {
constexpr Rect kDialogWindow{8, 45, 10, 29};
}  // namespace

Region DialogWindowRegion() { return BoxRegion(kDialogWindow); }

void DrawDialogWindow(Program& p, DialogTitle title) {
  const Rect& window = kDialogWindow;
  DrawBox(p, window, BoxStyle::Window, role::kWindow);
  DrawBoxShadow(p, window);
  if (title == DialogTitle::Help)
    PrintAt(p, 8, 51, role::kHelpTitle, "    HELP  WINDOW   ");
  else
    PrintAt(p, 8, 51, role::kWindowTitle, "   DIALOG WINDOW   ");
}

void EraseDialogWindow(Program& p) {
  for (int row = 8; row <= 20; ++row) PrintFill(p, row, 44, 32);
}

void ClearMenuPane(Program& p) {
  for (int row = p.ItemCount + 9; row <= 21; ++row) PrintFill(p, row, 1, 39);
}

void BlankDialogInterior(Program& p) {
  for (int row = 9; row <= 18; ++row) PrintAt(p, row, 46, role::kWindow, Repeat(' ', 29));
}

void ClearDialog(Program& p) {
  PrintFill(p, 22, 46, 29);
  BlankDialogInterior(p);
}

void ShowEscHint(Program& p) { PrintAt(p, 22, 46, role::kHint, " Press <ESC> to exit to Menu "); }

}  // namespace tw
