#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/Basic.h"
#include "support/Harness.h"
#include "checklist/Checklist.h"
#include "tools/content/ContentChecker.h"

namespace tw::content {
namespace {

namespace fs = std::filesystem;
using test::Lines;

const char* const kStates[51] = {
    "AL ALABAMA",        "AK ALASKA",       "AZ ARIZONA",        "AR ARKANSAS",      "CA CALIFORNIA",
    "CO COLORADO",       "CT CONNECTICUT",  "DE DELAWARE",       "DC DISTRICT OF COLUMBIA",
    "FL FLORIDA",        "GA GEORGIA",      "HI HAWAII",         "ID IDAHO",         "IL ILLINOIS",
    "IN INDIANA",        "IA IOWA",         "KS KANSAS",         "KY KENTUCKY",      "LA LOUISIANA",
    "ME MAINE",          "MD MARYLAND",     "MA MASSACHUSETTS",  "MI MICHIGAN",      "MN MINNESOTA",
    "MS MISSISSIPPI",    "MO MISSOURI",     "MT MONTANA",        "NB NEBRASKA",      "NV NEVADA",
    "NH NEW HAMPSHIRE",  "NJ NEW JERSEY",   "NM NEW MEXICO",     "NY NEW YORK",      "NC NORTH CAROLINA",
    "ND NORTH DAKOTA",   "OH OHIO",         "OK OKLAHOMA",       "OR OREGON",        "PA PENNSYLVANIA",
    "RI RHODE ISLAND",   "SC SOUTH CAROLINA", "SD SOUTH DAKOTA", "TN TENNESSEE",     "TX TEXAS",
    "UT UTAH",           "VT VERMONT",      "VA VIRGINIA",       "WA WASHINGTON",    "WV WEST VIRGINIA",
    "WS WISCONSIN",      "WY WYOMING"};

// The text filled with `fill` or cut to exactly n characters.
std::string Filled(const std::string& text, std::size_t n, char fill) {
  std::string out = text.substr(0, n);
  out.resize(n, fill);
  return out;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

std::string StateList(int neAt = 0) {
  std::vector<std::string> lines(kStates, kStates + 51);
  if (neAt) lines[static_cast<std::size_t>(neAt - 1)] = "NE NEBRASKA";
  return Join(lines);
}

// Help entries for items first..last; `shortItem` gets nine lines only.
std::string Help(int first, int last, int shortItem = 0) {
  std::vector<std::string> lines;
  for (int item = first; item <= last; ++item) {
    lines.push_back("@H" + std::to_string(item));
    for (int k = 1; k <= 9; ++k) lines.push_back("Help text " + std::to_string(k));
    if (item != shortItem) lines.push_back("");
  }
  return Join(lines);
}

std::string SelfTest(const std::string& lastLineOfPage3 = "") {
  std::vector<std::string> lines;
  for (int page = 1; page <= 12; ++page) {
    std::vector<std::string> p(13, "");
    p[0] = "PAGE " + std::to_string(page);
    if (page >= 2 && page <= 11) {
      p[2] = "\"   A.  Yes.\"";
      p[4] = "\"   B.  Sometimes.\"";
      p[6] = "\"   C.  No.\"";
    }
    if (page == 3 && !lastLineOfPage3.empty()) p[12] = lastLineOfPage3;
    lines.insert(lines.end(), p.begin(), p.end());
  }
  return Join(lines);
}

std::string Title(std::size_t width = 40) {
  std::vector<std::string> rows;
  for (int row = 1; row <= 24; ++row)
    rows.push_back(row >= 17 && row <= 21 ? "" : Filled("TITLE ROW " + std::to_string(row), width, '='));
  return Join(rows);
}

// A line of F117 with a cross-reference, its list at column 72.
std::string CrossReference(std::size_t listColumn = 72, const std::string& list = "\\110") {
  return "\"" + Fit("     " + Chr(228) + "A LEGAL FORM" + Chr(232) + "  its topic", listColumn - 1) + list + "\"";
}

// A small data directory in which every rule holds; a case replaces one file.
class DataDir {
 public:
  DataDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (tmp && *tmp ? fs::path(tmp) : fs::path("/tmp")) / "tradewise-content-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory from " + pattern);
    dir_ = pattern;
    std::vector<std::string> ratings, types;
    for (int k = 1; k <= 8; ++k) ratings.push_back("Rating " + std::to_string(k));
    for (int k = 1; k <= 24; ++k) types.push_back("Category " + std::to_string(k) + "\\");
    Write("STATENAM.QDX", StateList());
    Write("HELP1.QDX", Help(1, 14));
    Write("HELP2.QDX", Help(15, 29));
    Write("HELP3.QDX", Help(30, 45));
    Write("BUSTYPE.QDX", Join(types));
    Write("RATINGS.QDX", Join(ratings));
    Write("SELFTEST.QDX", SelfTest());
    Write("KVOTITLE.QDX", Title());
    Write("CFIG.QDX", Lines({"\"Y\",\"CALIFORNIA\",\"CA\",\"CC\",\"\",\"Y\",0"}));
    Write("F110.QDX", Lines({"@010 CH02", "THE SOLE PROPRIETORSHIP", "@CODE: CA", "California only.", "@CODE:OF",
                             "Text for every state in @STATE."}));
    Write("F117.QDX", Lines({"@010 CH02", "SUMMARY COMPARISON", CrossReference(), CrossReference(72, "\\115")}));
    Write("F214.QDX", Lines({"1. What do you sell?", ">", ">", "--END OF WORKSHEET--"}));
  }
  ~DataDir() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::vector<Finding> Check() const { return CheckContent(dir_); }

