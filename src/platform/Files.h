#pragma once
// Data files by the program's names: an optional drive prefix ("A:".."Z:")
// and a plain file name. Every drive resolves to the home directory unless
// mapped elsewhere; reads fall back to the delivered data directory, writes
// always go to the home side. Saves are atomic and private (mode 0600).
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace tw {

// A failing file operation; the program ends with a report naming it.
// `detail` (where the file was looked for, its path) goes into what() only,
// so a short on-screen message can use Failure() alone.
class FileError : public std::runtime_error {
 public:
  // The detail (where the file was looked for) is left out when it only
  // says the file's name again.
  FileError(const std::string& file, const std::string& failure, const std::string& detail = "")
      : std::runtime_error(file + ": " + failure + (detail.empty() || detail == file ? "" : " (" + detail + ")")),
        file_(file),
        failure_(failure) {}
  const std::string& File() const { return file_; }
  const std::string& Failure() const { return failure_; }

 private:
  std::string file_, failure_;
};

class Files {
 public:
  Files(std::filesystem::path home, std::filesystem::path data);

  // The whole file as bytes; throws FileError when it cannot be read. A
  // file that is there but cannot be read (a directory, no permission) is
  // a failure, not a reason to fall back to the delivered copy.
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Whether anything stands at the name where it is read (a directory
  // too): what a reader will find there, or fail on.
  bool Present(const std::string& name) const;
  // The file a name reads: the home's (or its drive's) when anything
  // stands there, else the delivered one. A report names it by this path,
  // never by its drive letter.
  std::filesystem::path PathOf(const std::string& name) const;
  // Replaces the file: a temporary file of an unpredictable name in the
  // same directory, created 0600 and never through a symbolic link, locked
  // while it is written, flushed to disk, renamed over the old one, and the
  // directory flushed too.
  void Write(const std::string& name, const std::string& bytes);
  // False when there was nothing to delete.
  bool Delete(const std::string& name);

  // Removes the temporary files that an interrupted save left in the home
  // and the mapped directories: only files named as a save names them,
  // owned by this user, and not held by a save still running. Returns how
  // many were removed.
  int RemoveStaleTemporaries() const;
  // Whether a directory entry is named as a save's temporary file.
  static bool IsTemporaryName(const std::string& entry);

  void MapDrive(char letter, std::filesystem::path dir);
  const std::filesystem::path& Home() const { return home_; }
  const std::filesystem::path& Data() const { return data_; }

  // Where a name is written (also the first place it is read from).
  std::filesystem::path WritePath(const std::string& name) const;

  // Called with the temporary file just before it is renamed into place;
  // a throw there leaves the old file as it was (tests use it).
  std::function<void(const std::filesystem::path&)> beforeRename;
  // The random part of the next temporary name; unset, it comes from the
  // system's random source (tests plant files at a name they choose).
  std::function<std::string()> temporarySuffix;

 private:
  struct Parsed {
    std::filesystem::path dir;
    std::string file;
  };
  Parsed Parse(const std::string& name) const;
  std::string NextSuffix() const;

  std::filesystem::path home_, data_;
  std::map<char, std::filesystem::path> drives_;
};

// Creates the home directory 0700 whatever the umask (missing parents as
// the umask gives them); an existing home keeps its mode. Throws FileError
// naming the home when it cannot be used, a dangling symbolic link included.
void CreateHome(const std::filesystem::path& home);

// Creates an empty file of mode 0600 when nothing stands at that name yet;
// an existing file (or a symbolic link) is left as it is.
void CreatePrivateFile(const std::filesystem::path& path);
// Throws a FileError naming the delivered data's directory when it is not
// there or cannot be read.
void CheckDataDirectory(const std::filesystem::path& dir);

}  // namespace tw
