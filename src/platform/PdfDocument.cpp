// The document is drawn with cairo's PDF surface: it embeds a subset of the
// TrueType font with a text map (ToUnicode) that gives every glyph back as
// the character it was drawn for, so what a reader copies, searches or
// speaks is what was printed. The font is read with FreeType from its file.
#include "platform/PdfDocument.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace tw {

namespace {

constexpr double kPageWidth = 612;  // letter, in points
constexpr double kPageHeight = 792;
constexpr double kLineHeight = 12;  // six lines an inch
constexpr double kFontSize = 12;
constexpr double kAdvance = 0.602;  // of the font's em: 7.2 points, ten an inch
constexpr double kLeftEdge = 18;    // where a printer's first column falls

// One FreeType library for the process: cairo keeps the fonts it used last
// (and with them their FreeType faces) after a document is done.
FT_Library FreeType() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}

void DoneFace(void* face) { (void)FT_Done_Face(static_cast<FT_Face>(face)); }

// The font as a cairo font face, which owns the FreeType face from then on.
cairo_font_face_t* LoadFont(const std::string& path, std::string& error) {
  static cairo_user_data_key_t ownedFace;
  FT_Face face = nullptr;
  if (FreeType() == nullptr || FT_New_Face(FreeType(), path.c_str(), 0, &face) != 0) {
    error = path + ": not a font that can be read";
    return nullptr;
  }
  cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
  if (cairo_font_face_set_user_data(font, &ownedFace, face, DoneFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(font);
    DoneFace(face);
    error = path + ": cannot use the font";
    return nullptr;
  }
  return font;
}

cairo_status_t Append(void* bytes, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string Title(const std::vector<PdfPage>& pages) {
  for (const PdfPage& page : pages)
    if (!page.runs.empty()) return page.runs.front().text;
  return {};
}

// A page's runs; a blank line (or the page's end) ends a paragraph. A line
// that goes on in the next one ends in a blank, as wrapped text does, so a
// reader that follows the paragraphs does not join its last word to the
// next line's first.
void DrawPage(cairo_t* cr, const PdfPage& page) {
  const std::vector<PdfRun>& runs = page.runs;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const PdfRun& run = runs[i];
    if (i == 0 || run.line > runs[i - 1].line + 1) {
      if (i > 0) cairo_tag_end(cr, "P");
      cairo_tag_begin(cr, "P", "");
    }
    bool goesOn = i + 1 < runs.size() && runs[i + 1].line == run.line + 1;
    cairo_move_to(cr, kLeftEdge + run.column * kFontSize * kAdvance, kLineHeight * run.line);
    cairo_show_text(cr, (goesOn ? run.text + " " : run.text).c_str());
  }
  if (!runs.empty()) cairo_tag_end(cr, "P");
  cairo_show_page(cr);
}

cairo_status_t Draw(cairo_surface_t* surface, cairo_font_face_t* font, const std::vector<PdfPage>& pages) {
  std::string title = Title(pages);
  if (!title.empty()) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "tradewise");
  cairo_t* cr = cairo_create(surface);
  cairo_set_font_face(cr, font);
  cairo_set_font_size(cr, kFontSize);
  cairo_tag_begin(cr, "Document", "");
  for (const PdfPage& page : pages) DrawPage(cr, page);
  cairo_tag_end(cr, "Document");
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  return status != CAIRO_STATUS_SUCCESS ? status : cairo_surface_status(surface);
}

}  // namespace

bool MakePdfDocument(const std::vector<PdfPage>& pages, const std::string& fontPath, std::string& bytes,
                     std::string& error) {
  bytes.clear();
  cairo_font_face_t* font = LoadFont(fontPath, error);
  if (font == nullptr) return false;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &bytes, kPageWidth, kPageHeight);
  cairo_status_t status = Draw(surface, font, pages);
  cairo_surface_destroy(surface);
  cairo_font_face_destroy(font);
  if (status != CAIRO_STATUS_SUCCESS) error = std::string("cannot make the document: ") + cairo_status_to_string(status);
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace tw
