#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <vector>

#include "platform/Files.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

namespace tw {
namespace {

class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = scratch_.path();
    fs::create_directories(root_ / "home");
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "b");
  }
  void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> HomeEntries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(root_ / "home")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempDir scratch_{"tradewise-files"};
  fs::path root_;
};

mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Sets the umask for one test and puts the old one back.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

TEST_F(FilesTest, ReadsHomeFirstThenDeliveredData) {
  Files files(root_ / "home", root_ / "data");
  Put(root_ / "data" / "CFIG.QDX", "delivered");
  EXPECT_EQ(files.Read("CFIG.QDX"), "delivered");
  EXPECT_EQ(files.Read("C:CFIG.QDX"), "delivered");
  Put(root_ / "home" / "CFIG.QDX", "mine");
  EXPECT_EQ(files.Read("A:CFIG.QDX"), "mine");
}

TEST_F(FilesTest, WritesGoHomeAndDrivesCanBeMapped) {
  Files files(root_ / "home", root_ / "data");
  files.Write("C:TMP.QDX", "x");
  EXPECT_TRUE(fs::exists(root_ / "home" / "TMP.QDX"));
  files.MapDrive('b', root_ / "b");
  files.Write("B:F201.QDX", "y");
  EXPECT_TRUE(fs::exists(root_ / "b" / "F201.QDX"));
  EXPECT_EQ(files.Read("B:F201.QDX"), "y");
}

TEST_F(FilesTest, MissingFileIsAFileErrorNamingIt) {
  Files files(root_ / "home", root_ / "data");
  try {
    files.Read("A:NOPE.QDX");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.File(), "A:NOPE.QDX");
    EXPECT_EQ(e.Failure(), "file not found");
    std::string report = e.what();
    std::size_t home = report.find((root_ / "home").string()), data = report.find((root_ / "data").string());
    EXPECT_TRUE(home != std::string::npos && data != std::string::npos && home < data)
        << "names the home, then the data: " << report;
  }
}

TEST_F(FilesTest, AFileThereButUnreadableIsAFailureNotAFallback) {
  Files files(root_ / "home", root_ / "data");
  Put(root_ / "data" / "CFIG.QDX", "delivered");
  fs::create_directory(root_ / "home" / "CFIG.QDX");
  try {
    files.Read("CFIG.QDX");
    FAIL() << "the delivered copy was read in its place";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Failure(), "cannot read: Is a directory");
    EXPECT_NE(std::string(e.what()).find((root_ / "home" / "CFIG.QDX").string()), std::string::npos);
  }
  fs::create_symlink(root_ / "nowhere", root_ / "home" / "STATENAM.QDX");
  Put(root_ / "data" / "STATENAM.QDX", "delivered");
  EXPECT_THROW(files.Read("STATENAM.QDX"), FileError) << "a dangling link in the home";
  if (::geteuid() == 0) GTEST_SKIP() << "running as root, which reads a file of mode 000";
  Put(root_ / "home" / "HELP1.QDX", "mine");
  fs::permissions(root_ / "home" / "HELP1.QDX", fs::perms::none);
  EXPECT_THROW(files.Read("HELP1.QDX"), FileError);
}

TEST_F(FilesTest, NamesNeverLeaveTheirDirectory) {
  Files files(root_ / "home", root_ / "data");
  for (const char* bad : {"../x.QDX", "A:../x", "/etc/passwd", "a/b", "1:X.QDX", "", "A:", "..", "C:sub\\x"})
    EXPECT_THROW(files.Read(bad), FileError) << bad;
  EXPECT_THROW(files.Write("../escape.QDX", "x"), FileError);
  EXPECT_FALSE(fs::exists(root_ / "escape.QDX"));
}

