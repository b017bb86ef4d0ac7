#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/Cp437.h"
#include "platform/Printer.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace tw {
namespace {

// A missing file gives an empty text, the same as an empty file.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

using tw::test::Shell;

// The PDF tests read the documents back with poppler-utils, which CI must have.
bool PopplerMissing() {
  return Shell("command -v pdfinfo && command -v pdffonts && command -v pdftotext").find("pdftotext") ==
         std::string::npos;
}
#define REQUIRE_POPPLER()                                                                   \
  if (PopplerMissing()) {                                                                   \
    ASSERT_EQ(std::getenv("CI"), nullptr) << "poppler-utils (pdfinfo, pdftotext) is missing"; \
    GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";                  \
  }

// Two pages as the page loop sends them: a page ends with EndPage.
void TwoPages(Printer& printer, const std::string& first, const std::string& second) {
  for (const std::string& text : {first, second}) {
    printer.Line(" ");
    printer.Column(8);
    printer.Line(text);
    printer.EndPage();
  }
}

class PrinterTest : public testing::Test {
 protected:
  test::TempDir scratch_{"tradewise-printer"};
  // Initialised from scratch_, so it must stay declared after it.
  fs::path dir_ = scratch_.path();
};

TEST_F(PrinterTest, FileJobsAreAppendedAsSentAndPrivate) {
  fs::path file = dir_ / "PRINTER.TXT";
  // This mask would leave an ordinary new file readable by everyone, so the private mode checked
  // below must come from the printer port.
  mode_t old = ::umask(022);
  // The second job opens the same file with a new Printer and must add to it, hence job + job
  // below.
  for (int job = 0; job < 2; ++job) {
    Printer printer(MakePrinterPort(file.string()));
    ASSERT_TRUE(printer.Begin());
    TwoPages(printer, "one", "two");
    EXPECT_TRUE(printer.End());
    EXPECT_EQ(printer.Destination(), file.string());
  }
  ::umask(old);
  // Column 8 comes out as seven blanks before the text.
  std::string job = " \r\n       one\r\n\f\r\n \r\n       two\r\n\f\r\n";
  EXPECT_EQ(ReadFile(file), job + job) << "a file keeps every line end";
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrinterTest, AFilePageIsOnDiskWhenThePageEnds) {
  fs::path file = dir_ / "PRINTER.TXT";
  Printer printer(MakePrinterPort(file.string()));
  ASSERT_TRUE(printer.Begin());
  printer.Line("page 1");
  printer.EndPage();
  // Read while the job is still open, so the page cannot be waiting in a buffer.
  EXPECT_EQ(ReadFile(file), "page 1\r\n\f\r\n") << "before the job ends";
  printer.Line("page 2");
  EXPECT_TRUE(printer.End());
  // The second page has no form feed because EndPage was not called for it. End adds nothing of
  // its own.
  EXPECT_EQ(ReadFile(file), "page 1\r\n\f\r\npage 2\r\n");
}

TEST_F(PrinterTest, ACommandGetsTheJobWithoutAClosingEmptyPage) {
  fs::path file = dir_ / "piped.txt";
  Printer printer(MakePrinterPort("|cat > " + file.string()));
  ASSERT_TRUE(printer.Begin());
  TwoPages(printer, "one", "two");
  EXPECT_TRUE(printer.End());
  EXPECT_EQ(ReadFile(file), " \r\n       one\r\n\f\r\n \r\n       two\r\n\f")
      << "the line end after a form feed comes with the next page, the last one never";
  EXPECT_EQ(printer.Destination(), "|cat > " + file.string());
  EXPECT_TRUE(printer.RanACommand());
}

// The command's output goes nowhere near ours, even when it talks a lot.
TEST_F(PrinterTest, ACommandsOutputNeverReachesOurs) {
  fs::path captured = dir_ / "ours.txt";
  // Text still buffered here would otherwise be written into the captured file after the switch.
  std::fflush(nullptr);
  // Copies of the real descriptors, needed to switch back below.
  int savedOut = ::dup(STDOUT_FILENO);
  int savedErr = ::dup(STDERR_FILENO);
  int sink = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(sink, STDOUT_FILENO);
  ::dup2(sink, STDERR_FILENO);
  // Writes far more to its error output than a pipe usually holds, so the command would hang if
  // nobody read it. Status 3 makes End fail, which brings the error text into play.
  Printer printer(MakePrinterPort("|cat; echo noise; head -c 300000 /dev/zero | tr '\\0' x >&2; exit 3"));
  // The results are kept and checked only after the switch back. A failure message printed now
  // would land in the captured file.
  bool begun = printer.Begin();
  printer.Line("hello");
  bool ended = printer.End();
  std::fflush(nullptr);
  ::dup2(savedOut, STDOUT_FILENO);
  ::dup2(savedErr, STDERR_FILENO);
  for (int fd : {sink, savedOut, savedErr}) ::close(fd);
  ASSERT_TRUE(begun);
  EXPECT_FALSE(ended);
  EXPECT_EQ(ReadFile(captured), "");
  EXPECT_EQ(printer.Error().substr(0, 10), "xxxxxxxxxx") << "the first line of its error";
}

TEST_F(PrinterTest, AFailedCommandSaysWhy) {
  // The first error line that is not blank is used, without its surrounding blanks and CR. Plain
  // output is never used, so a command silent on its error output is reported by its status or
  // signal.
  struct {
    std::string command, error;
  } cases[] = {
      {"echo noise; echo fault >&2; exit 3", "fault"},
      {"printf '\\n   \\n  out of paper \\r\\nmore\\n' >&2; exit 1", "out of paper"},
      {"exit 3", "the printer command ended with status 3"},
      {"kill -9 $$", "the printer command was ended by signal 9"},
      {"no-such-printer-command-here", "no-such-printer-command-here: not found"},
  };
  for (const auto& c : cases) {
    Printer printer(MakePrinterPort("|" + c.command));
    ASSERT_TRUE(printer.Begin()) << c.command;
    // Enough to fill the pipe: the command may stop reading at any point.
    for (int i = 0; i < 2000; ++i) printer.Line("a line that nobody reads");
    printer.EndPage();
    EXPECT_FALSE(printer.End()) << c.command;
    EXPECT_NE(printer.Error().find(c.error), std::string::npos) << c.command << ": " << printer.Error();
  }
}

// Default signal mask and dispositions, none of our descriptors, no
// controlling terminal: the command runs as if started afresh.
TEST_F(PrinterTest, ACommandStartsClean) {
  int stray = ::open("/dev/null", O_RDONLY);  // without close-on-exec
  sigset_t usr1;
  sigset_t old;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  // Blocked signals and ignored ones are passed on to a new program unless they are reset. One of
  // each is set here, so a leak would show.
  pthread_sigmask(SIG_BLOCK, &usr1, &old);
  auto oldInt = std::signal(SIGINT, SIG_IGN);
  fs::path out = dir_ / "child.txt";
  // The shell reads its own status with a builtin: while it starts a
  // program it blocks every signal for a moment.
  std::string fd = std::to_string(stray);
  // The shell reports on itself: its signal masks, whether the stray descriptor is open, and
  // whether field 6 of its stat line, the session, equals its own process number. It reads the job
  // to the end first, and the closing "true" keeps a failed test from becoming its exit status.
  Printer printer(MakePrinterPort("|cat >/dev/null; while read -r k v; do case $k in SigBlk:|SigIgn:) echo $k $v;; esac; done"
                                  " < /proc/$$/status > " + out.string() +
                                  "; [ -e /proc/$$/fd/" + fd + " ] && echo fd " + fd + " >> " + out.string() +
                                  "; [ $(cut -d' ' -f6 /proc/$$/stat) = $$ ] && echo own session >> " + out.string() +
                                  "; true"));
  bool ok = printer.Begin();
  printer.Line("x");
  ok = printer.End() && ok;
  // The test program's own signal state is put back before any check can end the test.
  std::signal(SIGINT, oldInt);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  ::close(stray);
  EXPECT_TRUE(ok) << printer.Error();
  // The C library keeps its two internal signals (32, 33) ignored in a
  // spawned child; the signals of the system, 1 to 31, are what count.
  std::string seen = ReadFile(out);
  EXPECT_NE(seen.find("SigBlk: 0000000000000000\n"), std::string::npos) << seen;
  std::size_t ignored = seen.find("SigIgn: ");
  ASSERT_NE(ignored, std::string::npos) << seen;
  // Signal n is bit n - 1, so the mask keeps signals 1 to 31. An ignored SIGINT, number 2, would
  // leave the value 2.
  EXPECT_EQ(std::stoull(seen.substr(ignored + 8, 16), nullptr, 16) & 0x7FFFFFFFULL, 0u) << seen;
  // An inherited descriptor would add an "fd" line before this one.
  EXPECT_EQ(seen.substr(seen.find('\n', ignored) + 1), "own session\n") << "no descriptor of ours, no terminal";
}

TEST_F(PrinterTest, AFileThatCannotBeOpenedIsReported) {
  Printer unopenable(MakePrinterPort((dir_ / "no" / "such" / "dir").string()));
  // A text file is opened at Begin, but a PDF is written only at End, so the same kind of bad path
  // shows up at different calls.
  EXPECT_FALSE(unopenable.Begin());
  EXPECT_NE(unopenable.Error().find("No such file"), std::string::npos) << unopenable.Error();
  Printer pdf(MakePrinterPort((dir_ / "no" / "such.pdf").string()));
  ASSERT_TRUE(pdf.Begin()) << pdf.Error();
  pdf.Line("x");
  EXPECT_FALSE(pdf.End());
  EXPECT_NE(pdf.Error().find("such.pdf: No such file"), std::string::npos) << pdf.Error();
}

// Word boxes of a PDF: page, top and left in points, and the word.
struct Word {
  int page;
  double top, left;
  std::string text;
};
// Reads the boxes line by line from pdftotext's output. Each page tag raises the page number for
// the words after it.
std::vector<Word> Words(const fs::path& pdf) {
  std::vector<Word> words;
  std::stringstream in(Shell("pdftotext -bbox " + pdf.string() + " - 2>/dev/null"));
  int page = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find("<page ") != std::string::npos) ++page;
    double xMin, yMin, xMax, yMax;
    char text[256];
    // The width 255 leaves room for the closing NUL in text. Lines that do not give all five
    // values are not words.
    if (std::sscanf(line.c_str(), R"( <word xMin="%lf" yMin="%lf" xMax="%lf" yMax="%lf">%255[^<])", &xMin, &yMin,
                    &xMax, &yMax, text) == 5)
      words.push_back({page, yMin, xMin, text});
  }
  return words;
}

