// A plain ncurses menu, for the benchmark to set beside the program: a
// title bar, and under one of its two titles a boxed list of nine items in
// colour with a highlighted bar. Up and Down move the bar (the two items
// are redrawn), Right and Left switch lists (the old box goes, the other
// is drawn), q quits. It blocks in getch with no timeout, as such a menu
// does, so it is what "as cheap as a plain curses menu" means.
#include <curses.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

constexpr int kItems = 9, kWidth = 31;

struct List {
  const char* title;
  int col;  // where the title and the box stand
  const char* items[kItems];
};

const List kLists[2] = {
    {"Accounts",
     2,
     {"Open the ledger", "Post the day's receipts", "Print a trial balance", "Close the month",
      "Reconcile the bank statement", "Age the receivables", "Write the checks", "List the vendors",
      "Back up the books"}},
    {"Payroll",
     40,
     {"Enter the hours", "Compute the gross pay", "Withhold the taxes", "Print the pay stubs",
      "File the quarterly return", "Year-end wage statements", "Add an employee", "Change a pay rate",
      "Remove an employee"}},
};

enum Pair : short { kScreen = 1, kBar, kTitle, kBox, kSelected };

std::string Padded(const char* text) {
  std::string s = std::string(" ") + text;
  s.resize(kWidth, ' ');
  return s;
}

class Menu {
 public:
  Menu() {
    for (int i = 0; i < 2; ++i) {
      boxes_[i] = newwin(kItems + 2, kWidth + 2, 2, kLists[i].col);
      wbkgd(boxes_[i], COLOR_PAIR(kBox));
    }
  }
  ~Menu() {
    for (WINDOW* w : boxes_) delwin(w);
  }
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  void DrawAll() {
    bkgd(COLOR_PAIR(kScreen));
    erase();
    attron(COLOR_PAIR(kBar));
    mvhline(0, 0, ' ', COLS);
    mvaddstr(LINES - 1, 0, " Up/Down: choose   Left/Right: other list   q: quit");
    for (int i = getcurx(stdscr); i < COLS; ++i) addch(' ');
    attroff(COLOR_PAIR(kBar));
    wnoutrefresh(stdscr);
    DrawList();
  }

  // The list's title lit, its box and items drawn, the cursor on the bar.
  void DrawList() {
    for (int i = 0; i < 2; ++i) {
      attron(COLOR_PAIR(i == list_ ? kTitle : kBar));
      mvprintw(0, kLists[i].col, " %s ", kLists[i].title);
      attroff(COLOR_PAIR(i == list_ ? kTitle : kBar));
    }
    wnoutrefresh(stdscr);
    WINDOW* w = boxes_[list_];
    werase(w);
    box(w, 0, 0);
    for (int i = 0; i < kItems; ++i) DrawItem(i);
    Update();
  }

  void Move(int by) {
    int old = item_;
    item_ = (item_ + by + kItems) % kItems;
    DrawItem(old);
    DrawItem(item_);
    Update();
  }

  void Switch() {
    touchwin(stdscr);  // the background comes back where the old box stood
    list_ = 1 - list_;
    item_ = 0;
    DrawList();
  }

 private:
  void DrawItem(int i) {
    WINDOW* w = boxes_[list_];
    short pair = i == item_ ? kSelected : kBox;
    wattron(w, COLOR_PAIR(pair));
    mvwaddstr(w, 1 + i, 1, Padded(kLists[list_].items[i]).c_str());
    wattroff(w, COLOR_PAIR(pair));
  }

  void Update() {
    WINDOW* w = boxes_[list_];
    wmove(w, 1 + item_, 1);
    wnoutrefresh(w);
    doupdate();
  }

  WINDOW* boxes_[2] = {nullptr, nullptr};
  int list_ = 0, item_ = 0;
};

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  if (!initscr()) {
    std::fprintf(stderr, "plainmenu: cannot use the terminal\n");
    return 1;
  }
  raw();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  if (has_colors()) {
    start_color();
    init_pair(kScreen, COLOR_WHITE, COLOR_BLUE);
    init_pair(kBar, COLOR_BLACK, COLOR_CYAN);
    init_pair(kTitle, COLOR_WHITE, COLOR_RED);
    init_pair(kBox, COLOR_BLACK, COLOR_WHITE);
    init_pair(kSelected, COLOR_WHITE, COLOR_RED);
  }
  {
    Menu menu;
    menu.DrawAll();
    for (int key; (key = getch()) != 'q';) {
      if (key == KEY_DOWN) menu.Move(1);
      else if (key == KEY_UP) menu.Move(-1);
      else if (key == KEY_RIGHT || key == KEY_LEFT) menu.Switch();
      else if (key == KEY_RESIZE) menu.DrawAll();
    }
  }
  endwin();
  return 0;
}
