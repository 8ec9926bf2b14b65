#pragma once

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace eng::test {

struct ChildOutcome {
  bool exited = false;
  int exitCode = -1;
  int signal = 0;
};

// A forked copy of the test process, standing in for a second running copy of the game.
// The child talks back in lines; it can also wait for the parent's go-ahead.
class ChildProcess {
 public:
  using Body = std::function<void(ChildProcess& child)>;

  explicit ChildProcess(const Body& body) {
    int up[2];
    int down[2];
    if (pipe(up) != 0 || pipe(down) != 0) throw std::runtime_error("pipe failed");
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      close(up[0]);
      close(down[1]);
      toParent_ = up[1];
      fromParent_ = down[0];
      runChild(body);
    }
    close(up[1]);
    close(down[0]);
    fromChild_ = up[0];
    toChild_ = down[1];
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      finish();
    }
  }

  // Child side.
  void send(const std::string& line) {
    std::string text = line + "\n";
    for (size_t done = 0; done < text.size();) {
      ssize_t n = write(toParent_, text.data() + done, text.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }
  void awaitGo() {
    char byte = 0;
    while (read(fromParent_, &byte, 1) < 0 && errno == EINTR) {}
  }

  // Parent side. Returns the next line, or "" when the child is gone.
  std::string receive() {
    std::string line;
    char c = 0;
    while (read(fromChild_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  void go() {
    char byte = 'g';
    (void)!write(toChild_, &byte, 1);
  }
  ChildOutcome finish() {
    ChildOutcome outcome;
    if (pid_ <= 0) return outcome;
    close(toChild_);
    close(fromChild_);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    pid_ = -1;
    outcome.exited = WIFEXITED(status);
    outcome.exitCode = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
  }

 private:
  [[noreturn]] void runChild(const Body& body) {
    int code = 0;
    try {
      body(*this);
    } catch (const std::exception& e) {
      send(std::string("exception: ") + e.what());
      code = 3;
    }
    // _exit: the child must not run the test framework's exit handlers.
    _exit(code);
  }

  pid_t pid_ = -1;
  int toParent_ = -1;
  int fromParent_ = -1;
  int fromChild_ = -1;
  int toChild_ = -1;
};

}  // namespace eng::test
