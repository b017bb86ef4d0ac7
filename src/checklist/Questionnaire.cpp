// The DATA command: the questions about the firm, asked one at a time in
// the dialog window (the business category in the text viewing window),
// then saved and followed by the startup checklist.
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "checklist/BusinessCategories.h"
#include "checklist/Checklist.h"
#include "checklist/FirmProfileFile.h"
#include "checklist/StateConfirmation.h"
#include "index/Index.h"
#include "platform/Basic.h"
#include "topics/Topics.h"
#include "ui/Access.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {

const std::string kEscape = "\x1b";

// The questions in the order they are asked; some only for some answers.
enum class Ask {
  Name, Started, Employees, SoleOwner, Entity, LimitedOrS, CloselyHeld, Gross,
  Franchise, Exports, Inventory, Pension, Category, Description, InventoryAgain,
};
constexpr Ask kAsked[] = {Ask::Name,      Ask::Started,   Ask::Employees, Ask::SoleOwner, Ask::Entity,
                          Ask::LimitedOrS, Ask::CloselyHeld, Ask::Gross,   Ask::Franchise, Ask::Exports,
                          Ask::Inventory, Ask::Pension,   Ask::Category,  Ask::Description};

// Whether the question is put, by the answers given so far (or stored).
bool IsAsked(Ask q, const FirmProfile& f) {
  switch (q) {
    case Ask::LimitedOrS: return f.Entity != "Sole Proprietorship";
    case Ask::CloselyHeld: return f.Entity == "Corporation" && !IsYes(f.SoleOwner);
    case Ask::Franchise: return !IsYes(f.Started);
    case Ask::Description: return f.BusinessCategory == 23 || f.BusinessCategory == 24;
    default: return true;
  }
}

// "question 3 of 11": where the question stands among those put.
std::string QuestionPosition(Ask current, const FirmProfile& f) {
  if (current == Ask::InventoryAgain) return "a question to check the inventory answer";
  int n = 0;
  int of = 0;
  for (Ask q : kAsked) {
    if (!IsAsked(q, f) && q != current) continue;
    ++of;
    if (q == current) n = of;
  }
  return "question " + std::to_string(n) + " of " + std::to_string(of);
}

class Questionnaire {
 public:
  Questionnaire(Program& p, std::vector<std::string> categories)
      : p_(p), firm_(p.Firm), categories_(std::move(categories)) {}

  Handover Run();

 private:
  Whereabouts Here() const {
    return {"Questions about your firm", QuestionPosition(asking_, firm_), "type the answer, then Enter; Esc stops"};
  }
  // The answer typed at (row, col); after a refused one, with the reason.
  std::string ReadField(int row, int col, int length = 0, const std::string& refused = "") {
    return EnterField(p_, {.row = row, .col = col, .length = length, .reason = ReasonForScreenReader(p_, refused)});
  }
  void Say(int row, int col, const std::string& text) { PrintAt(p_, row, col, role::kWindow, text); }

  // "Y" or "N" by the first character typed; nothing on Esc.
  std::optional<std::string> YesNo(int row, int col);
  std::optional<std::string> AskYesNo() {
    Say(15, 55, "[Yes or No]");
    return YesNo(17, 59);
  }
  bool AskInto(std::string& answer);

  // A question on the blank dialog window, one line of text a row.
  void Question(int row, int col, std::initializer_list<const char*> lines);

  // The steps; false when the user left with Esc.
  bool AskName();
  bool AskStatusAndEntity();  // started, employees, owners, entity, revenues
  bool AskOperations();       // franchise, exports, inventory, pension plan
  bool AskEmployees();
  bool AskEntity();
  bool AskLimitedOrS();
  bool AskCloselyHeld();
  bool AskGrossRevenue();
  void AskCategory();     // cannot be left
  void AskDescription();  // nor this
  bool CrossCheckInventory();
  void AbortDataEntry();
  Handover Aborted() {
    AbortDataEntry();
    return kCarryOn;
  }

  Program& p_;
  FirmProfile& firm_;
  std::vector<std::string> categories_;
  Ask asking_ = Ask::Name;
};

