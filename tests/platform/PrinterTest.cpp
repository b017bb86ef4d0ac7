#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Printer.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace tw {
namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class PrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.path();
  }
  test::TempDir scratch_{"tradewise-printer"};
  fs::path dir_;
};

TEST_F(PrinterTest, FileJobsAreAppendedAsSent) {
  fs::path file = dir_ / "PRINTER.TXT";
  for (int job = 0; job < 2; ++job) {
    Printer printer(MakePrinterPort(file.string()));
    ASSERT_TRUE(printer.Begin());
    printer.Line(" ");
    printer.Column(8);
    printer.Line("text");
    printer.FormFeed();
    printer.Line();
    EXPECT_TRUE(printer.End());
  }
  EXPECT_EQ(ReadFile(file), std::string(" \r\n       text\r\n\f\r\n").append(" \r\n       text\r\n\f\r\n"));
}

TEST_F(PrinterTest, PipeJobsReachTheCommand) {
  fs::path file = dir_ / "piped.txt";
  Printer printer(MakePrinterPort("|cat > " + file.string()));
  ASSERT_TRUE(printer.Begin());
  printer.Line("hello");
  EXPECT_TRUE(printer.End());
  EXPECT_EQ(ReadFile(file), "hello\r\n");
}

TEST_F(PrinterTest, FailuresAreReportedNotHidden) {
  Printer unopenable(MakePrinterPort((dir_ / "no" / "such" / "dir").string()));
  EXPECT_FALSE(unopenable.Begin());
  EXPECT_FALSE(unopenable.Error().empty());

  Printer failing(MakePrinterPort("|exit 3"));
  ASSERT_TRUE(failing.Begin());
  failing.Line("lost");
  EXPECT_FALSE(failing.End());
  EXPECT_NE(failing.Error().find("failed"), std::string::npos);
}

}  // namespace
}  // namespace tw
