#pragma once
// One client's conversation with the speech server, without the socket:
// bytes come in, replies go out, and each request to speak is handed on.
// Enough of the Speech Synthesis Interface Protocol (SSIP) for a screen
// reader: SET, SPEAK with its data lines, CHAR, KEY, STOP, CANCEL, PAUSE,
// RESUME, BLOCK and QUIT. Lines end in CR LF (a bare LF is taken too).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screenreader/Utterance.h"

namespace tw::test::sr {

class SsipSession {
 public:
  struct Events {
    std::function<void(Utterance)> speak;
    std::function<void()> cancel;  // CANCEL or STOP: what was queued is cut off
  };
  explicit SsipSession(Events events);

  // Takes what arrived, split anywhere, and returns the replies to send.
  std::string Feed(std::string_view bytes);

  bool Finished() const { return finished_; }
  // Every command line received, in order (not the lines of a message).
  const std::vector<std::string>& Commands() const { return commands_; }
  // The command lines that got an error reply.
  const std::vector<std::string>& Refused() const { return refused_; }

 private:
  std::string Line(std::string line);
  std::string MessageLine(const std::string& line);
  std::string Command(const std::string& line);
  std::string Set(const std::vector<std::string>& words);
  std::string Queued(Utterance utterance);
  std::string Refuse(const std::string& line, const char* reply);

  Events events_;
  std::string pending_;            // bytes after the last line end
  bool receiving_ = false;         // between SPEAK and its "." line
  std::vector<std::string> message_;
  int nextMessageId_ = 1;
  bool finished_ = false;
  std::vector<std::string> commands_;
  std::vector<std::string> refused_;
};

}  // namespace tw::test::sr