std::optional<std::string> Questionnaire::YesNo(int row, int col) {
  for (std::string refused;; refused = "Answer Y or N") {
    std::string text = ReadField(row, col, 0, refused);
    if (text == kEscape) return std::nullopt;
    if (!text.empty() && (text[0] == 'Y' || text[0] == 'N')) return std::string(1, text[0]);
    Tone(p_, 450, 2);
  }
}

bool Questionnaire::AskInto(std::string& answer) {
  std::optional<std::string> yes = AskYesNo();
  if (!yes) return false;
  answer = *yes;
  return true;
}

bool Questionnaire::AskName() {
  asking_ = Ask::Name;
  BlankDialogInterior(p_);
  Say(11, 46, "Enter below the name of your");
  Say(12, 46, "existing or proposed business");
  Say(14, 48, "(Maximum of 28 characters)");
  std::string name = ReadField(17, 47, 28);
  if (name == kEscape) return false;
  // Never shorter than the @NAME marker it replaces in topic texts.
  if (name.size() < 5) name += "     ";
  firm_.FirmName = name;
  return true;
}

bool Questionnaire::AskEmployees() {
  asking_ = Ask::Employees;
  BlankDialogInterior(p_);
  Say(9, 46, "How many employees will your");
  Say(10, 46, "business employ at any one");
  Say(11, 46, "time during the coming year?");
  Say(13, 46, "(Counting yourself if you are");
  Say(14, 46, "employed by your corporation)");
  Say(18, 46, "(The MAXIMUM # of employees)");
  for (std::string refused;;) {
    // A reason stands above the field until the next key.
    std::string text = EnterField(p_, {.row = 17, .col = 59, .length = 4, .reason = refused, .reasonRow = 16, .reasonCol = 46});
    if (text == kEscape) return false;
    // An answer with no digit in it ("four") is no number at all: asked
    // again, with the reason.
    refused = text.find_first_of("0123456789") == std::string::npos ? "Type the number in digits" : "";
    if (!refused.empty()) continue;
    double count = LeadingValue(text);
    // Negative counts, and counts beyond the program's number range
    // ("9E99"), are asked again without a word.
    if (!(count >= 0) || count > FLT_MAX) continue;
    if (count < 32700) count = std::floor(count);
    firm_.Employees = NumberText(count);
    return true;
  }
}

bool Questionnaire::AskEntity() {
  asking_ = Ask::Entity;
  BlankDialogInterior(p_);
  Say(9, 48, "The legal entity your firm");
  Say(10, 48, "has adopted (or will adopt)");
  Say(11, 48, "is the following:");
  std::string offered = firm_.SoleOwner == kYes ? "Sole Proprietorship" : "Partnership";
  Say(13, 51, "1 - " + offered);
  Say(14, 51, "2 - Corporation");
  for (std::string refused;; refused = "Type 1 or 2") {
    std::string text = ReadField(17, 59, 5, refused);
    if (text == kEscape) return false;
    if (text == "1" || text == "2") {
      firm_.Entity = text == "1" ? offered : "Corporation";
      firm_.CloselyHeld = "N";
      return true;
    }
    Tone(p_, 500, 2);
  }
}

bool Questionnaire::AskLimitedOrS() {
  if (firm_.Entity == "Sole Proprietorship") return true;
  asking_ = Ask::LimitedOrS;
  BlankDialogInterior(p_);
  bool corporation = firm_.Entity == "Corporation";
  Say(11, 49, "Is the " + firm_.Entity + " a" + (corporation ? "n" : ""));
  Say(12, 49, (corporation ? "S " : "Limited ") + firm_.Entity + "?");
  std::optional<std::string> yes = AskYesNo();
  if (!yes) return false;
  if (*yes == kYes) firm_.Entity = corporation ? "S Corporation" : "Limited Partnership";
  return true;
}

bool Questionnaire::AskCloselyHeld() {
  if (firm_.Entity != "Corporation") return true;
  // A corporation with one owner is closely held by definition.
  if (firm_.SoleOwner == kYes) {
    firm_.CloselyHeld = kYes;
    return true;
  }
  asking_ = Ask::CloselyHeld;
  BlankDialogInterior(p_);
  Say(9, 46, "Do 5 or fewer people (includ-");
  Say(10, 46, "ing their `tax relatives')");
  Say(11, 46, "control OVER 50% of the stock");
  Say(12, 46, "of the corporation?");
  return AskInto(firm_.CloselyHeld);
}

