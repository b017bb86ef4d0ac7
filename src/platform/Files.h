#pragma once
// Data files by the program's names: an optional drive prefix ("A:".."Z:")
// and a plain file name. Every drive resolves to the home directory unless
// mapped elsewhere; reads fall back to the delivered data directory, writes
// always go to the home side. Saves are atomic.
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace tw {

// A failing file operation; the program ends with a report naming it.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& file, const std::string& failure)
      : std::runtime_error(file + ": " + failure), file_(file), failure_(failure) {}
  const std::string& File() const { return file_; }
  const std::string& Failure() const { return failure_; }

 private:
  std::string file_, failure_;
};

class Files {
 public:
  Files(std::filesystem::path home, std::filesystem::path data);

  // The whole file as bytes; throws FileError when it cannot be read.
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Replaces the file: a temporary file in the same directory, flushed,
  // then renamed over the old one.
  void Write(const std::string& name, const std::string& bytes);
  // False when there was nothing to delete.
  bool Delete(const std::string& name);

  void MapDrive(char letter, std::filesystem::path dir);
  const std::filesystem::path& Home() const { return home_; }
  const std::filesystem::path& Data() const { return data_; }

  // Where a name is written (also the first place it is read from).
  std::filesystem::path WritePath(const std::string& name) const;

  // Called with the temporary file just before it is renamed into place;
  // a throw there leaves the old file as it was (tests use it).
  std::function<void(const std::filesystem::path&)> beforeRename;

 private:
  struct Parsed {
    std::filesystem::path dir;
    std::string file;
  };
  Parsed Parse(const std::string& name) const;

  std::filesystem::path home_, data_;
  std::map<char, std::filesystem::path> drives_;
};

}  // namespace tw
