// One HTML5 page: the blocks as their elements, an inline style sheet for
// the screen and for print, no scripts and nothing fetched.
#include <string>
#include <string_view>

#include "export/Identifiers.h"
#include "export/Renderers.h"

namespace tw::exporting {

namespace {

// The page's colours as variables, so that a reader's dark mode has its
// own and a printout is always dark on white.
const char* const kStyle = R"(
:root { color-scheme: light dark; --text: #111; --page: #fff; --link: #0645ad; --muted: #444; --rule: #999;
  --shade: #eee; --state: #3a6ea5; --fill: #666; }
@media (prefers-color-scheme: dark) {
  :root { --text: #e6e6e6; --page: #17191a; --link: #8ab4f8; --muted: #c0c0c0; --rule: #777; --shade: #2a2d2f;
    --state: #79a9dd; --fill: #b0b0b0; }
}
body { font-family: Georgia, "Times New Roman", serif; line-height: 1.45; color: var(--text); background: var(--page);
  max-width: 46em; margin: 2em auto; padding: 0 1em; }
h1, h2, h3, h4, h5 { font-family: Helvetica, Arial, sans-serif; line-height: 1.2; }
pre { font-family: "DejaVu Sans Mono", Menlo, Consolas, monospace; font-size: 0.85em; line-height: 1.25; }
.table { overflow-x: auto; margin: 1em 0; }
table { border-collapse: collapse; font-size: 0.92em; line-height: 1.3; }
th, td { border: 1px solid var(--rule); padding: 0.25em 0.5em; text-align: left; vertical-align: top; }
thead th { background: var(--shade); }
a { color: var(--link); }
nav ul { list-style: none; padding-left: 1.2em; }
.back { font-size: 0.9em; }
.box { border: 1px solid var(--muted); padding: 0 1em; margin: 1em 0; }
.state-rules { border-left: 4px solid var(--state); padding: 0 0 0 0.9em; margin: 1em 0; }
.state-rules > :first-child { margin-top: 0.3em; }
.note { font-style: italic; }
.edition { font-style: italic; color: var(--muted); margin-top: -0.4em; }
.disclaimer { font-size: 0.9em; border-top: 1px solid var(--rule); padding-top: 0.5em; }
.more { display: block; font-size: 0.95em; }
li.task { list-style: none; margin: 0.3em 0 0.3em -1.3em; }
li.task > label { display: block; padding-left: 1.7em; text-indent: -1.7em; }
li.task > label > input { width: 1.1em; margin: 0 0.6em 0 0; text-indent: 0; }
li.task .more { margin-left: 1.7em; }
.fields { display: grid; grid-template-columns: max-content auto; gap: 0.2em 1em; }
.fields dt { font-weight: bold; }
.fields dd { margin: 0; }
.question { margin: 0.8em 0; }
.question > p { margin: 0.3em 0; }
.answers { margin: 0.3em 0 1em 1.5em; padding-left: 0.6em; border-left: 3px solid var(--rule); }
.answers div { min-height: 1.45em; }
.answers .fill { color: var(--fill); letter-spacing: -0.05em; overflow: hidden; white-space: nowrap; }
@media print {
  :root { --text: #000; --page: #fff; --link: #000; --muted: #333; --rule: #888; --shade: #eee; --state: #555;
    --fill: #555; }
  body { max-width: none; margin: 0; padding: 0; font-size: 11pt; }
  a { text-decoration: none; }
  .back { display: none; }
  /* The contents run on in two columns rather than a page of their own. */
  nav.contents > ul > li > ul { columns: 2; column-gap: 2em; }
  h1, h2, h3, h4, h5 { break-after: avoid; }
  pre, .box, li, tr, .question, .fields { break-inside: avoid; }
  nav.contents > ul > li { break-inside: auto; }
}
)";

const std::string kFillLine = "<div class=\"fill\"><span role=\"img\" aria-label=\"a line to fill in\">" +
                              std::string(60, '_') + "</span></div>\n";

std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'':
      case '`': out += "&#39;"; break;  // the texts' opening quote, printed as the printout prints it
      default: out += c;
    }
  }
  return out;
}

std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// MM-DD-YYYY as the date of a page's metadata: YYYY-MM-DD.
std::string IsoDate(const std::string& day) {
  return day.size() == 10 ? day.substr(6, 4) + "-" + day.substr(0, 2) + "-" + day.substr(3, 2) : day;
}

class HtmlWriter {
 public:
  explicit HtmlWriter(const Document& document) : document_(document), ids_(document, HeadingIds::For::Html) {}

