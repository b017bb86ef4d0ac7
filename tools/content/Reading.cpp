// Reading a data file as the program's field reader does: where it stops,
// how its lines end, and what the reader makes of quotes, commas and blanks.
#include <fstream>
#include <sstream>

#include "platform/FieldReader.h"
#include "tools/content/Checking.h"

namespace fs = std::filesystem;

namespace tw::content {

namespace {

constexpr std::size_t kFieldLimit = 255;

// Bytes that look like text saved as UTF-8 rather than code page 437.
bool LooksLikeUtf8(const std::string& s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    auto b1 = static_cast<unsigned char>(s[i + 1]);
    bool cont1 = (b1 & 0xC0) == 0x80;
    if ((b0 == 0xC2 && b1 >= 0xA0 && b1 <= 0xBF) || (b0 == 0xC3 && cont1)) return true;
    if (i + 2 < s.size() && b0 == 0xE2 && b1 >= 0x80 && b1 <= 0x9F &&
        (static_cast<unsigned char>(s[i + 2]) & 0xC0) == 0x80)
      return true;
  }
  return false;
}

// The bytes of a line, whatever the format.
void CheckBytes(Context& c, const std::string& file, int line, const std::string& raw) {
  for (unsigned char ch : raw) {
    if (ch == '\t') {
      c.Add(file, line, Severity::Error, "holds a tab: the reader keeps it and the screen shows its glyph");
      break;
    }
  }
  for (unsigned char ch : raw) {
    if (ch < 32 && ch != '\t' && ch != 16) {
      c.Add(file, line, Severity::Warning, "holds the control byte " + Str(ch));
      break;
    }
  }
  if (LooksLikeUtf8(raw))
    c.Add(file, line, Severity::Warning, "looks like UTF-8 text: files are code page 437 bytes");
}

// A line that opens with a double quote at `start`; the length of its field.
std::size_t CheckQuotedLine(Context& c, const std::string& file, int line, const std::string& raw,
                            std::size_t start) {
  std::size_t close = raw.find('"', start + 1);
  if (close == std::string::npos) {
    c.Add(file, line, Severity::Warning, "the double quote that opens the line is never closed");
    return raw.size() - start - 1;
  }
  std::string rest = raw.substr(close + 1);
  if (!rest.empty() && rest[0] == ',')
    c.Add(file, line, Severity::Error, "a comma after the closing quote makes the rest another line");
  else if (!IsBlank(rest))
    c.Add(file, line, Severity::Error, "text after the closing quote is dropped: \"" + rest + "\"");
  return close - start - 1;
}

// A line without quotes, its text starting at `start`.
void CheckUnquotedLine(Context& c, const std::string& file, int line, const std::string& raw, std::size_t start) {
  if (raw.find(',') != std::string::npos) {
    std::size_t parts = ReadAllFields(file, raw + "\r\n").size();
    c.Add(file, line, Severity::Error,
          "holds a comma outside double quotes: the reader splits it into " + Str(parts) +
              " lines (enclose the line in double quotes)");
  }
  if (start > 0)
    c.Add(file, line, Severity::Warning,
          "starts with blanks that the reader skips: enclose the line in double quotes to keep them");
  if (raw.find('"') != std::string::npos)
    c.Add(file, line, Severity::Warning, "holds a double quote, which the text format cannot carry");
}

void CheckRawLine(Context& c, const std::string& file, int line, const std::string& raw, bool textFormat) {
  CheckBytes(c, file, line, raw);
  if (!textFormat) return;

  std::size_t start = raw.find_first_not_of(' ');
  if (start == std::string::npos) return;
  std::size_t length = raw.size() - start;
  if (raw[start] == '"')
    length = CheckQuotedLine(c, file, line, raw, start);
  else
    CheckUnquotedLine(c, file, line, raw, start);
  if (length > kFieldLimit)
    c.Add(file, line, Severity::Error,
          "is " + Str(length) + " characters: the reader stops a field at 255 and shows the rest as another line");
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The reader ends a text at a Ctrl-Z; a byte order mark would be shown.
void CheckEnds(Context& c, const std::string& file, std::string& bytes) {
  std::size_t eof = bytes.find('\x1a');
  if (eof != std::string::npos) {
    if (eof + 1 < bytes.size())
      c.Add(file, static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(eof), '\n')) + 1,
            Severity::Warning, "text after the end-of-file mark (Ctrl-Z) is never read");
    bytes.resize(eof);
  }
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
    c.Add(file, 1, Severity::Error, "begins with a UTF-8 byte order mark: files are code page 437 bytes");
}

