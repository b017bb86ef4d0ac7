#pragma once
// A document as the export sees it: blocks of text, each with the lines
// the plain-text form prints and what the Markdown and HTML forms need to
// show the same text with its structure (headings, paragraphs, lists,
// preformatted columns, links between topics). All text is UTF-8.
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "export/ColumnTable.h"

namespace tw::exporting {

// A topic a line leads to: its number ("247") and its title line.
struct TopicLink {
  std::string number;
  std::string title;
};

// A heading: the topic's title, a heading of its text, a checklist section.
struct Heading {
  int level = 1;  // 1 the document's title
  std::string text;
  // What links to it go by ("f247" for topic F247, "menu-mony"); the
  // renderers give it the identifier Markdown readers derive from its text.
  std::vector<std::string> keys;
  // It heads a passage for the state alone, which a PassageEnd closes.
  bool statePassage = false;
};

// Running text: its lines make one paragraph.
struct Paragraph {
  std::string text;
};

// One entry of a list: its lines either run on as one text (a topic's
// bullet) or keep their breaks (a checklist item and the lines that
// continue it, laid out by column).
struct ListItem {
  std::vector<std::string> lines;
  bool keepLineBreaks = false;
  // The topics behind the item; `linkLead` introduces them ("More: ").
  std::vector<TopicLink> links;
  std::string linkLead;
  // Said on a line of its own below the item's text rather than after it.
  bool linksBelow = false;
  std::vector<ListItem> children;
  // A thing to do: a box to tick before it.
  bool tickBox = false;
};

// An item of running text alone.
inline ListItem TextItem(std::string text) {
  ListItem item;
  item.lines.push_back(std::move(text));
  return item;
}

struct List {
  std::vector<ListItem> items;
};

// Label and value pairs: the firm's data at the head of the checklist.
struct Field {
  std::string label;
  std::string value;
};
struct Fields {
  std::vector<Field> fields;
};

// Lines laid out by column: tables, with the rules that frame them, and
// the table's cells where its columns could be read.
struct Preformatted {
  std::vector<std::string> lines;
  std::optional<ColumnTable> table;
};

// A passage of running text the topic draws in a box.
struct Box {
  std::string text;
};

// A ruled line standing on its own.
struct Rule {};

// A line that names another topic and leads to it; every form says which
// topic (its file and title) after what the line says.
struct CrossReference {
  std::string before;  // what the line says before the name
  std::string name;    // what the line calls the topic; "" when the line only leads there
  std::string rest;    // what the line says after the name
  std::vector<TopicLink> links;
  std::string lead = "See";  // says the topics: "See F110 THE SOLE PROPRIETORSHIP."
};

// The reference to the state's guide book after a topic.
struct GuideNote {
  std::string text;
};

// The publisher's disclaimer after the topics.
struct Disclaimer {
  std::string text;
};

// A worksheet's question and the fill-in lines below it: the answers
// written so far, "" for a line still to fill in.
struct Answers {
  std::string question;  // "" when a heading asks it
  std::vector<std::string> lines;
};

// The table of contents of a document of many topics (its heading is a
// heading of its own, keyed kContentsKey).
struct ContentsEntry {
  std::string text;
  std::string key;  // where it leads; "" for a group's name
  std::vector<ContentsEntry> children;
};
struct Contents {
  std::vector<ContentsEntry> entries;
};
inline constexpr const char* kContentsKey = "contents";

// A way back to the contents, at the end of a part of the document.
struct ContentsLink {};

// Under the title: the law the document gives is the edition's, and the
// day it was exported.
struct Edition {
  std::string text;
};

// Where a state's passage ends.
struct PassageEnd {};

// A blank line of the text: it only separates the blocks around it.
struct Blank {};

using Content = std::variant<Heading, Paragraph, List, Fields, Preformatted, Box, Rule, CrossReference, GuideNote,
                             Disclaimer, Answers, Contents, ContentsLink, Edition, PassageEnd, Blank>;

struct Block {
  Content content;
  // The block as the text form prints it, line by line; a heading made up
  // for the other forms alone has none.
  std::vector<std::string> text;
};

struct Document {
  std::string title;
  std::vector<Block> blocks;
  // The topics the document holds under a heading of their own (keyed
  // TopicKey): a link to one of them goes there, to any other names it.
  std::set<std::string> anchoredTopics;
  // The day of the export, MM-DD-YYYY ("" in a document not dated).
  std::string exported;

  bool Holds(const TopicLink& link) const { return anchoredTopics.contains(link.number); }
};

// What the program's knowledge is: its edition.
inline constexpr const char* kEditionName = "TRADEWISE, edition of January 1990";

// Dates the document: the Edition block under its title (its first
// heading) and the day it was exported.
void Date(Document& document, const std::string& today);

// The text of the first heading among the blocks, "" when there is none.
std::string FirstHeading(const std::vector<Block>& blocks);

// The key of a topic's heading within a document: "f247".
std::string TopicKey(const std::string& number);
// How a topic is named, in words a reader can look it up by (its heading
// in a document of many topics): "F247 INCOME TAX WITHHOLDING".
std::string TopicNaming(const TopicLink& link);
// Several, with semicolons between.
std::string TopicNamings(const std::vector<TopicLink>& links);

}  // namespace tw::exporting
