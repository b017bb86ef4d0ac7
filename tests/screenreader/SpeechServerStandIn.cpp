#include "screenreader/SpeechServerStandIn.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <utility>

#include "screenreader/SsipSession.h"

namespace tw::test::sr {

namespace {

using Clock = std::chrono::steady_clock;

void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the client is gone; its replies do not matter
    done += static_cast<std::size_t>(n);
  }
}

struct Connection {
  int fd;
  std::unique_ptr<SsipSession> session;
  std::size_t commandsSeen = 0;
  std::size_t refusedSeen = 0;
};

}  // namespace

SpeechServerStandIn::SpeechServerStandIn() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("speech stand-in: no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // the system picks a free port
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(wake_, O_CLOEXEC) != 0) {
    ::close(listener_);
    throw std::runtime_error("speech stand-in: cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

SpeechServerStandIn::~SpeechServerStandIn() {
  char stop = 1;
  (void)!::write(wake_[1], &stop, 1);
  thread_.join();
  ::close(listener_);
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void SpeechServerStandIn::Serve() {
  std::vector<Connection> connections;
  SsipSession::Events events{[this](Utterance u) { Record(std::move(u)); }, [this] { RecordCancel(); }};
  for (;;) {
    std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    for (const Connection& c : connections) watched.push_back({c.fd, POLLIN, 0});
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (watched[0].revents) break;
    std::size_t polled = connections.size();
    if (watched[1].revents & POLLIN) {
      int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) connections.push_back({fd, std::make_unique<SsipSession>(events)});
    }
    for (std::size_t i = 0; i < polled; ++i) {
      if (!watched[i + 2].revents) continue;
      Connection& c = connections[i];
      char buffer[4096];
      ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        WriteAll(c.fd, c.session->Feed(std::string_view(buffer, static_cast<std::size_t>(n))));
        std::lock_guard lock(mutex_);
        const auto& commands = c.session->Commands();
        commands_.insert(commands_.end(), commands.begin() + static_cast<long>(c.commandsSeen), commands.end());
        c.commandsSeen = commands.size();
        const auto& refused = c.session->Refused();
        refused_.insert(refused_.end(), refused.begin() + static_cast<long>(c.refusedSeen), refused.end());
        c.refusedSeen = refused.size();
      }
      if ((n == 0 || (n < 0 && errno != EINTR)) || c.session->Finished()) {
        ::close(c.fd);
        c.fd = -1;
      }
    }
    std::erase_if(connections, [](const Connection& c) { return c.fd < 0; });
  }
  for (const Connection& c : connections) ::close(c.fd);
}

void SpeechServerStandIn::Record(Utterance utterance) {
  {
    std::lock_guard lock(mutex_);
    spoken_.push_back(std::move(utterance));
    lastActivity_ = Clock::now();
  }
  arrived_.notify_all();
}

void SpeechServerStandIn::RecordCancel() {
  {
    std::lock_guard lock(mutex_);
    ++cancels_;
    lastActivity_ = Clock::now();
  }
  arrived_.notify_all();
}

Utterances SpeechServerStandIn::Spoken(std::size_t mark) const {
  std::lock_guard lock(mutex_);
  if (mark >= spoken_.size()) return {};
  return Utterances(spoken_.begin() + static_cast<long>(mark), spoken_.end());
}

std::size_t SpeechServerStandIn::Count() const {
  std::lock_guard lock(mutex_);
  return spoken_.size();
}

std::size_t SpeechServerStandIn::Cancels() const {
  std::lock_guard lock(mutex_);
  return cancels_;
}

std::vector<std::string> SpeechServerStandIn::Commands() const {
  std::lock_guard lock(mutex_);
  return commands_;
}

std::vector<std::string> SpeechServerStandIn::Refused() const {
  std::lock_guard lock(mutex_);
  return refused_;
}

std::optional<std::size_t> SpeechServerStandIn::WaitFor(const Match& match, std::size_t mark,
                                                        std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  std::size_t next = mark;
  std::optional<std::size_t> found;
  arrived_.wait_for(lock, limit, [&] {
    for (; next < spoken_.size() && !found; ++next)
      if (match(spoken_[next])) found = next;
    return found.has_value();
  });
  return found;
}

std::optional<std::size_t> SpeechServerStandIn::WaitForText(const std::string& part, std::size_t mark,
                                                            std::chrono::milliseconds limit) const {
  return WaitFor([&](const Utterance& u) { return u.text.find(part) != std::string::npos; }, mark, limit);
}

bool SpeechServerStandIn::WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) const {
  auto start = Clock::now();
  auto end = start + limit;
  std::unique_lock lock(mutex_);
  for (;;) {
    auto quietFrom = std::max(lastActivity_, start) + quiet;
    auto now = Clock::now();
    if (now >= quietFrom) return true;
    if (now >= end) return false;
    // Woken by new speech, which moves lastActivity_ on, or by the time.
    arrived_.wait_until(lock, std::min(quietFrom, end));
  }
}

}  // namespace tw::test::sr
