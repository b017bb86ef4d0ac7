#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/Posix.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateDir = 0700;
// A save's temporary file: "." + the file name + this mark + the suffix.
const std::string kTempMark = ".save-";
constexpr std::size_t kSuffixLength = 12;
const char* const kSuffixChars = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string Reason(int err) { return std::strerror(err); }

// A descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) (void)::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool ReadAll(int fd, std::string& out) {
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buffer, static_cast<std::size_t>(n));
  }
}

// False when nothing stands at the path; the bytes when it is a readable
// file; a FileError naming the reason when something is there but cannot be
// read.
bool ReadIfThere(const fs::path& path, const std::string& name, std::string& out) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw FileError(name, "cannot read: " + Reason(errno), path.string());
  }
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) throw FileError(name, "cannot read: " + Reason(errno), path.string());
  if (::fstat(fd.get(), &st) != 0) throw FileError(name, "cannot read: " + Reason(errno), path.string());
  if (S_ISDIR(st.st_mode)) throw FileError(name, "cannot read: " + Reason(EISDIR), path.string());
  if (!S_ISREG(st.st_mode)) throw FileError(name, "cannot read: not a regular file", path.string());
  if (!ReadAll(fd.get(), out)) throw FileError(name, "cannot read: " + Reason(errno), path.string());
  return true;
}

// Creates the directory (and its parents) when missing; the directory
// itself is made private.
void MakeDirectory(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (dir.empty() || fs::is_directory(dir, ec)) return;
  if (dir.has_parent_path() && dir.parent_path() != dir) fs::create_directories(dir.parent_path(), ec);
  if (::mkdir(dir.c_str(), kPrivateDir) == 0) {
    if (::chmod(dir.c_str(), kPrivateDir) != 0)
      throw FileError(name, "cannot create the directory: " + Reason(errno), dir.string());
    return;
  }
  int err = errno;
  if (err == EEXIST && fs::is_directory(dir, ec)) return;  // made by another instance meanwhile
  throw FileError(name, "cannot create the directory: " + Reason(err), dir.string());
}

void SyncDirectory(const fs::path& dir, const std::string& name) {
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A file system that cannot flush a directory (EINVAL) has nothing to flush.
  if (fd.get() < 0 || (::fsync(fd.get()) != 0 && errno != EINVAL))
    throw FileError(name, "cannot write: " + Reason(errno), dir.string());
}

// The temporary file of one save: created, locked and private; removed
// again unless the save renamed it into place.
class TempFile {
 public:
  TempFile(fs::path path, int fd) : path_(std::move(path)), fd_(fd) {}
  ~TempFile() {
    if (fd_.get() >= 0 && !renamed_) (void)::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const fs::path& path() const { return path_; }
  int fd() const { return fd_.get(); }
  void Renamed() { renamed_ = true; }

 private:
  fs::path path_;
  Fd fd_;
  bool renamed_ = false;
};

// Opens a fresh temporary file, or returns -1 with errno set; EAGAIN means
// the name was taken and another one should be tried.
int OpenTemporary(const fs::path& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
  if (fd < 0) {
    if (errno == EEXIST || errno == ELOOP) errno = EAGAIN;
    return -1;
  }
  // Held until the rename, so a start-up clean-up in another window leaves
  // it alone. A clean-up that removed it before the lock was taken leaves it
  // with no name: then another name is tried.
  struct stat st {};
  int err = 0;
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  if (::fstat(fd, &st) != 0) err = errno;
  else if (st.st_nlink == 0) err = EAGAIN;
  else if (::fchmod(fd, kPrivateFile) != 0) err = errno;  // whatever the umask
  if (err == 0) return fd;
  (void)::close(fd);
  errno = err;
  return -1;
}

}  // namespace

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

std::string Files::Read(const std::string& name) const {
  Parsed p = Parse(name);
  std::string bytes;
  if (ReadIfThere(p.dir / p.file, name, bytes)) return bytes;
  if (!data_.empty() && ReadIfThere(data_ / p.file, name, bytes)) return bytes;
  std::string searched = "looked in " + p.dir.string();
  if (!data_.empty()) searched += ", then in " + data_.string();
  throw FileError(name, "file not found", searched);
}

bool Files::Exists(const std::string& name) const {
  Parsed p = Parse(name);
  std::error_code ec;
  return fs::is_regular_file(p.dir / p.file, ec) ||
         (!data_.empty() && fs::is_regular_file(data_ / p.file, ec));
}

bool Files::Present(const std::string& name) const {
  Parsed p = Parse(name);
  std::error_code ec;
  return fs::exists(fs::symlink_status(p.dir / p.file, ec)) ||
         (!data_.empty() && fs::exists(fs::symlink_status(data_ / p.file, ec)));
}

