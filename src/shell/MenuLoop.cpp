// The menu loop: bar, box, highlight, the keys that move them, and the
// entry operations every command returns through.
#include <cctype>

#include "platform/Basic.h"
#include "platform/Keys.h"
#include "shell/Shell.h"
#include "ui/Access.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {

// What a key does at the menu. The number pad's digits do what its arrows
// do (with Num Lock on, "8" is Up, "2" Down, "4" Left and "6" Right), and so
// do the space bar, "+" and "-"; Tab and Backspace switch menus too.
enum class MenuAction { BarDown, BarUp, NextMenu, PreviousMenu, Letter, Run, Ignore };

MenuAction MenuActionOf(const std::string& k) {
  if (k == " " || k == "+" || k == "2" || k == key::Down()) return MenuAction::BarDown;
  if (k == "-" || k == "8" || k == key::Up()) return MenuAction::BarUp;
  if (k == key::kTab || k == "6" || k == key::Right()) return MenuAction::NextMenu;
  if (k == key::kBackspace || k == "4" || k == key::Left()) return MenuAction::PreviousMenu;
  if (k == key::kEnter) return MenuAction::Run;
  if (k.size() == 1 && std::isalpha(static_cast<unsigned char>(k[0])) && static_cast<unsigned char>(k[0]) < 128)
    return MenuAction::Letter;
  return MenuAction::Ignore;
}

// The items' initials are capitals; a small letter stands for its capital.
char MenuLetter(const std::string& k) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(k[0])));
}

int NextMenu(int menu) { return menu % kMenuCount + 1; }
int PreviousMenu(int menu) { return menu == 1 ? kMenuCount : menu - 1; }

}  // namespace

Next ShowMainScreen(Program& p) {
  SetMenuCursor(p, {.menu = kMainMenu, .item = 1});
  return Next::RedrawMainScreen;
}

Next RedrawMainScreen(Program& p) {
  ApplyTexture(p);
  ResetTextLines(p);
  DrawBackground(p);
  DrawStatusLine(p);
  DrawTitleBox(p);
  return Next::ShowMenu;
}

void DrawMenuBar(Program& p) {
  bool mono = MonochromeMode(p);
  for (int i = 1; i <= kMenuCount; ++i) {
    bool current = i == p.CurrentMenu;
    Attr attr = mono ? (current ? role::kMonoMenuBarCurrent : role::kMonoMenuBar)
                     : (current ? role::kMenuBarCurrent : role::kMenuBar);
    PrintAt(p, 4, LayoutOf(i).barColumn, attr, " " + p.MenuTitles[i] + " ");
  }
}

void DrawMenuFrame(Program& p) {
  const Rect frame{8, 5, p.ItemCount, 32};
  DrawBox(p, frame, BoxStyle::Double, role::kMenuFrame);
  const std::string& title = p.MenuTitles[p.CurrentMenu];
  int column = static_cast<int>(RoundHalfEven(19 - static_cast<double>(title.size()) / 2.0));
  PrintAt(p, 8, column, role::kMenuTitle, " " + title + " MENU ");
  DrawBoxShadow(p, frame);
}

void DrawMenuItems(Program& p) {
  if (p.SelectedItem > 0 && p.PendingMove == 0) return;
  p.SelectedItem += p.PendingMove;
  p.PendingMove = 0;
  if (p.SelectedItem < 1) p.SelectedItem = p.ItemCount;
  while (p.SelectedItem > p.ItemCount) p.SelectedItem -= p.ItemCount;
  for (int k = 1; k <= p.ItemCount; ++k) {
    const std::string& t = p.MenuItems[p.MenuOffset + k];
    int row = 8 + k;
    PrintAt(p, row, 6, role::kItemLetter, " " + t.substr(0, 1));
    PrintAt(p, row, 8, role::kItemCode, Mid(t, 2, 4));
    PrintAt(p, row, 12, role::kItemText, t.size() >= 26 ? t.substr(t.size() - 26) : t);
    if (k == p.SelectedItem) PrintAt(p, row, 6, role::kBar, " " + t);
  }
  SayRowAgain(p, 8 + p.SelectedItem);
}

void SelectByLetter(Program& p, char letter) {
  int position = p.SelectedItem;
  for (int i = 1; i <= p.ItemCount; ++i) {
    p.PendingMove = i;
    if (++position > p.ItemCount) position = 1;
    const std::string& t = p.MenuItems[p.MenuOffset + position];
    if (!t.empty() && t[0] == letter) return;
  }
}

