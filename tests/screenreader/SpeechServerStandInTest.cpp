// The speech-server stand-in speaks SSIP as yasr needs it: the replies to
// each command, messages over several lines with their dot escapes, and a
// log of what was spoken that a test can wait on.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "screenreader/SpeechServerStandIn.h"
#include "screenreader/SsipSession.h"

namespace tw::test::sr {
namespace {

using namespace std::chrono_literals;

// A client on a real socket, the way yasr talks: commands written without
// waiting, replies read as they come.
class FakeClient {
 public:
  explicit FakeClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~FakeClient() { ::close(fd_); }
  bool Connected() const { return connected_; }
  void Send(const std::string& bytes) { ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size())); }
  // Replies until `lines` whole lines have come or a second passes.
  std::vector<std::string> Replies(std::size_t lines) {
    std::string got;
    auto end = std::chrono::steady_clock::now() + 1s;
    while (static_cast<std::size_t>(std::count(got.begin(), got.end(), '\n')) < lines &&
           std::chrono::steady_clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char buffer[512];
      ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    std::vector<std::string> out;
    for (std::size_t start = 0, end2; (end2 = got.find("\r\n", start)) != std::string::npos; start = end2 + 2)
      out.push_back(got.substr(start, end2 - start));
    return out;
  }

 private:
  int fd_;
  bool connected_ = false;
};

TEST(SsipSession, AnswersEachCommandAsTheProtocolSays) {
  struct Case {
    const char* command;
    std::vector<const char*> replies;
  };
  const Case cases[] = {
      {"SET self CLIENT_NAME joe:yasr:tts", {"208 OK CLIENT NAME SET"}},
      {"SET SELF RATE 0", {"203 OK RATE SET"}},
      {"SET SELF PITCH 0", {"204 OK PITCH SET"}},
      {"SET SELF VOLUME 0", {"218 OK VOLUME SET"}},
      {"SET SELF LANGUAGE en", {"201 OK LANGUAGE SET"}},
      {"SET SELF OUTPUT_MODULE espeak", {"216 OK OUTPUT MODULE SET"}},
      {"SET SELF PUNCTUATION some", {"205 OK PUNCTUATION SET"}},
      {"CHAR a", {"225-1", "225 OK MESSAGE QUEUED"}},
      {"KEY shift_a", {"225-1", "225 OK MESSAGE QUEUED"}},
      {"CANCEL SELF", {"213 OK CANCELED"}},
      {"STOP self", {"210 OK STOPPED"}},
      {"SPEAK", {"230 OK RECEIVING DATA"}},
      {"QUIT", {"231 HAPPY HACKING"}},
      {"SET SELF WHATEVER 1", {"500 ERR INVALID COMMAND"}},
      {"SET SELF RATE", {"510 ERR MISSING PARAMETER"}},
      {"HELLO", {"500 ERR INVALID COMMAND"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    SsipSession session({});
    std::string expected;
    for (const char* r : c.replies) expected += std::string(r) + "\r\n";
    EXPECT_EQ(session.Feed(std::string(c.command) + "\r\n"), expected);
  }
}

TEST(SsipSession, TakesAMessageOverLinesAndUndoesTheDotEscape) {
  Utterances spoken;
  int cancels = 0;
  SsipSession session({[&](Utterance u) { spoken.push_back(u); }, [&] { ++cancels; }});
  // Split anywhere, as a socket delivers it; a bare LF ends a line too.
  std::string replies = session.Feed("SPE");
  replies += session.Feed("AK\r\nfirst line\r\n..dotted\r\n.\r");
  EXPECT_TRUE(spoken.empty()) << "the message is not over before its dot line";
  replies += session.Feed("\nCHAR space\nCHAR \\\r\nCANCEL self\r\nSPEAK\r\n.\r\nSPEAK\r\n..\r\n.\r\n");
  ASSERT_EQ(spoken.size(), 5u);
  EXPECT_EQ(spoken[0], (Utterance{UtteranceKind::Text, "first line\n.dotted"}));
  EXPECT_EQ(spoken[1], (Utterance{UtteranceKind::Char, " "}));
  EXPECT_EQ(spoken[2], (Utterance{UtteranceKind::Char, "\\"}));
  EXPECT_EQ(spoken[3], (Utterance{UtteranceKind::Text, ""}));
  EXPECT_EQ(spoken[4], (Utterance{UtteranceKind::Text, "."}));
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(replies,
            "230 OK RECEIVING DATA\r\n225-1\r\n225 OK MESSAGE QUEUED\r\n225-2\r\n225 OK MESSAGE QUEUED\r\n"
            "225-3\r\n225 OK MESSAGE QUEUED\r\n213 OK CANCELED\r\n230 OK RECEIVING DATA\r\n225-4\r\n"
            "225 OK MESSAGE QUEUED\r\n230 OK RECEIVING DATA\r\n225-5\r\n225 OK MESSAGE QUEUED\r\n");
  // A message line that is a command word is text, not a command.
  session.Feed("SPEAK\r\nQUIT\r\n.\r\n");
  EXPECT_FALSE(session.Finished());
  EXPECT_EQ(spoken.back().text, "QUIT");
}

TEST(SpeechServerStandIn, ServesClientsOnLoopbackAndLogsWhatTheySpeak) {
  SpeechServerStandIn server;
  ASSERT_GT(server.Port(), 0);
  FakeClient yasr(server.Port());
  ASSERT_TRUE(yasr.Connected());
  // Written at once, replies not awaited, as yasr does.
  yasr.Send("SET self CLIENT_NAME x:yasr:tts\r\nSET SELF RATE 0\r\nSPEAK\r\nMAIN  Business\r\n.\r\n");
  EXPECT_EQ(yasr.Replies(5), (std::vector<std::string>{"208 OK CLIENT NAME SET", "203 OK RATE SET",
                                                       "230 OK RECEIVING DATA", "225-1", "225 OK MESSAGE QUEUED"}));
  ASSERT_TRUE(server.WaitForText("Business", 0, 2s).has_value());
  // A second connection (the program inherits yasr's socket) is served too,
  // while the first stays open.
  FakeClient second(server.Port());
  ASSERT_TRUE(second.Connected());
  std::size_t mark = server.Count();
  std::thread later([&] {
    std::this_thread::sleep_for(100ms);
    second.Send("CANCEL SELF\r\nCHAR x\r\n");
    yasr.Send("SPEAK\r\nSTATE\r\n.\r\n");
  });
  std::optional<std::size_t> state = server.WaitForText("STATE", mark, 2s);
  later.join();
  ASSERT_TRUE(state.has_value());
  EXPECT_TRUE(server.WaitQuiet(100ms, 2s));
  Utterances spoken = server.Spoken(mark);
  ASSERT_EQ(spoken.size(), 2u) << Joined(spoken);
  EXPECT_EQ(server.Spoken().front(), (Utterance{UtteranceKind::Text, "MAIN  Business"}));
  EXPECT_EQ(server.Cancels(), 1u);
  EXPECT_EQ(server.Commands().size(), 6u);
  EXPECT_TRUE(server.Refused().empty());
  EXPECT_FALSE(server.WaitForText("never said", 0, 50ms).has_value());
}

}  // namespace
}  // namespace tw::test::sr
