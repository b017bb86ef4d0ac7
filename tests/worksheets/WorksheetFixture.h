#pragma once
// A small marketing worksheet in the home directory, reached from the
// Business Start Up menu. Its lines in TextLines:
//   1-6    introduction (line 2 starts with ">" but is no answer line)
//   7-8    shared instructions
//   9      first worksheet line (PrintFrom), 10 a question with a comma,
//   11 12  answers, 13 question, 14 15 16 answers, 17 blank, 18 question,
//   19     answer, 20 blank, 21 the end line (PrintEnd), 22 the closing line.
// The editor starts with line 7 on the cursor row.
#include <string>

#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "support/Harness.h"

namespace tw::test {

constexpr int kFirstLine = 9, kLastLine = 21, kStartLine = 7;

inline std::string Config(const std::string& drives) {
  return RecordLine({QuotedField("Y"), QuotedField("OHIO"), QuotedField("OH"), QuotedField(drives),
                     QuotedField("03-15-1990"), QuotedField("Y"), NumberField(0)});
}

inline std::string MarkTemplate() {
  return Lines({"TITLE RULE", "\"   Question one, with comma\"", ">", ">", "\"   Question two\"", ">", ">", ">",
                "", "\"   Question three\"", ">", "", "\"     --END OF WORKSHEET--\""});
}

// Configured with the given drive letters ("CC" a hard disk, "AB" two
// diskette drives), the MARK files written, and Enter on MARK.
inline Scenario& Mark(Scenario& s, const std::string& drives = "CC") {
  s.Date("03-15-1990")
      .HomeFile("CFIG.QDX", Config(drives))
      .HomeFile("F212.QDX", Lines({"MARK INTRO", ">not an answer", "intro 3", "intro 4", "intro 5", "intro end"}))
      .HomeFile("F213.QDX", Lines({"HOW TO", "common end"}))
      .HomeFile("F214.QDX", MarkTemplate());
  return s.Keys({"Right", "Down", "Down", "Down", "Enter"});
}

// A new worksheet open in the editor with `line` on the cursor row.
inline Scenario& NewMark(Scenario& s, int line = 11, const std::string& drives = "CC") {
  Mark(s, drives).Keys({"S", "Enter"});
  return s.Key("Down", line - kStartLine);
}

// An answer line as stored after editing: the marker, then blanks with the
// given characters at their 1-based positions.
inline std::string Answer(std::initializer_list<std::pair<int, char>> at) {
  std::string line = Chr(16) + Repeat(' ', 70);
  for (auto [position, c] : at) line[static_cast<std::size_t>(position - 1)] = c;
  return line;
}

}  // namespace tw::test
