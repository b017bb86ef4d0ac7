#pragma once
// Where a document goes: standard output, or a file saved as the program
// saves every file.
#include <string>
#include <string_view>

namespace tw::exporting {

enum class Written { All, ReaderGone, Failed };

// All the bytes to standard output. A reader that stopped reading (a
// closed pipe, as `| head` leaves it) ends the output quietly: ReaderGone.
// Failed leaves errno telling why.
Written WriteStandardOutput(std::string_view bytes);

// Saves the bytes at the path as every file of the program is saved: a
// private temporary file in the same directory, flushed, renamed into
// place. Through a symbolic link, the file it names is saved; a file
// already there keeps its permissions. The directory must exist. Throws
// ExportError.
void SaveOutputFile(const std::string& path, const std::string& bytes);

}  // namespace tw::exporting
