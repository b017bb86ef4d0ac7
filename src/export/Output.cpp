#include "export/Output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>

#include "export/Errors.h"
#include "platform/Files.h"
#include "platform/Posix.h"

namespace tw::exporting {

namespace fs = std::filesystem;

namespace {

constexpr int kMostLinks = 40;  // as the system gives up on a loop of links

// The file a path names at the end of its symbolic links (which need not
// exist yet): a document is written through a link, as cp and sort -o do.
fs::path ThroughLinks(const fs::path& path) {
  fs::path target = path;
  std::error_code ec;
  for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
    if (hops == kMostLinks) throw Failure("cannot save to '" + path.string() + "': too many levels of symbolic links");
    fs::path link = fs::read_symlink(target, ec);
    if (ec) throw Failure("cannot save to '" + path.string() + "': " + ec.message());
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return target;
}

// The permission bits of a regular file already at the path.
std::optional<mode_t> ModeOfExisting(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return st.st_mode & 07777;
}

}  // namespace

Written WriteStandardOutput(std::string_view bytes) {
  // A closed pipe is an answer to report, not a signal to die of.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  if (WriteAll(STDOUT_FILENO, bytes)) return Written::All;
  return errno == EPIPE ? Written::ReaderGone : Written::Failed;
}

void SaveOutputFile(const std::string& path, const std::string& bytes) {
  fs::path target = ThroughLinks(path);
  std::string name = target.filename().string();
  fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  // The program's file names are plain names; these two characters would
  // read as a drive or another directory there.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(":\\") != std::string::npos)
    throw Failure("cannot save to '" + path + "': give a file name without ':' or '\\'");
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw Failure("cannot save to '" + path + "': there is no directory " + dir.string());
  Files files(dir, {});
  // A file already there keeps the permissions its owner gave it; a new
  // one is private, as every file the program saves.
  if (std::optional<mode_t> mode = ModeOfExisting(target)) {
    files.beforeRename = [mode](const fs::path& temporary) {
      if (::chmod(temporary.c_str(), *mode) != 0) throw FileError(temporary.string(), std::strerror(errno));
    };
  }
  try {
    files.Write(name, bytes);
  } catch (const FileError& error) {
    throw Failure(path + ": " + error.Failure());
  }
}

}  // namespace tw::exporting