fs::path Files::PathOf(const std::string& name) const {
  Parsed p = Parse(name);
  std::error_code ec;
  if (fs::exists(fs::symlink_status(p.dir / p.file, ec)) || data_.empty()) return p.dir / p.file;
  return data_ / p.file;
}

std::string Files::NextSuffix() const {
  if (temporarySuffix) return temporarySuffix();
  unsigned char random[kSuffixLength];
  std::size_t got = 0;
  while (got < sizeof random) {
    ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError("random source", Reason(errno));
    got += static_cast<std::size_t>(n);
  }
  std::string suffix;
  for (unsigned char r : random) suffix.push_back(kSuffixChars[r % 36]);
  return suffix;
}

bool Files::IsTemporaryName(const std::string& entry) {
  std::size_t mark = entry.size() < kTempMark.size() + kSuffixLength ? std::string::npos
                                                                      : entry.size() - kSuffixLength - kTempMark.size();
  if (mark == std::string::npos || mark < 2 || entry[0] != '.') return false;
  if (entry.compare(mark, kTempMark.size(), kTempMark) != 0) return false;
  return entry.find_first_not_of(kSuffixChars, mark + kTempMark.size()) == std::string::npos;
}

void Files::Write(const std::string& name, const std::string& bytes) {
  Parsed p = Parse(name);
  MakeDirectory(p.dir, name);
  int fd = -1;
  fs::path tempPath;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tempPath = p.dir / ("." + p.file + kTempMark + NextSuffix());
    fd = OpenTemporary(tempPath);
    // A report names the file being saved: the temporary one is gone
    // again by the time anyone reads it.
    if (fd < 0 && errno != EAGAIN) throw FileError(name, "cannot write: " + Reason(errno), (p.dir / p.file).string());
  }
  fs::path target = p.dir / p.file;
  if (fd < 0) throw FileError(name, "cannot write: no free temporary name", target.string());
  TempFile temp(tempPath, fd);
  if (!WriteAll(temp.fd(), bytes) || ::fsync(temp.fd()) != 0)
    throw FileError(name, "cannot write: " + Reason(errno), target.string());
  if (beforeRename) beforeRename(temp.path());
  if (::rename(temp.path().c_str(), target.c_str()) != 0)
    throw FileError(name, "cannot write: " + Reason(errno), target.string());
  temp.Renamed();
  SyncDirectory(p.dir, name);
}

bool Files::Delete(const std::string& name) {
  Parsed p = Parse(name);
  std::error_code ec;
  return fs::remove(p.dir / p.file, ec);
}

namespace {

// Removes one leftover temporary file when it is ours and no save holds it.
bool RemoveIfStale(const fs::path& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat held {};
  struct stat named {};
  if (fd.get() < 0 || ::fstat(fd.get(), &held) != 0) return false;
  if (!S_ISREG(held.st_mode) || held.st_uid != ::geteuid()) return false;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return false;  // a save is writing it
  // Still the same file at that name (a save may have renamed it away).
  if (::lstat(path.c_str(), &named) != 0 || !SameFile(held, named)) return false;
  return ::unlink(path.c_str()) == 0;
}

}  // namespace

int Files::RemoveStaleTemporaries() const {
  std::vector<fs::path> dirs = {home_};
  for (const auto& [letter, dir] : drives_) dirs.push_back(dir);
  int removed = 0;
  for (const fs::path& dir : dirs) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec))
      if (IsTemporaryName(entry.path().filename().string()) && RemoveIfStale(entry.path())) ++removed;
  }
  return removed;
}

void CreateHome(const fs::path& home) {
  struct stat st {};
  if (::lstat(home.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::stat(home.c_str(), &st) != 0) {
    std::error_code ec;
    fs::path target = fs::read_symlink(home, ec);
    throw FileError(home.string(), "the home is a symbolic link to " + target.string() + ", which does not exist");
  }
  MakeDirectory(home, home.string());
  std::error_code ec;
  if (!fs::is_directory(home, ec)) throw FileError(home.string(), "the home is not a directory");
}

void CheckDataDirectory(const fs::path& dir) {
  std::error_code ec;
  if (!fs::exists(dir, ec)) throw FileError(dir.string(), "the data directory does not exist");
  if (!fs::is_directory(dir, ec)) throw FileError(dir.string(), "the data directory is not a directory");
  if (::access(dir.c_str(), R_OK | X_OK) != 0)
    throw FileError(dir.string(), "the data directory cannot be read: " + Reason(errno));
}

void CreatePrivateFile(const fs::path& path) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile));
  if (fd.get() >= 0) (void)::fchmod(fd.get(), kPrivateFile);
}

}  // namespace tw
