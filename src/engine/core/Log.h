#pragma once
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The debug log: plain text lines as the game writes them, to stderr, an optional file and, for tests,
// an in-memory capture. Error lines carry no prefix; only the capture remembers which ones they were.
class Log {
 public:
  struct Line {
    std::string text;
    bool error = false;
  };

  // Control characters become \xNN and bidirectional marks \uNNNN, so one call is one visible line.
  static std::string escape(std::string_view text);

  void line(std::string_view text) { write(text, false); }
  void error(std::string_view text) { write(text, true); }
  // For the file only (what a bug report needs, such as the build), not for the terminal.
  void fileLine(std::string_view text);

  void setStderr(bool on) { toStderr_ = on; }
  bool openFile(const std::string& path);
  void startCapture() { capturing_ = true; }
  const std::vector<Line>& captured() const { return captured_; }
  bool contains(std::string_view text) const;
  void clearCapture() { captured_.clear(); }

 private:
  void write(std::string_view text, bool error);
  void keep(std::string_view text, bool error);  // file and capture

  bool toStderr_ = true;
  bool capturing_ = false;
  std::ofstream file_;
  std::vector<Line> captured_;
};

}  // namespace eng