struct RawLine {
  std::string text;
  int number;
};

// The line ends other than CR LF, counted with the first line of each.
struct LineEnds {
  int lfOnly = 0, crOnly = 0, firstLf = 0, firstCr = 0;
  bool unterminated = false;
};

// Where the line after the one ending at `end` starts.
std::size_t AfterLineEnd(const std::string& bytes, std::size_t end, int number, LineEnds& ends) {
  if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') return end + 2;
  if (bytes[end] == '\n' && !ends.lfOnly++) ends.firstLf = number;
  if (bytes[end] == '\r' && !ends.crOnly++) ends.firstCr = number;
  return end + 1;
}

// Lines split where the reader ends a field at a line end.
std::vector<RawLine> SplitLines(const std::string& bytes, LineEnds& ends) {
  std::vector<RawLine> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    int number = static_cast<int>(lines.size()) + 1;
    if (end == std::string::npos) {
      lines.push_back({bytes.substr(pos), number});
      ends.unterminated = true;
      break;
    }
    lines.push_back({bytes.substr(pos, end - pos), number});
    pos = AfterLineEnd(bytes, end, number, ends);
  }
  return lines;
}

void ReportLineEnds(Context& c, const std::string& file, const LineEnds& ends, const std::vector<RawLine>& lines) {
  if (ends.lfOnly)
    c.Add(file, ends.firstLf, Severity::Error,
          "line ends with LF alone (" + Str(ends.lfOnly) + " lines in the file): data files end lines with CR LF");
  if (ends.crOnly)
    c.Add(file, ends.firstCr, Severity::Error,
          "line ends with CR alone (" + Str(ends.crOnly) + " lines in the file): data files end lines with CR LF");
  if (ends.unterminated) c.Add(file, lines.back().number, Severity::Warning, "the last line has no CR LF");
}

// The fields of each line, as the reader gives them; when they differ from
// the reader's fields of the whole file, the whole file's without lines.
void ReadFields(Context& c, const std::string& file, const std::vector<RawLine>& lines, const std::string& bytes,
                std::vector<Field>& fields) {
  for (const RawLine& l : lines)
    for (std::string& f : ReadAllFields(file, l.text + "\r\n")) fields.push_back({std::move(f), l.number});
  std::vector<std::string> whole = ReadAllFields(file, bytes);
  bool same = whole.size() == fields.size();
  for (std::size_t i = 0; same && i < whole.size(); ++i) same = whole[i] == fields[i].text;
  if (!same) {
    c.Add(file, 0, Severity::Warning, "its fields could not be matched to its lines; line numbers are left out");
    fields.clear();
    for (std::string& f : whole) fields.push_back({std::move(f), 0});
  }
}

}  // namespace

bool Load(Context& c, const std::string& file, std::vector<Field>& fields, bool textFormat) {
  fields.clear();
  fs::path path = c.dir / file;
  if (!fs::is_regular_file(path)) return false;
  std::string bytes = ReadBytes(path);
  CheckEnds(c, file, bytes);
  LineEnds ends;
  std::vector<RawLine> lines = SplitLines(bytes, ends);
  ReportLineEnds(c, file, ends, lines);
  for (const RawLine& l : lines) CheckRawLine(c, file, l.number, l.text, textFormat);
  ReadFields(c, file, lines, bytes, fields);
  return true;
}

}  // namespace tw::content
