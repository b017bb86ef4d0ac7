// The program's waits for a key, each with the screen-reader mode's steps
// before it and Ctrl-G answered within it.
#include "ui/Access.h"
#include "ui/Program.h"

namespace tw {

std::string WaitKey(Program& p) {
  BeforeWait(p);
  return AnswerWhereAmI(p, [&p] { return p.svc.keyboard.Wait(); });
}

std::string WaitKeyAt(Program& p, int row, int col) {
  return WithCursorAt(p, row, col, [&p] {
    BeforeWait(p);
    return AnswerWhereAmI(p, [&p] { return p.svc.keyboard.Wait(); });
  });
}

Input WaitInputAt(Program& p, int row, int col) {
  return WithCursorAt(p, row, col, [&p] {
    BeforeWait(p);
    return AnswerWhereAmI(p, [&p] { return p.svc.keyboard.WaitInput(); });
  });
}

std::string WaitFieldKey(Program& p) { return p.svc.keyboard.Wait(); }

std::string WaitFieldKeyAt(Program& p, int row, int col) {
  return WithCursorAt(p, row, col, [&p] {
    BeforeWait(p);
    return p.svc.keyboard.Wait();
  });
}

}  // namespace tw
