#pragma once
// Help for a user who cannot see the screen, in both display modes: Ctrl-G
// says where they are (the screen, the position, the keys that work there,
// and the last message), and each screen says what it is while it is open.
// In the screen-reader mode the last row also says how much the screen
// holds, a box that opens says so there and is given its rows alone, and
// the row the cursor moves to is sent again so that a reader that speaks
// what arrives says it (one that watches the screen reads the cursor's
// line). Nothing a move changes is written anywhere else.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "ui/AccessState.h"
#include "ui/Draw.h"
#include "ui/Program.h"

namespace tw {

// The key that asks where one is (as in less and vi).
inline const std::string kWhereAmIKey = "\x07";

bool ForScreenReader(const Program& p);

// While it lives, the screen it describes is the one Ctrl-G names; the one
// open before it comes back when it goes. A box that changes the keys
// announces itself on the last row in the screen-reader mode, and the row
// is put back as it was when the box closes. A box given as `alone` has its
// rows to itself for a screen reader while it is open: what lies beside it
// is not presented, so that it is read as its own lines.
class ScreenContext {
 public:
  enum class Opening { Quiet, Announced };
  ScreenContext(Program& p, std::function<Whereabouts()> describe, Opening opening = Opening::Quiet,
                std::optional<Region> alone = std::nullopt);
  ~ScreenContext();
  ScreenContext(const ScreenContext&) = delete;
  ScreenContext& operator=(const ScreenContext&) = delete;

 private:
  Program& p_;
  std::string announced_;        // as written on the last row; "" when not
  std::vector<Cell> underneath_;  // the row's cells before
  bool alone_ = false;            // a box was given its rows alone
};

// The cells a box drawn at `box` (its inside) covers, frame included.
Region BoxRegion(const Rect& box);

// The words Ctrl-G shows: "Text viewer: TITLE, line 14 of 62. Up Down PgUp
// PgDn scroll, Esc menu", then the last message; "" with no screen open.
std::string WhereaboutsText(const Program& p);

// Why an answer was refused, shown in its field in the screen-reader mode
// (beside the tone every mode sounds); "" in the other mode.
std::string ReasonForScreenReader(const Program& p, const std::string& reason);

// Remembers a notice the program shows, for Ctrl-G to repeat; a command
// that begins forgets the one before.
void RememberMessage(Program& p, const std::string& text);
inline void ForgetMessage(Program& p) { p.access.lastMessage.clear(); }

// What happens before each wait for a key: in the screen-reader mode the
// extent of the screen open goes on the last row.
void BeforeWait(Program& p);

// In the screen-reader mode, has the row sent again whole, so that the
// screen reader speaks it though it has not changed: the row the selection
// or the reading line moved to. Only for rows that hold nothing else.
void SayRowAgain(Program& p, int row);

// Waits as `wait` does; a Ctrl-G shows where the user is on the last rows
// until the next key, which is then the key waited for.
std::string AnswerWhereAmI(Program& p, const std::function<std::string()>& wait);
Input AnswerWhereAmI(Program& p, const std::function<Input()>& wait);

// The columns 1 to this of the last row are left for a screen's own texts
// in the screen-reader mode; the position takes the rest.
constexpr int kLastRowTextEnd = 61;
// In the screen-reader mode, writes the words at the left of the last row,
// `width` columns of it (up to the place of the position by default);
// nothing otherwise.
void Announce(Program& p, const std::string& words, int width = kLastRowTextEnd);

}  // namespace tw