TEST_F(FilesTest, FailedSaveKeepsTheOldFile) {
  Files files(root_ / "home", root_ / "data");
  files.Write("FIRMINFO.QDX", "old profile");
  files.beforeRename = [](const fs::path&) { throw FileError("FIRMINFO.QDX", "disk full"); };
  EXPECT_THROW(files.Write("FIRMINFO.QDX", "new profile"), FileError);
  EXPECT_EQ(files.Read("FIRMINFO.QDX"), "old profile");
  int entries = 0;
  for (auto& e : fs::directory_iterator(root_ / "home")) (void)e, ++entries;
  EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

TEST_F(FilesTest, DeleteOfAMissingFileIsNoFailure) {
  Files files(root_ / "home", root_ / "data");
  EXPECT_FALSE(files.Delete("TMP.QDX"));
  files.Write("TMP.QDX", "x");
  EXPECT_TRUE(files.Delete("TMP.QDX"));
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST_F(FilesTest, SavesArePrivateWhateverTheUmask) {
  Files files(root_ / "home" / "new", root_ / "data");
  for (mode_t mask : {0000, 0022, 0077, 0277}) {
    Umask umask(mask);
    files.Write("FIRMINFO.QDX", "profile");
    EXPECT_EQ(ModeOf(root_ / "home" / "new" / "FIRMINFO.QDX"), 0600u) << "umask " << std::oct << mask;
  }
  EXPECT_EQ(ModeOf(root_ / "home" / "new"), 0700u) << "a directory the save creates";
}

TEST_F(FilesTest, ASymlinkAtTheTargetIsReplacedNotFollowed) {
  Files files(root_ / "home", root_ / "data");
  Put(root_ / "victim", "precious");
  fs::create_symlink(root_ / "victim", root_ / "home" / "FIRMINFO.QDX");
  files.Write("FIRMINFO.QDX", "profile");
  EXPECT_EQ(Get(root_ / "victim"), "precious");
  EXPECT_FALSE(fs::is_symlink(root_ / "home" / "FIRMINFO.QDX"));
  EXPECT_EQ(Get(root_ / "home" / "FIRMINFO.QDX"), "profile");
}

TEST_F(FilesTest, TemporaryNamesAreUnpredictableAndNeverFollowALink) {
  Files files(root_ / "home", root_ / "data");
  std::vector<std::string> temps;
  files.beforeRename = [&](const fs::path& temp) { temps.push_back(temp.filename().string()); };
  files.Write("TMP.QDX", "a");
  files.Write("TMP.QDX", "b");
  ASSERT_EQ(temps.size(), 2u);
  EXPECT_NE(temps[0], temps[1]);
  EXPECT_TRUE(Files::IsTemporaryName(temps[0])) << temps[0];

  // Links planted at the names the next save will try: one to a file, one
  // dangling (which a plain O_CREAT would create through).
  Put(root_ / "victim", "precious");
  fs::create_symlink(root_ / "victim", root_ / "home" / ".TMP.QDX.save-aaaaaaaaaaaa");
  fs::create_symlink(root_ / "created", root_ / "home" / ".TMP.QDX.save-bbbbbbbbbbbb");
  std::vector<std::string> suffixes = {"aaaaaaaaaaaa", "bbbbbbbbbbbb", "cccccccccccc"};
  files.temporarySuffix = [&] {
    std::string next = suffixes.front();
    suffixes.erase(suffixes.begin());
    return next;
  };
  files.Write("TMP.QDX", "c");
  EXPECT_EQ(temps.back(), ".TMP.QDX.save-cccccccccccc");
  EXPECT_EQ(Get(root_ / "victim"), "precious");
  EXPECT_FALSE(fs::exists(root_ / "created"));
  EXPECT_EQ(Get(root_ / "home" / "TMP.QDX"), "c");
}

TEST_F(FilesTest, AFailedRenameGivesTheRealReason) {
  Files files(root_ / "home", root_ / "data");
  fs::create_directories(root_ / "home" / "MARK.QDX" / "inside");
  try {
    files.Write("MARK.QDX", "worksheet");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.Failure(), "cannot write: Is a directory");
  }
  EXPECT_EQ(HomeEntries(), std::vector<std::string>{"MARK.QDX"}) << "no temporary file left";
}

// Where a report finds a name: the home's copy (a directory too), else the
// delivered one, never "C:".
TEST_F(FilesTest, ANameIsReportedByThePathItReads) {
  Files files(root_ / "home", root_ / "data");
  files.MapDrive('C', root_ / "home");
  Put(root_ / "data" / "STATENAM.QDX", "delivered");
  fs::create_directories(root_ / "home" / "PLAN.QDX");
  EXPECT_EQ(files.PathOf("C:STATENAM.QDX"), root_ / "data" / "STATENAM.QDX");
  EXPECT_EQ(files.PathOf("PLAN.QDX"), root_ / "home" / "PLAN.QDX");
  EXPECT_EQ(files.PathOf("NONE.QDX"), root_ / "data" / "NONE.QDX");
  EXPECT_TRUE(files.Present("PLAN.QDX")) << "a directory stands there";
  EXPECT_FALSE(files.Exists("PLAN.QDX"));
  EXPECT_TRUE(files.Present("C:STATENAM.QDX"));
  EXPECT_FALSE(files.Present("NONE.QDX"));
}

TEST_F(FilesTest, ASaveKilledMidWayLeavesTheOldFileAndTheNextStartClearsUp) {
  Files files(root_ / "home", root_ / "data");
  files.Write("FIRMINFO.QDX", "old profile");
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    files.beforeRename = [](const fs::path&) { ::raise(SIGKILL); };
    files.Write("FIRMINFO.QDX", "new profile");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Get(root_ / "home" / "FIRMINFO.QDX"), "old profile");
  ASSERT_EQ(HomeEntries().size(), 2u) << "the killed save's temporary file";
  EXPECT_TRUE(Files::IsTemporaryName(HomeEntries()[0]));
  EXPECT_EQ(Files(root_ / "home", root_ / "data").RemoveStaleTemporaries(), 1);
  EXPECT_EQ(HomeEntries(), std::vector<std::string>{"FIRMINFO.QDX"});
}

