// Replays stored inputs through a fuzz target's function, without
// libFuzzer: fuzz_replay NAME DIR... runs every file in the directories
// (a missing one is skipped). A failed check or a crash fails the test.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace tw::fuzz {
int FieldReaderInput(const std::uint8_t* data, std::size_t size);
int TopicReaderInput(const std::uint8_t* data, std::size_t size);
int DiskConfigInput(const std::uint8_t* data, std::size_t size);
int FirmProfileInput(const std::uint8_t* data, std::size_t size);
int WorksheetInput(const std::uint8_t* data, std::size_t size);
int KeyDecoderInput(const std::uint8_t* data, std::size_t size);
}  // namespace tw::fuzz

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  struct Named {
    const char* name;
    tw::fuzz::Target target;
  };
  const Named targets[] = {
      {"field_reader", tw::fuzz::FieldReaderInput}, {"topic_reader", tw::fuzz::TopicReaderInput},
      {"disk_config", tw::fuzz::DiskConfigInput},   {"firm_profile", tw::fuzz::FirmProfileInput},
      {"worksheet", tw::fuzz::WorksheetInput},      {"key_decoder", tw::fuzz::KeyDecoderInput},
  };
  if (argc < 3) {
    std::fprintf(stderr, "usage: fuzz_replay NAME DIR...\n");
    return 2;
  }
  const std::string name = argv[1];
  auto found = std::find_if(std::begin(targets), std::end(targets), [&](const Named& t) { return name == t.name; });
  if (found == std::end(targets)) {
    std::fprintf(stderr, "fuzz_replay: no target %s\n", name.c_str());
    return 2;
  }
  std::vector<fs::path> files;
  for (int i = 2; i < argc; ++i) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[i], ec))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("%s\n", file.filename().c_str());
    std::fflush(stdout);
    found->target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  if (files.empty()) {
    std::fprintf(stderr, "fuzz_replay: no inputs for %s\n", name.c_str());
    return 1;
  }
  std::printf("%s: replayed %zu inputs\n", name.c_str(), files.size());
  return 0;
}
