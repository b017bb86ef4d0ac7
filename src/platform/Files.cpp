#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tw {

namespace fs = std::filesystem;

Files::Files(fs::path home, fs::path data) : home_(std::move(home)), data_(std::move(data)) {}

void Files::MapDrive(char letter, fs::path dir) {
  drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = std::move(dir);
}

Files::Parsed Files::Parse(const std::string& name) const {
  std::string file = name;
  fs::path dir = home_;
  if (file.size() >= 2 && file[1] == ':') {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(file[0])));
    if (letter < 'A' || letter > 'Z') throw FileError(name, "bad drive name");
    auto mapped = drives_.find(letter);
    if (mapped != drives_.end()) dir = mapped->second;
    file = file.substr(2);
  }
  // A name is a plain file name: it never reaches another directory.
  bool plain = !file.empty() && file != "." && file != ".." &&
               file.find_first_of("/\\:") == std::string::npos &&
               file.find('\0') == std::string::npos;
  if (!plain) throw FileError(name, "bad file name");
  return {dir, file};
}

fs::path Files::WritePath(const std::string& name) const {
  Parsed p = Parse(name);
  return p.dir / p.file;
}

static bool ReadFile(const fs::path& path, std::string& out) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return true;
}

std::string Files::Read(const std::string& name) const {
  Parsed p = Parse(name);
  std::string bytes;
  if (ReadFile(p.dir / p.file, bytes)) return bytes;
  if (!data_.empty() && ReadFile(data_ / p.file, bytes)) return bytes;
  throw FileError(name, "file not found");
}

bool Files::Exists(const std::string& name) const {
  Parsed p = Parse(name);
  std::error_code ec;
  return fs::is_regular_file(p.dir / p.file, ec) ||
         (!data_.empty() && fs::is_regular_file(data_ / p.file, ec));
}

void Files::Write(const std::string& name, const std::string& bytes) {
  Parsed p = Parse(name);
  std::error_code ec;
  fs::create_directories(p.dir, ec);
  fs::path target = p.dir / p.file;
  fs::path temp = p.dir / ("." + p.file + ".tmp" + std::to_string(::getpid()));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError(name, std::string("cannot write: ") + std::strerror(errno));
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int err = errno;
      ::close(fd);
      fs::remove(temp, ec);
      throw FileError(name, std::string("cannot write: ") + std::strerror(err));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int err = errno;
    fs::remove(temp, ec);
    throw FileError(name, std::string("cannot write: ") + std::strerror(err));
  }
  try {
    if (beforeRename) beforeRename(temp);
  } catch (...) {
    fs::remove(temp, ec);
    throw;
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw FileError(name, "cannot write: " + ec.message());
  }
}

bool Files::Delete(const std::string& name) {
  Parsed p = Parse(name);
  std::error_code ec;
  return fs::remove(p.dir / p.file, ec);
}

}  // namespace tw
