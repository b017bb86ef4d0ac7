#pragma once
// A stand-in for the speech server: listens on 127.0.0.1 at a port the
// system picks, answers SSIP (SsipSession) on every connection and keeps,
// in order, each text it was asked to speak. Nothing is synthesised.
//
// A screen reader opens one connection, but the program it runs inherits
// that socket, so a connection may stay open long after its client is gone:
// every connection is served until the stand-in stops.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "screenreader/Utterance.h"

namespace tw::test::sr {

class SpeechServerStandIn {
 public:
  // Listens at once; throws std::runtime_error when it cannot.
  SpeechServerStandIn();
  ~SpeechServerStandIn();
  SpeechServerStandIn(const SpeechServerStandIn&) = delete;
  SpeechServerStandIn& operator=(const SpeechServerStandIn&) = delete;

  int Port() const { return port_; }

  // What was spoken so far, all of it or from index `mark` on.
  Utterances Spoken(std::size_t mark = 0) const;
  // The number spoken so far: a mark for Spoken() and the waits.
  std::size_t Count() const;
  // How many CANCEL and STOP requests came.
  std::size_t Cancels() const;
  // Every command line received, on all connections (for tests of the
  // protocol), and those that got an error reply.
  std::vector<std::string> Commands() const;
  std::vector<std::string> Refused() const;

  using Match = std::function<bool(const Utterance&)>;
  // The index of the first utterance at or after `mark` that matches,
  // waiting up to `limit` for it.
  std::optional<std::size_t> WaitFor(const Match& match, std::size_t mark, std::chrono::milliseconds limit) const;
  std::optional<std::size_t> WaitForText(const std::string& part, std::size_t mark,
                                         std::chrono::milliseconds limit) const;
  // True once nothing has arrived for `quiet`, counted from the call at the
  // earliest (speech for a key just sent may not have begun); false if
  // speech goes on through all of `limit`.
  bool WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) const;

 private:
  void Serve();
  void Record(Utterance utterance);
  void RecordCancel();

  int listener_ = -1;
  int wake_[2] = {-1, -1};  // a byte here ends Serve()
  int port_ = 0;
  std::thread thread_;

  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  Utterances spoken_;
  std::size_t cancels_ = 0;
  std::vector<std::string> commands_, refused_;
  std::chrono::steady_clock::time_point lastActivity_ = std::chrono::steady_clock::now();
};

}  // namespace tw::test::sr