bool Questionnaire::AskGrossRevenue() {
  asking_ = Ask::Gross;
  BlankDialogInterior(p_);
  Say(9, 46, "Select whichever describes");
  Say(10, 46, "your company's average annual");
  Say(11, 46, "GROSS revenues for the last");
  Say(12, 46, "3 years:");
  Say(13, 50, "A - Over $10 mil. a year");
  Say(14, 50, "B - $5 to $10 million");
  Say(15, 50, "C - $5 million or less");
  DrawDoubleBox(p_, 11, 7, 4, role::kNoteBox);
  PrintAt(p_, 12, 9, "ENTER `C' IF YOU'RE STARTING A");
  PrintAt(p_, 13, 9, "NEW BUSINESS, OR ARE BUYING AN");
  PrintAt(p_, 14, 9, "EXISTING BUSINESS --UNLESS YOU");
  PrintAt(p_, 15, 9, "ARE BUYING THE STOCK OF A CORP");
  Color(p_, role::kWindow);
  std::string text;
  for (std::string refused;; refused = "Type A, B or C") {
    text = ReadField(17, 59, 5, refused);
    if (text == "A" || text == "B" || text == "C" || text == kEscape) break;
    Tone(p_, 475, 3);
  }
  if (text != kEscape) {
    firm_.GrossClass = text == "A" ? "Over $10 Mil." : text == "B" ? "Over  $5 Mil." : "Under $5 Mil.";
    BlankDialogInterior(p_);
  }
  // The box stands in the menu pane.
  p_.ItemCount = -1;
  ClearMenuPane(p_);
  return text != kEscape;
}

void Questionnaire::AskCategory() {
  asking_ = Ask::Category;
  DrawTextWindow(p_);
  Color(p_, role::kWindow);
  for (int n = 1; n <= checklist::kCategories; ++n) {
    std::string entry = " " + std::to_string(n) + " " + (n < 10 ? " " : "") + categories_[n - 1];
    if (n <= 12)
      Say(8 + n, 6, entry);
    else
      Say(n - 4, 43, entry);
  }
  Say(21, 8, "SELECT THE CATEGORY ABOVE THAT BEST DESCRIBES YOUR BUSINESS:");
  for (std::string refused;; refused = "1-24?") {
    double value = std::floor(LeadingValue(ReadField(21, 70, 2, refused)));
    if (value >= 1 && value <= checklist::kCategories) {
      firm_.BusinessCategory = static_cast<int>(value);
      firm_.BusinessType = categories_[firm_.BusinessCategory - 1];
      return;
    }
    Tone(p_, 500, 4);
  }
}

// The two "other" categories take the user's own words, at least four.
void Questionnaire::AskDescription() {
  if (firm_.BusinessCategory != 23 && firm_.BusinessCategory != 24) return;
  asking_ = Ask::Description;
  for (std::string refused;; refused = "Four letters or more") {
    Say(21, 5, "DESCRIBE (IN 26 CHARS) THE TYPE OF BUSINESS  ");
    std::string text = ReadField(21, 50, 26, refused);
    if (text.size() >= 4) {
      firm_.BusinessType = text;
      return;
    }
    Tone(p_, 450, 2);
  }
}

// Asks again about inventory when the answer is unusual for the category.
bool Questionnaire::CrossCheckInventory() {
  DrawTextWindow(p_);
  int c = firm_.BusinessCategory;
  bool holdsInventory = firm_.Inventory == kYes;
  bool usual = (c <= 7 && holdsInventory) || c == 24 || (c >= 8 && c <= 23 && !holdsInventory);
  if (usual) return true;
  asking_ = Ask::InventoryAgain;
  Tone(p_, 550, 5);
  Say(9, 15, "Firms in the " + firm_.BusinessType + " category");
  Say(10, 15, std::string("usually DO ") + (c >= 8 && c <= 23 ? "NOT " : "") + "have inventories.  Please verify:");
  Say(12, 20, "DOES YOUR BUSINESS GENERATE SIGNIFICANT");
  Say(13, 20, "SALES FROM GOODS HELD IN INVENTORY?");
  Say(15, 35, "[Yes or No]");
  std::optional<std::string> yes = YesNo(17, 39);
  if (!yes) return false;
  firm_.Inventory = *yes;
  return true;
}