TEST_F(FilesTest, AStartInASecondWindowLeavesARunningSaveAlone) {
  Files files(root_ / "home", root_ / "data");
  Files second(root_ / "home", root_ / "data");
  int removed = -1;
  files.beforeRename = [&](const fs::path& temp) {
    removed = second.RemoveStaleTemporaries();
    EXPECT_TRUE(fs::exists(temp));
  };
  files.Write("PLAN.QDX", "plan");
  EXPECT_EQ(removed, 0);
  EXPECT_EQ(Get(root_ / "home" / "PLAN.QDX"), "plan");
}

TEST_F(FilesTest, TheClearUpRemovesOnlyOurTemporaryFiles) {
  const fs::path home = root_ / "home";
  Put(root_ / "victim", "precious");
  std::vector<std::string> kept = {".FIRMINFO.QDX.save-abc", "FIRMINFO.QDX.save-aaaaaaaaaaaa",
                                   ".FIRMINFO.QDX.save-AAAAAAAAAAAA", "..save-aaaaaaaaaaaa",
                                   ".MARK.QDX.tmp1234", ".MARK.QDX.save-aaaaaaaaaaaa.bak"};
  for (const std::string& name : kept) Put(home / name, "x");
  fs::create_symlink(root_ / "victim", home / ".HIRE.QDX.save-aaaaaaaaaaaa");
  fs::create_directory(home / ".PLAN.QDX.save-aaaaaaaaaaaa");
  Put(home / ".TMP.QDX.save-0123456789az", "stale");
  EXPECT_EQ(Files(home, root_ / "data").RemoveStaleTemporaries(), 1);
  EXPECT_FALSE(fs::exists(home / ".TMP.QDX.save-0123456789az"));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(home / name)) << name;
  EXPECT_TRUE(fs::is_symlink(home / ".HIRE.QDX.save-aaaaaaaaaaaa"));
  EXPECT_TRUE(fs::is_directory(home / ".PLAN.QDX.save-aaaaaaaaaaaa"));
  EXPECT_EQ(Get(root_ / "victim"), "precious");
}

TEST_F(FilesTest, TheHomeIsCreatedPrivateAndAnExistingOneKeepsItsMode) {
  Umask umask(0022);
  CreateHome(root_ / "a" / "b" / "home");
  EXPECT_EQ(ModeOf(root_ / "a" / "b" / "home"), 0700u);
  fs::create_directory(root_ / "shared");
  fs::permissions(root_ / "shared", fs::perms(0755));
  CreateHome(root_ / "shared");
  EXPECT_EQ(ModeOf(root_ / "shared"), 0755u);

  fs::create_symlink(root_ / "gone", root_ / "dangling");
  try {
    CreateHome(root_ / "dangling");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_NE(e.Failure().find("symbolic link to " + (root_ / "gone").string()), std::string::npos) << e.Failure();
  }
  EXPECT_FALSE(fs::exists(root_ / "gone"));
  Put(root_ / "plain", "x");
  EXPECT_THROW(CreateHome(root_ / "plain"), FileError);
}

TEST_F(FilesTest, APrivateFileIsMadeOnlyWhereNothingStands) {
  Umask umask(0022);
  CreatePrivateFile(root_ / "home" / "PRINTER.TXT");
  EXPECT_EQ(ModeOf(root_ / "home" / "PRINTER.TXT"), 0600u);
  Put(root_ / "mine.txt", "old pages");
  fs::permissions(root_ / "mine.txt", fs::perms(0644));
  CreatePrivateFile(root_ / "mine.txt");
  EXPECT_EQ(ModeOf(root_ / "mine.txt"), 0644u);
  EXPECT_EQ(Get(root_ / "mine.txt"), "old pages");
  fs::create_symlink(root_ / "elsewhere", root_ / "link.txt");
  CreatePrivateFile(root_ / "link.txt");
  EXPECT_FALSE(fs::exists(root_ / "elsewhere"));
}

}  // namespace
}  // namespace tw
