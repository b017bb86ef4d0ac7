#pragma once
// One tmux server of our own with one pane: start a command in it, type
// keys, read the screen and the cursor, and keep every byte the pane
// receives in a file.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tw::test::sr {

class TmuxSession {
 public:
  // The server's socket lives in `dir`, which must be short enough for a
  // socket address.
  explicit TmuxSession(std::filesystem::path dir);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  void Start(const std::string& command, int cols, int lines);
  // From now on, what the pane receives is appended to `file`.
  void PipeOutputTo(const std::filesystem::path& file);
  // One key by tmux's name for it ("Down", "Enter", "Escape", "M-l", "y").
  void Key(const std::string& name);
  // Characters as they are, none taken as a key name.
  void Literal(const std::string& text);

  std::vector<std::string> Rows();
  // 1-based row and column of the terminal's cursor.
  std::pair<int, int> Cursor();
  int PanePid();
  void Kill();

 private:
  std::string Run(const std::string& args);
  std::string Format(const std::string& format);

  std::filesystem::path socket_;
  bool started_ = false;
};

}  // namespace tw::test::sr
