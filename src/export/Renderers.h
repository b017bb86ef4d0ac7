#pragma once
// The three forms of a document: plain text, CommonMark and one HTML page.
#include <string>

#include "export/Document.h"

namespace tw::exporting {

// The text form: every block's lines, without control characters or
// blanks at line ends.
std::string RenderText(const Document& document);
// CommonMark: headings, paragraphs, lists, fenced columns, links.
std::string RenderMarkdown(const Document& document);
// A self-contained HTML5 page: inline style with a print style sheet, no
// scripts, nothing fetched.
std::string RenderHtml(const Document& document);

}  // namespace tw::exporting
