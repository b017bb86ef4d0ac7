#pragma once
// The documents an export can make, each from the program's own readers
// for the program's state and firm.
#include <string>
#include <vector>

#include "export/Catalog.h"
#include "export/Document.h"
#include "export/Export.h"
#include "export/TopicShelf.h"

namespace tw::exporting {

// A topic: the files of its reference list, then the disclaimer.
Document TopicDocument(TopicShelf& shelf, const Choice& choice);
// Every topic for the state: the menus' topics in menu order, then the
// topics only the index and the cross-references reach, in file order.
Document LibraryDocument(TopicShelf& shelf, const std::vector<MenuTopic>& menu);
// The topic index, each entry with its topics.
Document IndexDocument(TopicShelf& shelf);
// The start-up checklist for the firm profile; a failure without one.
// `withTopics`: the topics its items name follow it.
Document ChecklistDocument(TopicShelf& shelf, bool withTopics);
// Appends the topics a checklist's items name, each once, and the
// disclaimer after them.
void AppendChecklistTopics(TopicShelf& shelf, Document& checklist);
// PLAN, MARK or HIRE: the saved worksheet (a failure when none is saved)
// or the blank template.
Document WorksheetDocument(TopicShelf& shelf, const std::string& code, bool blankTemplate);
// The self-test: its pages of questions, then how it is scored.
Document SelfTestDocument(TopicShelf& shelf);

// The disclaimer that closes the topics, as text rather than a box.
Block DisclaimerBlock(Program& p);

// The topic numbers a library holds after the menus' own: those the index
// and the cross-references reach, in file order.
std::vector<std::string> TopicsOffTheMenus(TopicShelf& shelf, const std::vector<MenuTopic>& menu);

}  // namespace tw::exporting