  std::string Write() {
    std::string body;
    for (std::size_t i = 0; i < document_.blocks.size(); ++i) {
      const Content& content = document_.blocks[i].content;
      std::string rendered = std::holds_alternative<Heading>(content)
                                 ? Render(std::get<Heading>(content), ids_.Of(i))
                                 : std::visit([&](const auto& c) { return Render(c); }, content);
      if (!rendered.empty()) body += rendered + "\n";
    }
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"color-scheme\" content=\"light dark\">\n<title>" +
           Escape(document_.title) + "</title>\n" + DateMeta() + "<style>" + kStyle +
           "</style>\n</head>\n<body>\n<main>\n" + body + "</main>\n</body>\n</html>\n";
  }

 private:
  // What made the page, and when.
  std::string DateMeta() const {
    std::string meta = std::string("<meta name=\"generator\" content=\"") + kEditionName + "\">\n";
    if (!document_.exported.empty())
      meta += "<meta name=\"dcterms.date\" content=\"" + IsoDate(document_.exported) + "\">\n";
    return meta;
  }

  // A link to the heading a key leads to, as the Markdown form has it.
  std::string LinkTo(const std::string& key, const std::string& text) const {
    std::string target = ids_.Target(key);
    return target.empty() ? Escape(text) : "<a href=\"#" + target + "\">" + Escape(text) + "</a>";
  }

  std::string Link(const TopicLink& link) const { return LinkTo(TopicKey(link.number), TopicNaming(link)); }

  std::string Links(const std::vector<TopicLink>& links) const {
    std::string out;
    for (const TopicLink& link : links) out += (out.empty() ? "" : "; ") + Link(link);
    return out;
  }

  // A state's passages stand apart, marked as the state's, to the
  // PassageEnd (not a landmark: every topic has one of the same name).
  static std::string Render(const Heading& h, const std::string& id) {
    std::string tag = "h" + std::to_string(h.level);
    std::string heading = "<" + tag + " id=\"" + id + "\">" + Escape(h.text) + "</" + tag + ">";
    return h.statePassage ? "<div class=\"state-rules\">\n" + heading : heading;
  }
  static std::string Render(const PassageEnd& /*end*/) { return "</div>"; }
  static std::string Render(const Heading& h) { return Render(h, ""); }
  static std::string Render(const Paragraph& p) { return "<p>" + Escape(p.text) + "</p>"; }

  std::string Item(const ListItem& item) const {
    std::string text;
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
      std::string line = Escape(Trimmed(item.lines[i]));
      text += i == 0 ? line : (item.keepLineBreaks ? "<br>" : " ") + line;
    }
    if (item.tickBox) text = "<label><input type=\"checkbox\"> " + text + "</label>";
    if (!item.links.empty()) {
      std::string said = Escape(item.linkLead) + Links(item.links);
      text += item.linksBelow ? "<span class=\"more\">" + said + "</span>" : " " + said;
    }
    std::string children;
    for (const ListItem& child : item.children) children += Item(child) + "\n";
    if (!children.empty()) text += "\n<ul>\n" + children + "</ul>";
    return (item.tickBox ? "<li class=\"task\">" : "<li>") + text + "</li>";
  }

  std::string Render(const List& list) const {
    std::string out = "<ul>\n";
    for (const ListItem& item : list.items) out += Item(item) + "\n";
    return out + "</ul>";
  }

  static std::string Render(const Fields& f) {
    std::string out = "<dl class=\"fields\">\n";
    for (const Field& field : f.fields)
      out += "<dt>" + Escape(field.label) + "</dt><dd>" + Escape(field.value) + "</dd>\n";
    return out + "</dl>";
  }

