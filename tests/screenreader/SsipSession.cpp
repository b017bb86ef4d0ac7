#include "screenreader/SsipSession.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

namespace tw::test::sr {

namespace {

constexpr const char* kEnd = "\r\n";

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The argument of a one-argument command, as sent (CHAR takes any
// character, a space among them only as the word "space").
std::string Argument(const std::string& line) {
  std::size_t space = line.find(' ');
  return space == std::string::npos ? std::string() : line.substr(space + 1);
}

struct SetReply {
  const char* parameter;
  const char* reply;
};

// The parameters a client sets on its own connection, and the server's
// answer to each.
constexpr SetReply kSetReplies[] = {
    {"LANGUAGE", "201 OK LANGUAGE SET"},
    {"PRIORITY", "202 OK PRIORITY SET"},
    {"RATE", "203 OK RATE SET"},
    {"PITCH", "204 OK PITCH SET"},
    {"PUNCTUATION", "205 OK PUNCTUATION SET"},
    {"CAP_LET_RECOGN", "206 OK CAP LET RECOGNITION SET"},
    {"SPELLING", "207 OK SPELLING SET"},
    {"CLIENT_NAME", "208 OK CLIENT NAME SET"},
    {"VOICE", "209 OK VOICE SET"},
    {"SYNTHESIS_VOICE", "209 OK VOICE SET"},
    {"OUTPUT_MODULE", "216 OK OUTPUT MODULE SET"},
    {"PAUSE_CONTEXT", "217 OK PAUSE CONTEXT SET"},
    {"VOLUME", "218 OK VOLUME SET"},
    {"SSML_MODE", "219 OK SSML MODE SET"},
    {"NOTIFICATION", "220 OK NOTIFICATION SET"},
};

}  // namespace

SsipSession::SsipSession(Events events) : events_(std::move(events)) {}

std::string SsipSession::Feed(std::string_view bytes) {
  pending_.append(bytes);
  std::string replies;
  for (std::size_t end; !finished_ && (end = pending_.find('\n')) != std::string::npos;) {
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    replies += Line(std::move(line));
  }
  return replies;
}

std::string SsipSession::Line(std::string line) {
  return receiving_ ? MessageLine(line) : Command(line);
}

// Inside a message: a lone "." ends it; a line that starts with a dot came
// with one more in front.
std::string SsipSession::MessageLine(const std::string& line) {
  if (line != ".") {
    message_.push_back(line.rfind("..", 0) == 0 ? line.substr(1) : line);
    return "";
  }
  receiving_ = false;
  std::string text;
  for (std::size_t i = 0; i < message_.size(); ++i) text += (i ? "\n" : "") + message_[i];
  message_.clear();
  return Queued({UtteranceKind::Text, text});
}

std::string SsipSession::Command(const std::string& line) {
  if (line.empty()) return "";
  commands_.push_back(line);
  std::vector<std::string> words = Words(line);
  std::string name = Upper(words.front());
  if (name == "SPEAK") {
    receiving_ = true;
    return std::string("230 OK RECEIVING DATA") + kEnd;
  }
  if (name == "CHAR") {
    std::string c = Argument(line);
    if (c.empty()) return Refuse(line, "510 ERR MISSING PARAMETER");
    return Queued({UtteranceKind::Char, Upper(c) == "SPACE" ? " " : c});
  }
  if (name == "KEY") {
    if (words.size() < 2) return Refuse(line, "510 ERR MISSING PARAMETER");
    return Queued({UtteranceKind::Key, words[1]});
  }
  if (name == "SET") return Set(words);
  if (name == "STOP" || name == "CANCEL") {
    if (events_.cancel) events_.cancel();
    return std::string(name == "STOP" ? "210 OK STOPPED" : "213 OK CANCELED") + kEnd;
  }
  if (name == "PAUSE") return std::string("211 OK PAUSED") + kEnd;
  if (name == "RESUME") return std::string("212 OK RESUMED") + kEnd;
  if (name == "BLOCK" && words.size() > 1) {
    std::string which = Upper(words[1]);
    if (which == "BEGIN") return std::string("260 OK INSIDE BLOCK") + kEnd;
    if (which == "END") return std::string("261 OK OUTSIDE BLOCK") + kEnd;
  }
  if (name == "QUIT") {
    finished_ = true;
    return std::string("231 HAPPY HACKING") + kEnd;
  }
  return Refuse(line, "500 ERR INVALID COMMAND");
}

// SET {self|all|id} PARAMETER value
std::string SsipSession::Set(const std::vector<std::string>& words) {
  std::string line = commands_.back();
  if (words.size() < 4) return Refuse(line, "510 ERR MISSING PARAMETER");
  std::string parameter = Upper(words[2]);
  for (const SetReply& s : kSetReplies)
    if (parameter == s.parameter) return std::string(s.reply) + kEnd;
  return Refuse(line, "500 ERR INVALID COMMAND");
}

std::string SsipSession::Queued(Utterance utterance) {
  if (events_.speak) events_.speak(std::move(utterance));
  return "225-" + std::to_string(nextMessageId_++) + kEnd + "225 OK MESSAGE QUEUED" + kEnd;
}

std::string SsipSession::Refuse(const std::string& line, const char* reply) {
  refused_.push_back(line);
  return std::string(reply) + kEnd;
}

}  // namespace tw::test::sr
