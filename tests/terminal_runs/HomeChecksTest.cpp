// The program's checks of its home, run as a user starts it: before it
// needs a terminal, so these runs have none and end there when the home is
// sound.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/Harness.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string output;
};

using tw::test::Quote;

// The program with this home and the delivered data (or that data
// directory), under umask 022.
Outcome Start(const fs::path& home, const fs::path& data = tw::test::DeliveredData()) {
  std::string command = "umask 022; " + Quote(TRADEWISE_BINARY) + " --home " + Quote(home.string()) +
                        " --data " + Quote(data.string()) + " </dev/null 2>&1";
  Outcome o;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) o.output.append(buffer, n);
    int raw = pclose(p);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return o;
}

void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

const char* const kNoTerminal = "needs a terminal";

TEST(HomeChecks, ANewHomeIsPrivateAndAnOldOneIsClearedOfDeadSaves) {
  tw::test::TempDir scratch("tradewise-home");
  fs::path home = scratch.path() / "share" / "tradewise";
  Outcome first = Start(home);
  EXPECT_EQ(first.status, 1);
  EXPECT_NE(first.output.find(kNoTerminal), std::string::npos) << first.output;
  EXPECT_EQ(ModeOf(home), 0700u);

  // What a killed save left goes; a save another window is writing stays.
  fs::permissions(home, fs::perms(0750));
  Put(home / ".FIRMINFO.QDX.save-0123456789ab", "half a profile");
  Put(home / ".MARK.QDX.save-abcdefghijkl", "being written");
  int held = ::open((home / ".MARK.QDX.save-abcdefghijkl").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  Outcome second = Start(home);
  ::close(held);
  EXPECT_NE(second.output.find(kNoTerminal), std::string::npos) << second.output;
  EXPECT_FALSE(fs::exists(home / ".FIRMINFO.QDX.save-0123456789ab"));
  EXPECT_TRUE(fs::exists(home / ".MARK.QDX.save-abcdefghijkl"));
  EXPECT_EQ(ModeOf(home), 0750u) << "an existing home keeps its mode";
}

TEST(HomeChecks, ADanglingHomeLinkIsReported) {
  tw::test::TempDir scratch("tradewise-home");
  fs::create_symlink(scratch.path() / "unmounted", scratch.path() / "home");
  Outcome o = Start(scratch.path() / "home");
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("symbolic link to " + (scratch.path() / "unmounted").string() + ", which does not exist"),
            std::string::npos)
      << o.output;
  EXPECT_FALSE(fs::exists(scratch.path() / "unmounted"));
}

// The delivered data is looked for before anything is made: a directory
// that is not there, or cannot be read, is named once, and no home appears.
TEST(HomeChecks, AMissingOrUnreadableDataDirectoryIsNamedAndNothingIsMade) {
  tw::test::TempDir scratch("tradewise-home");
  struct Case {
    fs::path data;
    const char* says;
  };
  fs::path locked = scratch.path() / "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::none);
  const bool rootReadsAnyway = ::access(locked.c_str(), R_OK) == 0;
  std::vector<Case> cases = {{scratch.path() / "nonexistent", "the data directory does not exist"}};
  if (!rootReadsAnyway) cases.push_back({locked, "the data directory cannot be read: Permission denied"});
  for (const Case& c : cases) {
    Outcome o = Start(scratch.path() / "home", c.data);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.output, "tradewise: " + c.data.string() + ": " + c.says + "\n");
    EXPECT_FALSE(fs::exists(scratch.path() / "home")) << "nothing made for a run that cannot start";
  }
  fs::permissions(locked, fs::perms::owner_all);
}

// A path that cannot be made is named once.
TEST(HomeChecks, AHomeThatCannotBeMadeIsNamedOnce) {
  Outcome o = Start("/proc/tradewise-home");
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.output, "tradewise: /proc/tradewise-home: cannot create the directory: No such file or directory\n");
}

TEST(HomeChecks, ADamagedConfigurationEndsTheStartAndIsLeftAsItWas) {
  tw::test::TempDir scratch("tradewise-home");
  const std::string badDrives = "\"Y\",\"OHIO\",\"OH\",\"1Q\",\"03-14-1990\",\"Y\",0\r\n";
  Put(scratch.path() / "CFIG.QDX", badDrives);
  Outcome o = Start(scratch.path());
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("CFIG.QDX: field 4 (drives)"), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find(kNoTerminal), std::string::npos) << "reported before the terminal is needed";
  EXPECT_EQ(Get(scratch.path() / "CFIG.QDX"), badDrives);

  fs::remove(scratch.path() / "CFIG.QDX");
  fs::create_directory(scratch.path() / "CFIG.QDX");
  o = Start(scratch.path());
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("CFIG.QDX: cannot read: Is a directory"), std::string::npos) << o.output;
  EXPECT_TRUE(fs::is_directory(scratch.path() / "CFIG.QDX"));
}

}  // namespace