TEST_F(PrinterTest, APdfHasAPageForEachPrintedPageWhereAPrinterPutsIt) {
  REQUIRE_POPPLER();
  fs::path pdf = dir_ / "out.pdf";
  std::string shades = Cp437ToUtf8(176) + Cp437ToUtf8(177) + Cp437ToUtf8(178);
  Printer printer(MakePrinterPort(pdf.string()));
  ASSERT_TRUE(printer.Begin()) << printer.Error();
  TwoPages(printer, "caf\x82 \xb0\xb1\xb2", "two");
  EXPECT_TRUE(printer.End()) << printer.Error();
  EXPECT_NE(Shell("pdfinfo " + pdf.string()).find("Pages:           2\n"), std::string::npos);
  EXPECT_NE(Shell("pdfinfo " + pdf.string()).find("612 x 792 pts (letter)"), std::string::npos);
  std::vector<Word> words = Words(pdf);
  ASSERT_EQ(words.size(), 3u) << Shell("pdftotext -bbox " + pdf.string() + " -");
  EXPECT_EQ(words[0].text, "caf\xc3\xa9");
  EXPECT_EQ(words[1].text, shades);
  EXPECT_EQ(words[2].page, 2);
  // Line 2 of page 1; line 3 of page 2, below the held line end. Column 8
  // at ten characters an inch, from a quarter inch.
  EXPECT_NEAR(words[2].top - words[0].top, 12.0, 0.5);
  EXPECT_NEAR(words[0].left, 18 + 7 * 7.2, 0.5);
  EXPECT_NEAR(words[1].left - words[0].left, 5 * 7.2, 0.5);

  Printer again(MakePrinterPort(pdf.string()));
  ASSERT_TRUE(again.Begin());
  again.Line("only");
  EXPECT_TRUE(again.End());
  EXPECT_NE(Shell("pdfinfo " + pdf.string()).find("Pages:           1\n"), std::string::npos) << "replaced";
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary file left";
  EXPECT_EQ(fs::status(pdf).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A topic's page as the page loop prints it (a top margin, then lines from
// column 8, or 1 for a worksheet), with the code page 437 letters, fraction
// and box lines a reader must get back as printed.
void PrintLines(Printer& printer, const std::vector<std::pair<int, std::string>>& lines) {
  for (int i = 0; i < 6; ++i) printer.Line();
  for (const auto& [column, text] : lines) {
    printer.Column(column);
    printer.Line(text);
  }
  printer.EndPage();
}

const std::vector<std::pair<int, std::string>> kFirstPage = {
    {8, "CAF\x90 AU LAIT: \xab CUP FOR \x9c" "1"},
    {8, "\xda\xc4\xc4\xbf \xb0\xb1\xb2 \xb3   \xc0\xc4\xd9"},
    {8, ""},
    {1, "NOTES:  a line from column one"},
};
const std::vector<std::pair<int, std::string>> kSecondPage = {{8, "page two"}};

std::string StandardError(const std::string& command) { return Shell(command + " 2>&1 >/dev/null"); }

// Each line trimmed, its runs of blanks made one.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    bool blank = c == ' ';
    if (blank && (out.empty() || out.back() == ' ' || out.back() == '\n' || out.back() == '\f')) continue;
    if ((c == '\n' || c == '\f') && !out.empty() && out.back() == ' ') out.pop_back();
    out += c;
  }
  return out;
}

