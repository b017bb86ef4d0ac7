#include "export/Output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "export/Errors.h"
#include "platform/Files.h"
#include "platform/Posix.h"

namespace tw::exporting {

namespace fs = std::filesystem;

Written WriteStandardOutput(std::string_view bytes) {
  // A closed pipe is an answer to report, not a signal to die of.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  if (WriteAll(STDOUT_FILENO, bytes)) return Written::All;
  return errno == EPIPE ? Written::ReaderGone : Written::Failed;
}

void SaveOutputFile(const std::string& path, const std::string& bytes) {
  fs::path target(path);
  std::string name = target.filename().string();
  fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  // The program's file names are plain names; these two characters would
  // read as a drive or another directory there.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(":\\") != std::string::npos)
    throw Failure("cannot save to '" + path + "': give a file name without ':' or '\\'");
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw Failure("cannot save to '" + path + "': there is no directory " + dir.string());
  try {
    Files(dir, {}).Write(name, bytes);
  } catch (const FileError& error) {
    throw Failure(path + ": " + error.Failure());
  }
}

}  // namespace tw::exporting
