// CommonMark: every block becomes the Markdown construct for what it is,
// its text escaped so that nothing in it turns into markup.
#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

#include "export/Identifiers.h"
#include "export/Renderers.h"

namespace tw::exporting {

namespace {

// A fill-in line still empty shows as a line to write on; the first
// underscore escaped, so the line is no rule (the rest can open nothing).
const std::string kFillLine = "\\" + std::string(40, '_');

// Backslash before every character CommonMark (and the common extensions:
// strike-through, math) could read as markup inside a line.
std::string EscapeInline(std::string_view text) {
  std::string out;
  for (char c : text) {
    // The grave accent that opens a quotation in the texts is printed as an
    // apostrophe, as the printout prints it.
    if (c == '`') c = '\'';
    if (std::string_view("\\*_[]<>&$~#|").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// A line that would open a block (a heading, a list, a quote, a setext
// rule) when it starts the line is escaped there.
std::string EscapeLineStart(std::string text) {
  if (text.empty()) return text;
  if (std::string_view("+-=>").find(text[0]) != std::string_view::npos) return "\\" + text;
  std::size_t digits = text.find_first_not_of("0123456789");
  if (digits != std::string::npos && digits > 0 && (text[digits] == '.' || text[digits] == ')'))
    text.insert(digits, "\\");
  return text;
}

std::string Escaped(std::string_view text) { return EscapeLineStart(EscapeInline(text)); }

std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

class MarkdownWriter {
 public:
  explicit MarkdownWriter(const Document& document) : document_(document), ids_(document, HeadingIds::For::Markdown) {}

  std::string Write() {
    for (const Block& block : document_.blocks) {
      std::string rendered = std::visit([&](const auto& content) { return Render(content); }, block.content);
      if (rendered.empty()) continue;
      if (!out_.empty()) out_ += "\n";
      out_ += rendered + "\n";
    }
    return out_;
  }

 private:
  // A link to a heading by the identifier a reader gives it; no raw HTML
  // anchors, which a safe reader drops.
  std::string LinkTo(const std::string& key, const std::string& text) const {
    std::string target = ids_.Target(key);
    return target.empty() ? EscapeInline(text) : "[" + EscapeInline(text) + "](#" + target + ")";
  }

  std::string Link(const TopicLink& link) const { return LinkTo(TopicKey(link.number), TopicNaming(link)); }

  std::string Links(const std::vector<TopicLink>& links) const {
    std::string out;
    for (const TopicLink& link : links) out += (out.empty() ? "" : "; ") + Link(link);
    return out;
  }

  static std::string Render(const Heading& h) {
    return std::string(static_cast<std::size_t>(h.level), '#') + " " + EscapeInline(h.text);
  }
  static std::string Render(const Paragraph& p) { return Escaped(p.text); }

  std::string Item(const ListItem& item, const std::string& indent) const {
    std::string text;
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
      std::string line = Escaped(Trimmed(item.lines[i]));
      if (i > 0) text += item.keepLineBreaks ? "\\\n" + indent + "  " : " ";
      text += line;
    }
    // The topics below the text are a paragraph of the item, not a line
    // break a word processor keeps.
    if (!item.links.empty()) {
      text += item.linksBelow ? "\n\n" + indent + "  " : " ";
      text += Escaped(item.linkLead) + Links(item.links);
    }
    // A task-list item, which CommonMark itself shows as "[ ]".
    std::string out = indent + (item.tickBox ? "- [ ] " : "- ") + text;
    for (const ListItem& child : item.children) out += (item.linksBelow ? "\n\n" : "\n") + Item(child, indent + "  ");
    return out;
  }

  // Items with a paragraph below their text stand apart, as a loose list.
  std::string Render(const List& list) const {
    bool loose = std::ranges::any_of(list.items, [](const ListItem& i) { return i.linksBelow && !i.links.empty(); });
    std::string out;
    for (const ListItem& item : list.items) out += (out.empty() ? "" : loose ? "\n\n" : "\n") + Item(item, "");
    return out;
  }

  // A list of label and value, which a word processor keeps as one.
  static std::string Render(const Fields& f) {
    std::string out;
    for (const Field& field : f.fields)
      out += (out.empty() ? "" : "\n") + std::string("- **") + EscapeInline(field.label) + "** " + EscapeInline(field.value);
    return out;
  }

  static std::string Render(const Preformatted& pre) {
    std::string fence = "```";
    for (const std::string& line : pre.lines)
      while (line.find(fence) != std::string::npos) fence += '`';
    std::string out = fence + "text\n";
    for (const std::string& line : pre.lines) out += line + "\n";
    return out + fence;
  }

  static std::string Render(const Box& box) { return "> " + Escaped(box.text); }
  static std::string Render(const Rule& /*rule*/) { return "---"; }

  // "NAME — what it is. See F110 TITLE." with the topic linked where the
  // document holds it.
  // "NAME — what it is. See F110 TITLE.", the topic linked where the
  // document holds it.
  std::string Render(const CrossReference& x) const {
    std::string out = Escaped(x.before.empty() ? x.name : x.before + (x.name.empty() ? "" : " " + x.name));
    if (!x.rest.empty()) out += (out.empty() ? "" : " — ") + EscapeInline(x.rest);
    if (!x.links.empty()) out += (out.empty() ? "" : ". ") + EscapeInline(x.lead) + " " + Links(x.links) + ".";
    return out;
  }

  static std::string Render(const GuideNote& note) { return "*" + EscapeInline(note.text) + "*"; }
  static std::string Render(const Disclaimer& d) { return Escaped(d.text); }

  // The question as a paragraph, its answers quoted below it a line each.
  static std::string Render(const Answers& answers) {
    std::string out = answers.question.empty() ? "" : Escaped(answers.question) + "\n\n";
    for (std::size_t i = 0; i < answers.lines.size(); ++i) {
      const std::string& line = answers.lines[i];
      out += "> " + (line.empty() ? kFillLine : Escaped(line));
      if (i + 1 < answers.lines.size()) out += "\\\n";
    }
    return out;
  }

  std::string Entries(const std::vector<ContentsEntry>& entries, const std::string& indent) const {
    std::string out;
    for (const ContentsEntry& e : entries) {
      out += indent + "- " + LinkTo(e.key, e.text) + "\n";
      out += Entries(e.children, indent + "  ");
    }
    return out;
  }

  std::string Render(const Contents& c) const {
    std::string list = Entries(c.entries, "");
    if (!list.empty()) list.pop_back();
    return list;
  }

  std::string Render(const ContentsLink& /*link*/) const {
    return ids_.Target(kContentsKey).empty() ? "" : LinkTo(kContentsKey, "Back to the contents");
  }

  static std::string Render(const PassageEnd& /*end*/) { return {}; }
  static std::string Render(const Edition& e) { return "*" + EscapeInline(e.text) + "*"; }
  static std::string Render(const Blank& /*blank*/) { return {}; }

  const Document& document_;
  HeadingIds ids_;
  std::string out_;
};

}  // namespace

std::string RenderMarkdown(const Document& document) { return MarkdownWriter(document).Write(); }

}  // namespace tw::exporting
