#pragma once
// A printout as a PDF document: pages of text set where a line printer
// would put them on letter paper (66 lines of 12 points, 10 characters an
// inch, the first column a quarter inch from the edge), in one embedded
// monospaced TrueType font. The document's title is its first line of
// text, and its structure is tagged (a document of paragraphs, each a run
// of lines without a blank one between) for readers that speak or braille
// it.
#include <string>
#include <vector>

namespace tw {

// Text drawn from a column of a line: the line from 1 to 66, the column
// from 0, the text in UTF-8 without leading or trailing blanks.
struct PdfRun {
  int line = 1;
  int column = 0;
  std::string text;
};

struct PdfPage {
  std::vector<PdfRun> runs;  // in the order they were printed
};

constexpr int kPdfLinesPerPage = 66;

// The document's bytes in `bytes`; false with `error` when the font cannot
// be read or the document cannot be made.
bool MakePdfDocument(const std::vector<PdfPage>& pages, const std::string& fontPath, std::string& bytes,
                     std::string& error);

}  // namespace tw