// Every answer given so far is replaced by the stored profile.
void Questionnaire::AbortDataEntry() {
  PrintAt(p_, 18, 46, role::kAlert, " ...ABORTING DATA ENTRY....  ");
  Pause(p_, 3);
  LoadFirmProfile(p_);
  ClearDialog(p_);
}

void Questionnaire::Question(int row, int col, std::initializer_list<const char*> lines) {
  BlankDialogInterior(p_);
  for (const char* line : lines) Say(row++, col, line);
}

bool Questionnaire::AskStatusAndEntity() {
  asking_ = Ask::Started;
  Question(12, 46, {"Have you already started (or", "acquired) this business?"});
  if (!AskInto(firm_.Started) || !AskEmployees()) return false;
  asking_ = Ask::SoleOwner;
  BlankDialogInterior(p_);
  Say(10, 46, "Are you the sole owner of");
  Say(11, 46, firm_.FirmName + "?");
  if (!AskInto(firm_.SoleOwner)) return false;
  return AskEntity() && AskLimitedOrS() && AskCloselyHeld() && AskGrossRevenue();
}

bool Questionnaire::AskOperations() {
  if (firm_.Started == kYes) {
    firm_.Franchise.clear();
  } else {
    asking_ = Ask::Franchise;
    Question(10, 46, {"Is the business you plan to", "start going to be a franchise", "operation?"});
    if (!AskInto(firm_.Franchise)) return false;
  }
  asking_ = Ask::Exports;
  Question(11, 46, {"Does (or will) this business", "have significant export sales", "to FOREIGN customers/clients?"});
  if (!AskInto(firm_.Exporter)) return false;
  asking_ = Ask::Inventory;
  Question(10, 46,
           {"Does the type of business you", "engage in generate a material", "portion  of its sales from an",
            "INVENTORY of merchandise?"});
  if (!AskInto(firm_.Inventory)) return false;
  asking_ = Ask::Pension;
  if (firm_.Entity.find("Corp") != std::string::npos)
    Question(10, 46, {"Will your business maintain a", "pension or profit-sharing", "plan?"});
  else
    Question(10, 46, {"Will your business maintain a", "Keogh retirement plan?"});
  return AskInto(firm_.PensionPlan);
}

Handover Questionnaire::Run() {
  ScreenContext asking(p_, [this] { return Here(); });
  if (!AskName()) return kCarryOn;  // nothing has changed yet
  if (!AskStatusAndEntity() || !AskOperations()) return Aborted();
  AskCategory();
  AskDescription();
  if (!CrossCheckInventory()) {
    AbortDataEntry();
    return LeaveViewer(p_);
  }
  Say(17, 25, "...SAVING FIRM DATA ON DISK...");
  firm_.ProfileComplete = kYes;
  SaveFirmProfile(p_);
  return GenerateChecklist(p_);
}

// Without a complete category list the questionnaire cannot be finished,
// so it is not begun.
Handover ReportMissingCategories(Program& p) {
  Tone(p, 500, 4);
  PrintAt(p, 10, 46, role::kWindow, "CANNOT EXECUTE COMMAND:");
  PrintAt(p, 12, 46, "The list of business");
  PrintAt(p, 13, 46, "categories (BUSTYPE.QDX) is");
  PrintAt(p, 14, 46, "missing or incomplete.");
  PrintAt(p, 17, 47, "(PRESS ANY KEY TO EXIT)");
  WaitKey(p);
  return kCarryOn;
}

}  // namespace

Handover RunFirmQuestionnaire(Program& p) {
  p.ItemCount = -1;
  ClearMenuPane(p);
  BlankDialogInterior(p);
  if (p.TopicCode != "DATA") return checklist::RunStateConfirmation(p);
  std::vector<std::string> categories = checklist::ReadBusinessCategories(p);
  if (categories.empty()) return ReportMissingCategories(p);
  return Questionnaire(p, std::move(categories)).Run();
}

}  // namespace tw