TEST_F(PrinterTest, APdfReadsBackAsPrintedWithItsTitleAndNoWarning) {
  REQUIRE_POPPLER();
  fs::path pdf = dir_ / "out.pdf";
  Printer printer(MakePrinterPort(pdf.string()));
  ASSERT_TRUE(printer.Begin()) << printer.Error();
  PrintLines(printer, kFirstPage);
  PrintLines(printer, kSecondPage);
  ASSERT_TRUE(printer.End()) << printer.Error();

  for (std::string tool : {"pdfinfo", "pdfinfo -struct-text", "pdffonts", "pdftotext -layout", "pdftotext -raw"})
    EXPECT_EQ(StandardError(tool + " " + pdf.string() + (tool.starts_with("pdftotext") ? " -" : "")), "") << tool;
  // At the pitch it was printed at (ten characters an inch) the text comes
  // back column for column; the quarter inch of the left edge makes two.
  std::string printed =
      "         CAFÉ AU LAIT: ½ CUP FOR £1\n"
      "         ┌──┐ ░▒▓ │   └─┘\n"
      "\n"
      "  NOTES:  a line from column one\n\f"
      "         page two\n\f";
  EXPECT_EQ(Shell("pdftotext -fixed 7.224 " + pdf.string() + " -"), printed);
  // The page layout keeps lines and words in place; it guesses the blanks.
  EXPECT_EQ(Squeezed(Shell("pdftotext -layout " + pdf.string() + " -")), Squeezed(printed));
  std::string info = Shell("pdfinfo " + pdf.string());
  EXPECT_TRUE(info.starts_with("Title:           CAFÉ AU LAIT: ½ CUP FOR £1\n")) << "the first line that holds anything\n"
                                                                                 << info;
  std::string fonts = Shell("pdffonts " + pdf.string());
  EXPECT_NE(fonts.find("DejaVuSansMono"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find(" no "), std::string::npos) << "embedded, with a text map\n" << fonts;
}

// Screen readers follow the structure: a document of paragraphs, each the
// lines printed without a blank one between, none across a page's end.
TEST_F(PrinterTest, APdfIsTaggedAsADocumentOfParagraphs) {
  REQUIRE_POPPLER();
  fs::path pdf = dir_ / "tagged.pdf";
  Printer printer(MakePrinterPort(pdf.string()));
  ASSERT_TRUE(printer.Begin()) << printer.Error();
  PrintLines(printer, {{8, "one"}, {8, "paragraph"}, {8, ""}, {8, "another"}});
  PrintLines(printer, {{8, "next page"}});
  ASSERT_TRUE(printer.End()) << printer.Error();
  EXPECT_NE(Shell("pdfinfo " + pdf.string()).find("\nTagged:          yes\n"), std::string::npos);
  EXPECT_EQ(Shell("pdfinfo -struct-text " + pdf.string()),
            "Document\n"
            "  P (block)\n"
            "    \"one paragraph\"\n"
            "  P (block)\n"
            "    \"another\"\n"
            "  P (block)\n"
            "    \"next page\"\n");
}

}  // namespace
}  // namespace tw
