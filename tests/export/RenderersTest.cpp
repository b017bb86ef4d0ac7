// The three forms of the same blocks: what each kind of block becomes, and
// that nothing in the text turns into markup.
#include <gtest/gtest.h>

#include "export/Renderers.h"

namespace tw::exporting {
namespace {

Document With(std::vector<Block> blocks, std::set<std::string> anchored = {}) {
  return {"T", std::move(blocks), std::move(anchored), ""};
}

TEST(Renderers, EachKindOfBlock) {
  struct Case {
    const char* what;
    Block block;
    std::string text, markdown, html;
  };
  ListItem item{{"File SS-4", "  for an I.D. number"}, true, {{"247", "WITHHOLDING"}}, "More: ", true, {}};
  const Case cases[] = {
      {"heading", {Heading{2, "F211 BANKS & LENDERS", {"f211"}}, {"BANKS", "-----"}}, "BANKS\n-----\n",
       "## F211 BANKS \\& LENDERS\n", "<h2 id=\"f211-banks-lenders\">F211 BANKS &amp; LENDERS</h2>"},
      {"paragraph", {Paragraph{"Costs 37% a year"}, {"Costs 37%", "a year"}}, "Costs 37%\na year\n",
       "Costs 37% a year\n", "<p>Costs 37% a year</p>"},
      {"item kept in its lines, its topic below", {List{{item}}, {". File SS-4"}}, ". File SS-4\n",
       "- File SS-4\\\n  for an I.D. number\n\n  More: F247 WITHHOLDING\n",
       "<li>File SS-4<br>for an I.D. number<span class=\"more\">More: F247 WITHHOLDING</span></li>"},
      {"columns", {Preformatted{{"  Form   Due", "  1120   March 15"}, std::nullopt}, {"  Form   Due", "  1120   March 15"}},
       "  Form   Due\n  1120   March 15\n", "```text\n  Form   Due\n  1120   March 15\n```\n",
       "<pre>  Form   Due\n  1120   March 15</pre>"},
      {"a table read in its columns: cells in HTML, kept as laid out elsewhere",
       {Preformatted{{"       1990", "-----------", "RATE   28%"},
                     ColumnTable{{{"", "1990"}}, {{"RATE", "28%"}}, true}},
        {"       1990", "-----------", "RATE   28%"}},
       "       1990\n-----------\nRATE   28%\n", "```text\n       1990\n-----------\nRATE   28%\n```\n",
       "<div class=\"table\"><table>\n<thead>\n<tr><td></td><th scope=\"col\">1990</th></tr>\n</thead>\n<tbody>\n"
       "<tr><th scope=\"row\">RATE</th><td>28%</td></tr>\n</tbody>\n</table></div>"},
      {"box", {Box{"Keep the receipts."}, {"┌─┐"}}, "┌─┐\n", "> Keep the receipts.\n",
       "<div class=\"box\"><p>Keep the receipts.</p></div>"},
      {"question and answers", {Answers{"Name:", {"ACME", ""}}, {"Name:", "  ACME", "  ____"}}, "Name:\n  ACME\n  ____\n",
       "Name:\n\n> ACME\\\n> \\________________________________________\n",
       "<div class=\"question\">\n<p>Name:</p>\n<div class=\"answers\">\n<div>ACME</div>\n<div class=\"fill\"><span role=\"img\" "
       "aria-label=\"a line to fill in\">" + std::string(60, '_') + "</span></div>\n</div>\n</div>"},
      {"cross-reference out of the document",
       {CrossReference{"", "THE SOLE PROPRIETORSHIP", "one owner", {{"110", "SOLE OWNERS"}}}, {"  THE SOLE..."}},
       "  THE SOLE...\n", "THE SOLE PROPRIETORSHIP — one owner. See F110 SOLE OWNERS.\n",
       "<p class=\"see\">THE SOLE PROPRIETORSHIP — one owner. See F110 SOLE OWNERS.</p>"},
      {"made up for the other forms", {Heading{1, "Franchises", {}}, {}}, "", "# Franchises\n", "<h1 id=\"franchises\">Franchises</h1>"},
  };
  for (const Case& c : cases) {
    Document d = With({c.block});
    EXPECT_EQ(RenderText(d), c.text) << c.what;
    EXPECT_EQ(RenderMarkdown(d), c.markdown) << c.what;
    EXPECT_NE(RenderHtml(d).find(c.html), std::string::npos) << c.what << "\n" << RenderHtml(d);
  }
}

// A link goes to the identifier Markdown readers give the heading: no
// anchor of raw HTML. Where their rules part (a "." or a "--"), a link goes
// to the next heading that holds the key and that they agree on.
TEST(Renderers, ALinkGoesToTheHeadingsIdentifier) {
  CrossReference x{"", "THE SOLE PROPRIETORSHIP", "one owner", {{"110", "SOLE OWNERS"}}};
  Document d = With({{Heading{2, "F110 THE SOLE PROPRIETORSHIP", {"f110"}}, {}}, {x, {}}});
  EXPECT_EQ(RenderMarkdown(d), "## F110 THE SOLE PROPRIETORSHIP\n\nTHE SOLE PROPRIETORSHIP — one owner. See [F110 SOLE OWNERS]"
                                "(#f110-the-sole-proprietorship).\n");
  EXPECT_NE(RenderHtml(d).find("<p class=\"see\">THE SOLE PROPRIETORSHIP — one owner. See <a "
                               "href=\"#f110-the-sole-proprietorship\">F110 SOLE OWNERS</a>.</p>"),
            std::string::npos);
  Document parted = With({{Heading{2, "EBP Employee ben. plans--ERISA", {"menu-ebp"}}, {}},
                          {Heading{3, "F252 ERISA", {"f252", "menu-ebp"}}, {}},
                          {Heading{2, "F252 ERISA", {}}, {}},
                          {Contents{{{"EBP", "menu-ebp", {}}, {"ERISA", "f252", {}}}}, {}}});
  EXPECT_EQ(RenderMarkdown(parted),
            "## EBP Employee ben. plans--ERISA\n\n### F252 ERISA\n\n## F252 ERISA\n\n- [EBP](#f252-erisa)\n- [ERISA](#f252-erisa)\n");
  EXPECT_NE(RenderHtml(parted).find("<h2 id=\"f252-erisa-1\">F252 ERISA</h2>"), std::string::npos) << "numbered as a reader does";
}

TEST(Renderers, TextThatLooksLikeMarkupStaysText) {
  struct Case {
    std::string text, markdown;
  };
  const Case cases[] = {
      {"1. WHAT YOU SELL", "1\\. WHAT YOU SELL"},
      {"- a dash", "\\- a dash"},
      {"# not a heading", "\\# not a heading"},
      {"> not a quote", "\\> not a quote"},
      {"a *b* _c_ [d](e) <f> & $3.35 ~g~ h|i", "a \\*b\\* \\_c\\_ \\[d\\](e) \\<f\\> \\& \\$3.35 \\~g\\~ h\\|i"},
      {"`angel' investors", "'angel' investors"},
      {"back\\slash", "back\\\\slash"},
  };
  for (const Case& c : cases) EXPECT_EQ(RenderMarkdown(With({{Paragraph{c.text}, {}}})), c.markdown + "\n") << c.text;
  std::string html = RenderHtml(With({{Paragraph{"<b>&\"`x'"}, {}}}));
  EXPECT_NE(html.find("<p>&lt;b&gt;&amp;&quot;&#39;x&#39;</p>"), std::string::npos);
  std::string fenced = RenderMarkdown(With({{Preformatted{{"a ``` b"}, std::nullopt}, {}}}));
  EXPECT_EQ(fenced, "````text\na ``` b\n````\n") << "a longer fence than any in the lines";
}

TEST(Renderers, TheTextFormHasNoControlCharactersAndNoTrailingBlanks) {
  Document d = With({{Paragraph{""}, {"tab\there  ", "bell\a", ""}}, {Blank{}, {""}}});
  EXPECT_EQ(RenderText(d), "tab here\nbell\n");
}

TEST(Renderers, ThePageStandsAlone) {
  Document d = With({{Heading{1, "T", {}}, {}}});
  d.title = "A & B";
  std::string html = RenderHtml(d);
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">", 0), 0U);
  EXPECT_NE(html.find("<title>A &amp; B</title>"), std::string::npos);
  EXPECT_NE(html.find("@media print"), std::string::npos);
  for (const char* fetched : {"<script", "<link", "src=", "url(", "@import"})
    EXPECT_EQ(html.find(fetched), std::string::npos) << fetched;
}

}  // namespace
}  // namespace tw::exporting
