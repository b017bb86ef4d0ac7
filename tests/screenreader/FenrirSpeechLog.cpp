// Fenrir's speech command in the tests: Fenrir runs it once for each
// utterance, with the text as one argument; it appends the text to the log
// file, ended by a record separator (the text may hold any other byte), in
// one write, so that the test reading the log never sees half of one.
//
//   fenrir_speech_log LOG TEXT
#include <fcntl.h>
#include <unistd.h>

#include <string>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int fd = ::open(argv[1], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return 1;
  const std::string record = std::string(argv[2]) + '\x1e';
  const bool whole = ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
  ::close(fd);
  return whole ? 0 : 1;
}
