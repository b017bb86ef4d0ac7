// An export from its request to its bytes: the name resolved, the program
// set up for the state and the firm, the document built and rendered.
#include "export/Export.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "export/Builders.h"
#include "export/Catalog.h"
#include "export/Errors.h"
#include "export/Output.h"
#include "export/Renderers.h"
#include "export/Session.h"
#include "export/StoredFiles.h"
#include "export/TopicShelf.h"
#include "platform/Basic.h"

namespace tw::exporting {

namespace {

const char* const kUsageHint = "tradewise export --list shows what can be exported; tradewise --help the options";

// What can be exported, one name a line.
std::string ListText(TopicShelf& shelf, const std::vector<MenuTopic>& menu) {
  std::string out = "Documents:\n";
  for (const NamedDocument& d : NamedDocuments()) out += "  " + Fit(d.name, 10) + " " + d.what + "\n";
  out += "\nTopics of the menus, by their code:\n";
  for (const MenuTopic& topic : menu) {
    std::string files;
    for (const std::string& n : ReferenceNumbers(MenuReferences(shelf.program(), topic)))
      files += (files.empty() ? "" : " ") + ("F" + n);
    out += "  " + Fit(topic.code, 6) + " " + topic.description + " (" + files + ")\n";
  }
  out += "\nTopics the index and the cross-references lead to, by their file name:\n";
  for (const std::string& n : TopicsOffTheMenus(shelf, menu)) out += "  F" + n + "   " + shelf.Title(n) + "\n";
  return out;
}

Document Build(TopicShelf& shelf, const Choice& choice, const Request& request, const std::vector<MenuTopic>& menu) {
  switch (choice.kind) {
    case DocumentKind::Topic: return TopicDocument(shelf, choice);
    case DocumentKind::Index: return IndexDocument(shelf);
    case DocumentKind::Checklist: return ChecklistDocument(shelf, request.withTopics);
    case DocumentKind::Worksheet: return WorksheetDocument(shelf, choice.code, request.blankTemplate);
    case DocumentKind::SelfTest: return SelfTestDocument(shelf);
    case DocumentKind::Library: return LibraryDocument(shelf, menu);
  }
  return {};
}

std::string Render(const Document& document, Format format) {
  switch (format) {
    case Format::Markdown: return RenderMarkdown(document);
    case Format::Html: return RenderHtml(document);
    case Format::Text: break;
  }
  return RenderText(document);
}

// The document's bytes; a file error as the reader threw it.
std::string ExportDocument(const Request& request, const Environment& environment) {
  Session session(environment.files, environment.today);
  Program& p = session.program();
  TopicShelf shelf(p);
  session.ReadDrives();
  if (request.list) return ListText(shelf, environment.menuTopics);
  // An unknown name is reported before anything else is needed.
  Choice choice = Resolve(p, request.what, environment.menuTopics);
  if (request.blankTemplate && choice.kind != DocumentKind::Worksheet)
    throw BadUsage("--template goes with plan, mark or hire");
  if (request.withTopics && choice.kind != DocumentKind::Checklist) throw BadUsage("--with-topics goes with checklist");
  session.Configure(request.state);
  // A menu topic's references may follow the firm's entity, known now.
  choice = Resolve(p, request.what, environment.menuTopics);
  Document document = Build(shelf, choice, request, environment.menuTopics);
  Date(document, environment.today);
  return Render(document, request.format);
}

}  // namespace

std::string Export(const Request& request, const Environment& environment) {
  try {
    return ExportDocument(request, environment);
  } catch (const FileError& error) {
    throw Failure(ReportByPath(environment.files, error));
  }
}

int RunExport(const Request& request, const Environment& environment) {
  try {
    std::string bytes = Export(request, environment);
    if (!request.output.empty()) {
      SaveOutputFile(request.output, bytes);
      return 0;
    }
    Written written = WriteStandardOutput(bytes);
    if (written == Written::Failed) throw Failure(std::string("cannot write to standard output: ") + std::strerror(errno));
    return 0;
  } catch (const ExportError& error) {
    std::cerr << "tradewise: " << error.what() << "\n";
    if (error.Status() == kExitUsage) std::cerr << kUsageHint << "\n";
    return error.Status();
  } catch (const FileError& error) {
    std::cerr << "tradewise: " << error.what() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "tradewise: " << error.what() << "\n";
  }
  return kExitFailure;
}

}  // namespace tw::exporting
