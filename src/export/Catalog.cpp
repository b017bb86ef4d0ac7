#include "export/Catalog.h"

#include <algorithm>
#include <cctype>

#include "export/Errors.h"
#include "platform/Basic.h"
#include "topics/Topics.h"

namespace tw::exporting {

namespace {

constexpr std::size_t kNearest = 3;

// Edits that turn one name into the other.
std::size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// "F211", "f211" or "F211.QDX": the topic number, or "".
std::string FileNumber(const std::string& upper) {
  std::string name = upper.size() == 8 && upper.substr(4) == ".QDX" ? upper.substr(0, 4) : upper;
  bool digits = name.size() == 4 && name[0] == 'F' &&
                std::all_of(name.begin() + 1, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  return digits ? name.substr(1) : "";
}

[[noreturn]] void Unknown(const std::string& what, const std::vector<MenuTopic>& menu) {
  std::vector<std::string> names;
  for (const NamedDocument& d : NamedDocuments()) names.emplace_back(d.name);
  for (const MenuTopic& topic : menu) names.push_back(topic.code);
  std::string wanted = Upper(what);
  std::stable_sort(names.begin(), names.end(), [&wanted](const std::string& a, const std::string& b) {
    return Distance(wanted, Upper(a)) < Distance(wanted, Upper(b));
  });
  std::string nearest;
  for (std::size_t i = 0; i < kNearest && i < names.size(); ++i) nearest += (i ? ", " : "") + names[i];
  throw Failure("no topic '" + what + "' (nearest: " + nearest + "; tradewise export --list shows them all)");
}

}  // namespace

const std::vector<NamedDocument>& NamedDocuments() {
  static const std::vector<NamedDocument> documents = {
      {"index", "the topic index, each entry with its topics"},
      {"checklist", "the start-up checklist for the firm in FIRMINFO.QDX"},
      {"plan", "the business plan worksheet saved in PLAN.QDX (--template: the blank one)"},
      {"mark", "the marketing feasibility study saved in MARK.QDX (--template: the blank one)"},
      {"hire", "the hiring and personnel policy saved in HIRE.QDX (--template: the blank one)"},
      {"selftest", "the entrepreneurs' self-test: its questions and its scoring"},
      {"library", "every topic for the state in one document, with its contents"},
  };
  return documents;
}

std::string MenuReferences(const Program& p, const MenuTopic& topic) {
  if (!topic.sCorporationReferences.empty() && p.Firm.Entity.substr(0, 5) == "S Cor") return topic.sCorporationReferences;
  return topic.references;
}

Choice Resolve(const Program& p, const std::string& what, const std::vector<MenuTopic>& menu) {
  std::string upper = Upper(what);
  static const std::vector<std::pair<std::string, DocumentKind>> kinds = {
      {"INDEX", DocumentKind::Index},        {"CHECKLIST", DocumentKind::Checklist}, {"PLAN", DocumentKind::Worksheet},
      {"MARK", DocumentKind::Worksheet},     {"HIRE", DocumentKind::Worksheet},      {"SELFTEST", DocumentKind::SelfTest},
      {"LIBRARY", DocumentKind::Library}};
  for (const auto& [name, kind] : kinds)
    if (upper == name) return {kind, name, "", ""};
  for (const MenuTopic& topic : menu)
    if (upper == topic.code) return {DocumentKind::Topic, topic.code, topic.description, MenuReferences(p, topic)};
  std::string number = FileNumber(upper);
  if (!number.empty() && p.svc.files.Exists(TopicFileName(p, number)))
    return {DocumentKind::Topic, "F" + number, "", "\\" + number};
  Unknown(what, menu);
}

}  // namespace tw::exporting
