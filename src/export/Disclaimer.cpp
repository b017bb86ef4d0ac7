// The disclaimer the viewer boxes below every topic: the box's sides go,
// its words stay.
#include <string>
#include <vector>

#include "export/Builders.h"
#include "export/ShownText.h"
#include "ui/Ui.h"

namespace tw::exporting {

namespace {

constexpr int kBoxLines = 9;    // the data list's first items: top, seven lines, bottom
constexpr int kBoxIndent = 7;   // as FinishText sets the box in the window

}  // namespace

Block DisclaimerBlock(Program& p) {
  SetDataListPosition(p, 1);
  std::vector<std::string> text;
  std::string joined;
  for (int i = 1; i <= kBoxLines; ++i) {
    std::string item = ReadDataItem(p);
    bool border = i == 1 || i == kBoxLines;
    std::string inside = border || item.size() < 2 ? std::string() : item.substr(1, item.size() - 2);
    text.push_back(border ? std::string() : TrimEnd(std::string(kBoxIndent + 1, ' ') + Utf8(inside)));
    std::string words = Trim(Utf8(inside));
    if (words.empty()) continue;
    // The box is set justified with words broken at syllables: "BE-" "LIEVED".
    bool broken = !joined.empty() && joined.back() == '-';
    if (broken) joined.pop_back();
    else if (!joined.empty()) joined += ' ';
    joined += words;
  }
  return {Disclaimer{SingleSpaced(joined)}, text};
}

}  // namespace tw::exporting
