// The keyword search: a key word of at least five characters is looked
// for in the index as typed, as a sub-entry, and in ever shorter forms;
// each match is offered for confirmation.
#include <algorithm>

#include "index/Index.h"
#include "platform/Basic.h"
#include "platform/Keys.h"
#include "topics/Topics.h"
#include "ui/Access.h"
#include "ui/Ui.h"

namespace tw {

namespace {

constexpr int kFirstSearched = 11, kLastSearched = 174;
constexpr std::size_t kShortest = 5;
constexpr std::size_t kNameWidth = 28;

const char* const kLengthHint = "(No fewer than 5 characters) ";
const char* const kSearching = "      ...Searching...        ";

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Letters after the first in lower case, as sub-entry names are written.
std::string Capitalised(const std::string& key) {
  std::string text = key;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (IsCapital(text[i])) text[i] = static_cast<char>(text[i] + 32);
  return text;
}

void ShowKeyPanel(Program& p) {
  p.TextLines[9] = kLengthHint;
  p.WindowTop = 1;
  p.WindowBottom = 10;
  Color(p, role::kWindow);
  for (int k = 1; k <= 10; ++k) PrintAt(p, k + 8, 46, p.TextLines[static_cast<std::size_t>(k)]);
}

}  // namespace

bool KeywordPasses::Rejected(int line) const {
  return std::find(rejected_.begin(), rejected_.end(), line) != rejected_.end();
}

void KeywordPasses::SingleSearch(const std::string& text) {
  if (watch_.searched) watch_.searched(text);
  for (int k = kFirstSearched; k <= kLastSearched && !Done(); ++k) {
    const std::string& line = p_.TextLines[static_cast<std::size_t>(k)];
    if (line.find('\\') == std::string::npos) continue;
    if (line.find(text) == std::string::npos) continue;
    if (Rejected(k)) continue;
    if (watch_.offered) watch_.offered(k);
    Offer(k, line);
  }
}

// Shows index line k and waits for Y (accepted), N (rejected) or Esc.
void KeywordPasses::Offer(int k, const std::string& line) {
  PrintAt(p_, 17, 46, role::kSearchNotice, Chr(16) + " ...Possible match found... ");
  const Region drawn = DrawDoubleBox(p_, 11, 4, 3, role::kHint);
  PrintAt(p_, 12, 6, Chr(16) + " " + line.substr(0, kNameWidth));
  PrintAt(p_, 14, 14, "O.K.?   [Y/N]        ");
  std::string name = line.substr(0, kNameWidth);
  name.erase(name.find_last_not_of(' ') + 1);
  ScreenContext offer(
      p_, [name] { return Whereabouts{"Keyword search, possible match: " + name, "", "Y opens it, N searches on, Esc menu"}; },
      ScreenContext::Opening::Announced, drawn);
  for (;;) {
    std::string answer = WaitKeyAt(p_, 14, 23);  // the Y of [Y/N]
    if (key::IsLetter(answer, 'Y')) {
      accepted_ = k;
    } else if (key::IsLetter(answer, 'N')) {
      // Past ten rejections an entry may come up again.
      auto free = std::find(rejected_.begin(), rejected_.end(), 0);
      if (free != rejected_.end()) *free = k;
    } else if (answer == key::kEsc) {
      escaped_ = true;
    } else {
      continue;
    }
    break;
  }
  PrintAt(p_, 17, 46, role::kWindow, kSearching);
  ClearMenuPane(p_);
}

void KeywordPasses::ShortenedSearch(const std::string& text) {
  const std::size_t length = text.size();
  for (std::size_t n = 1; length > kShortest && n <= length - kShortest; ++n) {
    std::string t = text.substr(0, length - n);
    for (;;) {
      std::string waiting = p_.svc.keyboard.Poll();
      if (waiting == key::kEsc) {
        escaped_ = true;
        return;
      }
      if (t.size() < kShortest) break;
      if (t.size() == kShortest + 1 && t.back() == ' ') break;
      SingleSearch(t);
      if (Done()) return;
      // The words after the first blank get their own try.
      std::size_t blank = t.find(' ');
      if (blank == std::string::npos || t.size() - blank - 1 <= 3) break;
      t = t.substr(blank + 1);
    }
  }
}

void KeywordPasses::Run(const std::string& key) {
  rejected_.fill(0);
  accepted_ = 0;
  escaped_ = false;
  const std::string capitalised = Capitalised(key);
  std::string lower = capitalised;
  if (!lower.empty() && IsCapital(lower[0])) lower[0] = static_cast<char>(lower[0] + 32);

  SingleSearch(key);
  if (!Done()) SingleSearch("..." + capitalised);
  if (!Done()) ShortenedSearch(key);
  if (!Done()) ShortenedSearch(capitalised);
  if (!Done()) ShortenedSearch(lower);
}

Handover RunKeywordSearch(Program& p) {
  (void)FillIndex(p);  // keyword mode: fills the lines and comes straight back
  p.TextLines[2] = "TYPE IN A KEY WORD FOR WHICH ";
  p.TextLines[3] = "YOU WISH TO SEARCH THE INDEX ";
  p.TextLines[6] = "   Press <Enter> when ready  ";
  p.TextLines[7] = "    OR Press <Esc> to exit   ";
  for (;;) {
    ShowKeyPanel(p);
    std::string word = EnterField(p, {.row = 17, .col = 47, .length = 28});
    if (word == key::kEsc) return kCarryOn;
    for (;;) {
      if (word.size() < kShortest) {
        PrintAt(p, 17, 46, role::kWindow, kLengthHint);
        Tone(p, 550, 2);
        if (WaitKey(p) == key::kEsc) return LeaveViewer(p);
        break;
      }
      PrintAt(p, 17, 46, role::kWindow, kSearching);
      // Leading digits, signs and blanks go one at a time.
      if (!IsCapital(word[0])) {
        word.erase(0, 1);
        continue;
      }
      KeywordPasses passes(p);
      passes.Run(word);
      if (passes.Accepted() > 0) return OpenTopic(p, TopicEntry::FromIndex, p.TextLines[passes.Accepted()]);
      if (passes.Escaped()) return LeaveViewer(p);
      PrintAt(p, 17, 46, role::kSearchNotice, "...NOT FOUND...PRESS ANY KEY ");
      Tone(p, 550, 2);
      if (WaitKey(p) == key::kEsc) return LeaveViewer(p);
      break;
    }
  }
}

}  // namespace tw
