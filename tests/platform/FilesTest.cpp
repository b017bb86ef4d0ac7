#include <gtest/gtest.h>

#include <fstream>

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

  test::TempDir scratch_{"tradewise-files"};
  fs::path root_;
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
  }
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
