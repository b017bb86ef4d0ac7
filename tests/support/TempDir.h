#pragma once
// A scratch directory under $TMPDIR (or /tmp), removed with everything in it
// when the test is done.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace tw::test {

class TempDir {
 public:
  // `maxLength` bounds the path (a socket path must fit in 108 bytes); a
  // $TMPDIR too long for it falls back to /tmp.
  explicit TempDir(const std::string& prefix, std::size_t maxLength = 4096) {
    std::string base = "/tmp";
    if (const char* env = std::getenv("TMPDIR"); env && *env) base = env;
    std::string pattern = base + "/" + prefix + "-XXXXXX";
    if (pattern.size() > maxLength) pattern = "/tmp/" + prefix + "-XXXXXX";
    if (const char* made = ::mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tw::test