 private:
  fs::path dir_;
};

// The findings one a line; the missing topics of a fixture only when asked.
std::string Listing(const std::vector<Finding>& findings, bool missing = true) {
  std::string out;
  for (const Finding& f : findings)
    if (missing || f.severity != Severity::MissingTopic) out += "  " + FormatFinding(f) + "\n";
  return out;
}

const Finding* Find(const std::vector<Finding>& findings, const std::string& file, int line, Severity severity,
                    const std::string& words) {
  for (const Finding& f : findings)
    if (f.file == file && f.line == line && f.severity == severity && f.message.find(words) != std::string::npos)
      return &f;
  return nullptr;
}

std::vector<Finding> Errors(const std::vector<Finding>& findings) {
  std::vector<Finding> errors;
  for (const Finding& f : findings)
    if (f.severity == Severity::Error) errors.push_back(f);
  return errors;
}

TEST(ContentChecker, DeliveredDataHasNoErrors) {
  std::vector<Finding> findings = CheckContent(test::DeliveredData());
  std::cout << "Content checker over the delivered data:\n" << Listing(findings);
  EXPECT_TRUE(Errors(findings).empty()) << Listing(Errors(findings));
  // Every topic any menu, index entry, checklist line, cross-reference or
  // worksheet names is delivered.
  for (const Finding& f : findings) EXPECT_NE(f.severity, Severity::MissingTopic) << FormatFinding(f);
}

TEST(ContentChecker, CleanFixtureHasNoErrorsAndResolvesEveryReferenceSource) {
  DataDir data;
  std::vector<Finding> findings = data.Check();
  EXPECT_TRUE(Errors(findings).empty()) << Listing(findings, false);
  // Missing topics name where they are referenced: menu, index, checklist,
  // worksheets, F117's cross-references; the fixture's F110 resolves.
  struct {
    const char* file;
    const char* source;
  } cases[] = {
      {"F211.QDX", "menu item 10 MONY"},
      {"F102.QDX", "index entry ALTERNATIVE MINIMUM TAX"},
      {"F100.QDX", "the startup checklist"},
      {"F212.QDX", "worksheet MARK"},
      {"F246.QDX", "menu item 20 INTX"},
      {"F115.QDX", "cross-reference at F117.QDX:4"},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(Find(findings, c.file, 0, Severity::MissingTopic, c.source)) << c.file << "\n" << Listing(findings);
  for (const Finding& f : findings) EXPECT_NE(f.file, "F110.QDX") << FormatFinding(f);
}

struct Case {
  const char* name;
  const char* file;
  std::string bytes;
  int line;
  Severity severity;
  const char* words;
};

void ExpectFinding(const Case& c) {
  DataDir data;
  data.Write(c.file, c.bytes);
  std::vector<Finding> findings = data.Check();
  const Finding* f = Find(findings, c.file, c.line, c.severity, c.words);
  ASSERT_TRUE(f) << c.name << ": expected " << c.file << ":" << c.line << " " << SeverityName(c.severity) << " \""
                 << c.words << "\"; got\n"
                 << Listing(findings, c.severity == Severity::MissingTopic);
  // Nothing else breaks because of one broken file.
  for (const Finding& e : Errors(findings)) EXPECT_EQ(e.file, c.file) << c.name << ": " << FormatFinding(e);
}

TEST(ContentChecker, BrokenFilesAreNamedByFileAndLine) {
  const Case cases[] = {
      {"72-column topic line", "F110.QDX", Lines({"@010 CH02", "Fine.", std::string(72, 'x')}), 3,
       Severity::Error, "72 columns"},
      {"header count too small", "F110.QDX", Lines({"@002 CH02", "one", "two", "three"}), 1, Severity::Error,
       "header count 2 is smaller than the 3 lines"},
      {"help entry of nine lines", "HELP1.QDX", Help(1, 14, 3), 23, Severity::Error,
       "@H3 has 9 lines"},
      {"state list with NE", "STATENAM.QDX", StateList(28), 28, Severity::Error, "Nebraska is NB"},
  };
  for (const Case& c : cases) ExpectFinding(c);

  DataDir data;
  data.Write("F110.QDX", cases[0].bytes);
  std::vector<Finding> findings = data.Check();
  const Finding* f = Find(findings, "F110.QDX", 3, Severity::Error, "72 columns");
  ASSERT_TRUE(f);
  EXPECT_EQ(FormatFinding(*f).rfind("F110.QDX:3: error: ", 0), 0u) << FormatFinding(*f);
}

TEST(ContentChecker, FormatRules) {
  const std::string sigma = Chr(228), phi = Chr(232);
  std::string wideHelp = Help(15, 29);
  wideHelp.replace(wideHelp.find("Help text 1"), 11, std::string(30, 'h'));  // file line 2
  std::string everyState = "@CODE:";
  for (const char* state : kStates) everyState += " " + std::string(state, 2);
  const Case cases[] = {
      {"unquoted comma", "F110.QDX", Lines({"@010 CH02", "Fees, taxes"}), 2, Severity::Error,
       "comma outside double quotes"},
      {"line end LF only", "F110.QDX", "@010 CH02\r\nText\nMore\r\n", 2, Severity::Error, "CR LF"},
      {"leading blanks not quoted", "F110.QDX", Lines({"@010 CH02", "   . bullet"}), 2, Severity::Warning,
       "enclose the line in double quotes"},
      {"chapter outside the plan", "F110.QDX", Lines({"@010 CH19", "Text"}), 1, Severity::Error, "01 to 18"},
      {"no header", "F110.QDX", Lines({"Text", "More"}), 1, Severity::Error, "must be the header"},
      {"header count counts the longest state", "F110.QDX",
       Lines({"@003 CH02", "All", "@CODE: CA", "a", "b", "c", "@CODE:OF", "@CODE: NY", "n", "@CODE:OF"}), 1, Severity::Error,
       "smaller than the 4 lines stored (for CA)"},
      {"Wisconsin as WI", "F110.QDX", Lines({"@010 CH02", "@CODE: CA WI", "x", "@CODE:OF"}), 2, Severity::Error,
       "Wisconsin is WS"},
      {"unknown state code", "F110.QDX", Lines({"@010 CH02", "@CODE: CA XX", "x", "@CODE:OF"}), 2,
       Severity::Error, "\"XX\" is not one of the state codes"},
      {"first code without a blank", "F110.QDX", Lines({"@010 CH02", "@CODE:CA", "x", "@CODE:OF"}), 2,
       Severity::Error, "needs a blank before it"},
      {"passage left open", "F110.QDX",
       Lines({"@010 CH02", "@CODE: CA", "a", "@CODE: NY", "b", "@CODE:OF"}), 4, Severity::Warning,
       "CA also reads this passage"},
      {"text after an EN that every state skips", "F110.QDX",
       Lines({"@060 CH02", everyState, "x", "@CODE:EN", "for nobody", "@CODE:OF"}), 5, Severity::Warning,
       "shown to no state"},
      {"misspelt marker", "F110.QDX", Lines({"@010 CH02", "Dear @FIRM owner"}), 2, Severity::Error,
       "misspelt marker \"@FIRM\""},
      {"state name overruns", "F110.QDX", Lines({"@010 CH02", "@STATE " + std::string(59, 'x')}), 2,
       Severity::Warning, "DISTRICT OF COLUMBIA"},
      {"cross-reference outside F117", "F110.QDX",
       Lines({"@010 CH02", Fit(sigma + "NAME" + phi, 71) + "\\117"}), 2, Severity::Error, "outside F117"},
      {"reference list not at column 72", "F117.QDX", Lines({"@010 CH02", CrossReference(73)}), 2,
       Severity::Error, "starting at column 72"},
      {"template without an end", "F214.QDX", Lines({"1. Question", ">"}), 0, Severity::Error, "--END OF"},
      {"help line of 30", "HELP2.QDX", wideHelp, 2, Severity::Error, "30 characters; the window shows 29"},
      {"help entry in the wrong file", "HELP3.QDX", Lines({"@H14"}) + Help(30, 45), 1, Severity::Error,
       "F1 never finds it"},
      {"category without backslash", "BUSTYPE.QDX",
       Lines({"Retail", "Wholesale\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\",
              "x\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\", "x\\"}),
       1, Severity::Error, "no backslash"},
      {"rating of 71", "RATINGS.QDX", Lines({std::string(71, 'r'), "2", "3", "4", "5", "6", "7", "8"}), 1,
       Severity::Error, "at most 70"},
      {"prompt line of a question page", "SELFTEST.QDX", SelfTest("\"" + std::string(20, ' ') + "text\""), 39,
       Severity::Error, "columns 20 to 58"},
      {"title row of 79", "KVOTITLE.QDX", Title(79), 1, Severity::Error, "at most 78"},
  };
  for (const Case& c : cases) ExpectFinding(c);
}

// F253 as the checklist's lie-detector item needs it: the states it names
// read the summary of laws of their own and the words of their own item,
// the others the passage without a ban. One fault in each case.
TEST(ContentChecker, LieDetectorPassagesAgreeWithTheChecklist) {
  const std::vector<std::string> wordings = {
      "Each `forbids using lie detector tests for hiring'; New York `forbids",
      "voice stress lie detectors for jobs'; Nebraska `forbids requiring lie",
      "detector tests for jobs' (asking for a voluntary test is allowed on",
      "conditions); Utah `sets limits of its own on lie detector tests at",
      "work'."};
  auto f253 = [](const std::string& withLaw, const std::string& withoutBan, std::vector<std::string> words) {
    std::vector<std::string> lines = {"@020 CH11", "LIE DETECTORS", "@CODE: " + withLaw,
                                      "Each of these states has a lie-detector law of its own."};
    lines.insert(lines.end(), words.begin(), words.end());
    std::vector<std::string> rest = {"@CODE:OF", "@CODE: " + withoutBan,
                                     "No general state ban on lie-detector tests applies here.", "@CODE:OF",
                                     "For every state."};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return Join(lines);
  };
  const std::string listed = kLieDetectorLawStates;
  std::string others;
  for (const char* state : kStates) {
    const std::string code(state, 2);
    if ((" " + listed + " ").find(" " + code + " ") == std::string::npos) others += (others.empty() ? "" : " ") + code;
  }
  std::string listedButNebraska = listed;
  listedButNebraska.erase(listedButNebraska.find("NB "), 3);
  std::vector<std::string> withoutNewYork = wordings;
  withoutNewYork[1] = "voice stress tests for jobs'; Nebraska `forbids requiring lie";
  std::vector<std::string> brokenNebraska = wordings;
  brokenNebraska[2] = "detector tests for jobs' (asking for a test is allowed on";
  const Case cases[] = {
      {"a listed state reads the no-ban passage", "F253.QDX", f253(listedButNebraska, others + " NB", wordings), 0,
       Severity::Error, "the checklist gives NB a lie-detector line"},
      {"an unlisted state reads the summary", "F253.QDX", f253(listed + " TX", others, wordings), 0,
       Severity::Error, "TX reads the passage of states with lie-detector laws"},
      {"New York's own words missing", "F253.QDX", f253(listed, others, withoutNewYork), 0, Severity::Error,
       "the checklist tells NY `forbids voice stress lie detectors for jobs'"},
      {"Nebraska's continuation not said", "F253.QDX", f253(listed, others, brokenNebraska), 0, Severity::Error,
       "the checklist tells NB `asking for a voluntary test is allowed on conditions'"},
  };
  for (const Case& c : cases) ExpectFinding(c);
  DataDir agreeing;
  agreeing.Write("F253.QDX", f253(listed, others, wordings));
  EXPECT_TRUE(Errors(agreeing.Check()).empty()) << Listing(agreeing.Check(), false);
}

// F266 as the checklist's intangible-property item needs it: Pennsylvania
// and Michigan read the words of the lines that qualify their items, and a
// state told of the county personal property tax finds it in its item.
TEST(ContentChecker, IntangiblesPassagesAgreeWithTheChecklist) {
  const std::string pennsylvania =
      "Counties: `But many counties tax residents' stocks and bonds under the county personal property tax.'";
  const std::string michigan =
      "Michigan: `Intangibles are taxable unless used in a business that is subject to the Michigan Single "
      "Business Tax.'";
  // Each sentence broken into lines of the window's width.
  auto wrapped = [](const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream words(text);
    for (std::string w; words >> w;) {
      if (!line.empty() && line.size() + 1 + w.size() > 71) lines.push_back(std::exchange(line, ""));
      line += (line.empty() ? "" : " ") + w;
    }
    lines.push_back(line);
    return lines;
  };
  // A passage a state group, each of one sentence.
  auto f266 = [&](const std::vector<std::pair<std::string, std::string>>& passages) {
    std::vector<std::string> lines = {"@030 CH09", "PROPERTY TAXES"};
    for (const auto& [codes, sentence] : passages) {
      lines.push_back("@CODE: " + codes);
      for (const std::string& line : wrapped(sentence)) lines.push_back(line);
      lines.push_back("@CODE:OF");
    }
    lines.push_back("For every state.");
    return Join(lines);
  };
  const Case cases[] = {
      {"Pennsylvania's continuation not said", "F266.QDX", f266({{"MI", michigan}}), 0, Severity::Error,
       "the checklist tells PA `But many counties tax residents' stocks and bonds under the county personal "
       "property tax'"},
      {"Michigan's lines not said", "F266.QDX", f266({{"PA", pennsylvania}}), 0, Severity::Error,
       "the checklist tells MI `Intangibles are taxable unless used in a business"},
      {"a county tax the checklist does not name", "F266.QDX", f266({{"PA DE", pennsylvania}, {"MI", michigan}}),
       0, Severity::Error, "F266.QDX tells DE of the county personal property tax on intangibles"},
  };
  for (const Case& c : cases) ExpectFinding(c);
  DataDir agreeing;
  agreeing.Write("F266.QDX", f266({{"PA", pennsylvania}, {"MI", michigan}}));
  EXPECT_TRUE(Errors(agreeing.Check()).empty()) << Listing(agreeing.Check(), false);
}

TEST(ContentChecker, LongReferenceListIsWarned) {
  DataDir data;
  data.Write("F211.QDX", Lines({"@540 CH05", "Text"}));
  std::vector<Finding> findings = data.Check();
  EXPECT_TRUE(Find(findings, "F211.QDX", 0, Severity::Warning, "(menu item 10 MONY) needs 13 + (540 + 4) + 10"))
      << Listing(findings, false);
}

}  // namespace
}  // namespace tw::content