  static std::string Cells(const Row& row, bool heading, bool rowLabel) {
    std::string out = "<tr>";
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (heading && row[k].empty()) out += "<td></td>";
      else if (heading) out += "<th scope=\"col\">" + Escape(row[k]) + "</th>";
      else if (k == 0 && rowLabel) out += "<th scope=\"row\">" + Escape(row[k]) + "</th>";
      else out += "<td>" + Escape(row[k]) + "</td>";
    }
    return out + "</tr>\n";
  }

  // A table of columns: its heading cells, its rows, and the first column
  // naming the rows where the heading leaves its cell empty.
  static std::string Render(const ColumnTable& table) {
    std::string out = "<div class=\"table\"><table>\n";
    if (!table.header.empty()) {
      out += "<thead>\n";
      for (const Row& row : table.header) out += Cells(row, true, false);
      out += "</thead>\n";
    }
    out += "<tbody>\n";
    for (const Row& row : table.rows) out += Cells(row, false, table.rowLabels);
    return out + "</tbody>\n</table></div>";
  }

  static std::string Render(const Preformatted& pre) {
    if (pre.table) return Render(*pre.table);
    std::string out = "<pre>";
    for (std::size_t i = 0; i < pre.lines.size(); ++i) out += (i == 0 ? "" : "\n") + Escape(pre.lines[i]);
    return out + "</pre>";
  }

  static std::string Render(const Box& box) { return "<div class=\"box\"><p>" + Escape(box.text) + "</p></div>"; }
  static std::string Render(const Rule& /*rule*/) { return "<hr>"; }

  std::string Render(const CrossReference& x) const {
    std::string out = Escape(x.before.empty() ? x.name : x.before + (x.name.empty() ? "" : " " + x.name));
    if (!x.rest.empty()) out += (out.empty() ? "" : " — ") + Escape(x.rest);
    if (!x.links.empty()) out += (out.empty() ? "" : ". ") + Escape(x.lead) + " " + Links(x.links) + ".";
    return "<p class=\"see\">" + out + "</p>";
  }

  static std::string Render(const GuideNote& note) { return "<p class=\"note\">" + Escape(note.text) + "</p>"; }
  static std::string Render(const Disclaimer& d) { return "<p class=\"disclaimer\">" + Escape(d.text) + "</p>"; }

  // The question and its answers in one group that a printed page keeps
  // together; a line still to fill in is drawn with characters, so that a
  // text browser shows it too.
  static std::string Render(const Answers& answers) {
    std::string out = "<div class=\"question\">\n";
    if (!answers.question.empty()) out += "<p>" + Escape(answers.question) + "</p>\n";
    out += "<div class=\"answers\">\n";
    for (const std::string& line : answers.lines)
      out += line.empty() ? kFillLine : "<div>" + Escape(line) + "</div>\n";
    return out + "</div>\n</div>";
  }

  std::string Entries(const std::vector<ContentsEntry>& entries) const {
    std::string out = "<ul>\n";
    for (const ContentsEntry& e : entries) {
      out += "<li>" + LinkTo(e.key, e.text);
      if (!e.children.empty()) out += "\n" + Entries(e.children);
      out += "</li>\n";
    }
    return out + "</ul>";
  }

  std::string Render(const Contents& c) const {
    std::string labelledBy = ids_.Target(kContentsKey);
    std::string label = labelledBy.empty() ? " aria-label=\"Contents\"" : " aria-labelledby=\"" + labelledBy + "\"";
    return "<nav class=\"contents\"" + label + ">\n" + Entries(c.entries) + "\n</nav>";
  }

  std::string Render(const ContentsLink& /*link*/) const {
    std::string target = ids_.Target(kContentsKey);
    return target.empty() ? "" : "<p class=\"back\"><a href=\"#" + target + "\">Back to the contents</a></p>";
  }

  static std::string Render(const Edition& e) { return "<p class=\"edition\">" + Escape(e.text) + "</p>"; }
  static std::string Render(const Blank& /*blank*/) { return {}; }

  const Document& document_;
  HeadingIds ids_;
};

}  // namespace

std::string RenderHtml(const Document& document) { return HtmlWriter(document).Write(); }

}  // namespace tw::exporting
