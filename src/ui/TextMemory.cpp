/*
 * Works out the free text memory by charging every string in the program state against the store's
 * capacity, recounted on each call.
 */
#include "ui/Program.h"

namespace tw {

namespace {
// An empty string costs nothing; a 71-character line costs 71 plus the overhead.
long Cost(const std::string& s) {
  return s.empty() ? 0 : static_cast<long>(s.size()) + TextStore::kOverheadPerString;
}
// For a std::string element the non-template overload wins, so the inner call does not recurse.
template <typename Array>
long Cost(const Array& array) {
  long used = 0;
  for (const std::string& s : array) used += Cost(s);
  return used;
}
}  // namespace

long FreeTextMemory(const Program& p) {
  long used = Cost(p.TextLines) + Cost(p.MenuItems) + Cost(p.MenuTitles) + Cost(p.WorkList);
  const FirmProfile& f = p.Firm;
  // Listed by hand: a string added to ProgramState or FirmProfile goes uncounted until it is added
  // here.
  for (const std::string* s :
       {&f.FirmName, &f.Started, &f.Employees, &f.SoleOwner, &f.Entity, &f.CloselyHeld,
        &f.GrossClass, &f.Franchise, &f.Exporter, &f.Inventory, &f.PensionPlan, &f.BusinessType,
        &f.ProfileComplete, &p.ViewMode, &p.EditMode, &p.PendingRefs, &p.TopicCode, &p.PendingKey,
        &p.MenuWaiting, &p.LastKey, &p.HelpMode, &p.StateName, &p.StateCode, &p.BookTitle,
        &p.StateField, &p.ColourDisplay, &p.DriveLetters, &p.ProgramDrive, &p.TextDrive,
        &p.LastStartDate, &p.ScreenTexture, &p.UpperHalfLine, &p.TenBlanks, &p.BannerCredit,
        &p.UndoText, &p.UndoKind})
    used += Cost(*s);
  return p.svc.store.capacity - used;
}

}  // namespace tw
