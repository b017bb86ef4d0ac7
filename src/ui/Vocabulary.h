#pragma once
// The program's special values, each named once: scroll steps and their
// two markers, text flags and yes/no answers, the viewer's and the
// editor's modes, the textures, install mode.
#include <string>

namespace tw {

// What DecodeScrollKey makes of a key: a number of lines to move, or one of
// the two markers for Home and End.
namespace scroll {
inline constexpr int kLine = 1;
inline constexpr int kPage = 12;
// Home and End move to the top and the end, not by a number of lines; the
// markers are the codes of "7" and "1", the number pad's Home and End.
inline constexpr int kToTop = 55;
inline constexpr int kToEnd = 49;
}  // namespace scroll

// Text flags are "Y" when set and empty when clear; yes/no answers are the
// single letters "Y" and "N". Both are stored in files as they stand.
inline const std::string kYes = "Y";
inline const std::string kNo = "N";
inline bool IsYes(const std::string& answer) { return answer == kYes; }

// ViewMode: what the viewer is showing besides a plain topic, so that
// leaving it goes back to where the user came from.
namespace view_mode {
inline const std::string kChecklistDetail = "ON";  // a MORE? topic of the checklist
inline const std::string kCrossReference = "XREF";  // a topic a cross-reference opened
}  // namespace view_mode

// EditMode while a worksheet is open: the viewer's frame and FinishText
// hand control back to the worksheet's own loop.
inline const std::string kWorksheetOpen = "EDIT";

// The four screen textures of the SCRN command, as CFIG.QDX stores them.
namespace texture {
inline const std::string kShaded = "Y";      // shaded background, shaded shadows
inline const std::string kPlain = "N";       // plain cyan background
inline const std::string kMonochrome = "NC";  // plain, black shadows, monochrome frames
inline const std::string kNoShadows = "NS";  // plain, shadows blank
}  // namespace texture

// The state field of a delivered CFIG.QDX: the first start installs.
inline const std::string kInstallMode = "INSTALL";

}  // namespace tw
