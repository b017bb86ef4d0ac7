#pragma once
// A table the texts set in fixed columns, read as rows of cells: the
// columns are where every line leaves a blank column before text, a row
// goes on in the lines below it that leave its first cell empty (or begin
// it in small letters), and the rows above a rule are its heading.
#include <optional>
#include <string>
#include <vector>

namespace tw::exporting {

using Row = std::vector<std::string>;

struct ColumnTable {
  std::vector<Row> header;  // none when the table has no heading row
  std::vector<Row> rows;
  // The first column names its rows (the heading leaves its cell empty).
  bool rowLabels = false;
};

// The table in the lines as shown (UTF-8, without trailing blanks), rules
// of ═, ─, = or - among them; nothing when they hold fewer than two
// columns or two rows.
std::optional<ColumnTable> ReadColumnTable(const std::vector<std::string>& shown);

}  // namespace tw::exporting
