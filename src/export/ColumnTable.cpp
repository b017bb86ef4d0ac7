#include "export/ColumnTable.h"

#include <algorithm>
#include <cctype>

#include "export/ShownText.h"

namespace tw::exporting {

namespace {

constexpr std::size_t kShortestRule = 5;

// A line as its characters (UTF-8 sequences), so columns count characters.
std::vector<std::string> Characters(const std::string& line) {
  std::vector<std::string> out;
  for (char c : line) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty()) out.back() += c;
    else out.emplace_back(1, c);
  }
  return out;
}

bool IsRuleLine(const std::vector<std::string>& chars) {
  std::vector<std::string> marks;
  for (const std::string& c : chars)
    if (c != " ") marks.push_back(c);
  if (marks.size() < kShortestRule) return false;
  bool one = std::all_of(marks.begin(), marks.end(), [&](const std::string& c) { return c == marks.front(); });
  return one && (marks.front() == "═" || marks.front() == "─" || marks.front() == "=" || marks.front() == "-");
}

struct Lines {
  std::vector<std::vector<std::string>> chars;
  std::vector<bool> rule;
};

bool BlankColumn(const Lines& lines, std::size_t c) {
  for (std::size_t i = 0; i < lines.chars.size(); ++i)
    if (!lines.rule[i] && c < lines.chars[i].size() && lines.chars[i][c] != " ") return false;
  return true;
}

// Where each column starts: after `gap` columns every line leaves blank.
std::vector<std::size_t> ColumnStarts(const Lines& lines, std::size_t gap) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < lines.chars.size(); ++i)
    if (!lines.rule[i]) width = std::max(width, lines.chars[i].size());
  std::vector<std::size_t> starts;
  for (std::size_t c = 0; c < width; ++c) {
    if (BlankColumn(lines, c)) continue;
    bool gapBefore = c >= gap;
    for (std::size_t g = 1; g <= gap && gapBefore; ++g) gapBefore = BlankColumn(lines, c - g);
    if (starts.empty() || gapBefore) starts.push_back(c);
  }
  return starts;
}

Row CellsOf(const std::vector<std::string>& chars, const std::vector<std::size_t>& starts) {
  Row cells;
  for (std::size_t k = 0; k < starts.size(); ++k) {
    std::size_t end = k + 1 < starts.size() ? starts[k + 1] : chars.size();
    std::string cell;
    for (std::size_t c = starts[k]; c < end && c < chars.size(); ++c) cell += chars[c];
    cells.push_back(Trim(cell));
  }
  return cells;
}

// A line that goes on with the row above: its first cell empty, set in
// from the column's start, or begun in small letters.
bool GoesOn(const Row& cells, bool setIn) {
  return setIn || cells.front().empty() || std::islower(static_cast<unsigned char>(cells.front()[0]));
}

void Append(Row& row, const Row& more) {
  for (std::size_t k = 0; k < row.size(); ++k) {
    if (more[k].empty()) continue;
    bool broken = !row[k].empty() && row[k].back() == '-';
    row[k] += (row[k].empty() || broken ? "" : " ") + more[k];
  }
}

struct Line {
  Row cells;
  bool setIn = false;  // its text begins right of the first column's start
  bool aboveRule = false;
};

void AddRow(std::vector<Row>& rows, const Line& line) {
  if (!rows.empty() && GoesOn(line.cells, line.setIn)) Append(rows.back(), line.cells);
  else rows.push_back(line.cells);
}

bool HoldsDigit(const Row& row) {
  return std::any_of(row.begin(), row.end(), [](const std::string& cell) {
    return std::any_of(cell.begin(), cell.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  });
}

}  // namespace

std::optional<ColumnTable> ReadColumnTable(const std::vector<std::string>& shown) {
  Lines lines;
  for (const std::string& line : shown) {
    lines.chars.push_back(Characters(line));
    lines.rule.push_back(IsRuleLine(lines.chars.back()));
  }
  // A table framed by rules sets its columns as close as one blank apart;
  // one without keeps two between them, as a blank inside a cell has one.
  bool framed = std::find(lines.rule.begin(), lines.rule.end(), true) != lines.rule.end();
  std::vector<std::size_t> starts = ColumnStarts(lines, framed ? 1 : 2);
  if (starts.size() < 2) return std::nullopt;
  std::vector<Line> read;
  bool ruled = false;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (lines.rule[i]) {
      ruled = ruled || !read.empty();
      continue;
    }
    std::size_t first = shown[i].find_first_not_of(' ');
    read.push_back({CellsOf(lines.chars[i], starts), first != std::string::npos && first > starts.front(), !ruled});
  }
  // The rows above the first rule head the table, when rows follow it.
  bool headed = ruled && std::any_of(read.begin(), read.end(), [](const Line& l) { return !l.aboveRule; });
  ColumnTable table;
  for (const Line& line : read) AddRow(headed && line.aboveRule ? table.header : table.rows, line);
  // Without a rule, a first row of words alone is the heading.
  if (!ruled && !table.rows.empty() && !HoldsDigit(table.rows.front())) {
    table.header.push_back(table.rows.front());
    table.rows.erase(table.rows.begin());
  }
  if (table.rows.empty()) return std::nullopt;
  table.rowLabels = !table.header.empty() && table.header.front().front().empty();
  return table;
}

}  // namespace tw::exporting