namespace {

// The menu loop's stages: draw the bar and frame, draw the items, wait for
// a key, handle it.
enum class MenuStage { Draw, Items, Wait, Handle, Dispatch };

void DrawCurrentMenu(Program& p) {
  p.PendingKey.clear();
  p.LastKey.clear();
  p.EditMode.clear();
  if (p.MenuStep != 0) {
    p.CurrentMenu += p.MenuStep;
    if (p.CurrentMenu <= 0) p.CurrentMenu = kMenuCount;
    if (p.CurrentMenu > kMenuCount) p.CurrentMenu = 1;
  }
  DrawMenuBar(p);
  p.ItemCount = LayoutOf(p.CurrentMenu).items;
  p.MenuOffset = LayoutOf(p.CurrentMenu).offset;
  if (p.MenuStep != 0) {
    ClearMenuPane(p);
    DrawMenuFrame(p);
  }
}

// Draws the items; the key that closed the help window is handled at once.
MenuStage ShowItems(Program& p, std::string& k) {
  p.MenuStep = 0;
  DrawMenuItems(p);
  if (p.PendingKey.empty()) return MenuStage::Wait;
  k = p.PendingKey;
  p.PendingKey.clear();
  return MenuStage::Handle;
}

// Esc and then 1 within a second count as F1, for terminals that keep F1
// for themselves (Alt-1 sends the same); 18 ticks of 1/18.2 second.
constexpr int kEscOneTicks = 18;

// After Esc: F1 when 1 follows in time, else the key that followed (a
// further Esc starts the second again), else Esc itself.
std::string AfterEsc(Program& p) {
  int waited = 0;
  for (;;) {
    std::string next = p.svc.keyboard.Poll();
    if (next == "1") return key::F1();
    if (next == key::kEsc) {
      waited = 0;
    } else if (!next.empty()) {
      return next;
    } else if (waited == kEscOneTicks) {
      return key::kEsc;
    } else {
      p.svc.clock.Ticks(1);
      ++waited;
    }
  }
}

// A click on a menu title opens that menu as Tab would; a click on an item
// puts the bar there, and on the item the bar is on runs it as Enter
// would. Other places and the wheel are passed over.
MenuStage TakeClick(Program& p, const MouseEvent& m, std::string& k) {
  if (m.action != MouseEvent::Action::Click) return MenuStage::Wait;
  if (m.row == 4) {
    for (int i = 1; i <= kMenuCount; ++i) {
      int from = LayoutOf(i).barColumn;
      int to = from + static_cast<int>(p.MenuTitles[i].size()) + 1;
      if (m.col < from || m.col > to || i == p.CurrentMenu) continue;
      p.MenuWaiting.clear();
      SetMenuCursor(p, {.menu = i, .item = 1});
      return MenuStage::Draw;
    }
    return MenuStage::Wait;
  }
  const int item = m.row - 8;
  if (item < 1 || item > p.ItemCount || m.col < 6 || m.col > 37) return MenuStage::Wait;
  if (item == p.SelectedItem) {
    k = key::kEnter;
    return MenuStage::Handle;
  }
  p.MenuWaiting.clear();
  p.PendingMove = item - p.SelectedItem;
  return MenuStage::Items;
}

// Waits for a key (`?` and Esc 1 stand for F1) or a click.
MenuStage WaitMenuInput(Program& p, std::string& k) {
  p.MenuWaiting = kYes;
  DrawStatusLine(p);
  const int row = 8 + p.SelectedItem;
  Input in = WaitInputAt(p, row, 7);
  // The cursor stays on the highlighted item through Esc's second too.
  if (!in.mouse && in.key == key::kEsc) in.key = WithCursorAt(p, row, 7, [&p] { return AfterEsc(p); });
  if (in.mouse) return TakeClick(p, *in.mouse, k);
  const std::string typed = in.key == "?" ? key::F1() : in.key;
  // The key that closes help is handled next, as if typed at the menu.
  k = key::Scan(typed) == key::kF1 ? ShowHelp(p) : typed;
  return MenuStage::Handle;
}

MenuStage HandleMenuKey(Program& p, const std::string& k) {
  p.MenuWaiting.clear();
  switch (MenuActionOf(k)) {
    case MenuAction::BarDown: p.PendingMove = 1; return MenuStage::Draw;
    case MenuAction::BarUp: p.PendingMove = -1; return MenuStage::Draw;
    case MenuAction::NextMenu:
      SetMenuCursor(p, {.menu = NextMenu(p.CurrentMenu), .item = 1});
      return MenuStage::Draw;
    case MenuAction::PreviousMenu:
      SetMenuCursor(p, {.menu = PreviousMenu(p.CurrentMenu), .item = 1});
      return MenuStage::Draw;
    case MenuAction::Letter: SelectByLetter(p, MenuLetter(k)); return MenuStage::Items;
    case MenuAction::Run:
      p.TopicCode = p.MenuItems[p.MenuOffset + p.SelectedItem].substr(0, 4);
      return MenuStage::Dispatch;
    case MenuAction::Ignore: break;
  }
  return MenuStage::Wait;
}

// What Ctrl-G says at a menu.
Whereabouts MenuWhereabouts(const Program& p) {
  std::string item = p.MenuItems[p.MenuOffset + p.SelectedItem];
  item.erase(item.find_last_not_of(' ') + 1);
  return {p.MenuTitles[p.CurrentMenu] + " menu, item " + std::to_string(p.SelectedItem) + " of " +
              std::to_string(p.ItemCount) + ": " + item,
          "", "Up Down or the item's letter move, Left Right other menus, Enter runs it, F1 or question mark help"};
}

}  // namespace

Next ShowMenu(Program& p) {
  ScreenContext menu(p, [&p] { return MenuWhereabouts(p); });
  MenuStage stage = MenuStage::Draw;
  std::string k;
  for (;;) {
    switch (stage) {
      case MenuStage::Draw:
        k.clear();
        DrawCurrentMenu(p);
        stage = MenuStage::Items;
        break;
      case MenuStage::Items: stage = ShowItems(p, k); break;
      case MenuStage::Wait: stage = WaitMenuInput(p, k); break;
      case MenuStage::Handle: stage = HandleMenuKey(p, k); break;
      case MenuStage::Dispatch: return Next::DispatchCommand;
    }
  }
}

}  // namespace tw
