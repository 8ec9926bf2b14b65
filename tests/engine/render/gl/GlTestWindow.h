#pragma once
// A real GL window for tests: SDL's offscreen driver where it works, else an Xvfb this test program
// starts itself; the test is skipped, saying why, where neither can be had.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlWindow.h"

extern char** environ;

namespace gltest {

// Xvfb on a free display number, killed (by its own pid) when this goes.
class Xvfb {
 public:
  static std::unique_ptr<Xvfb> start() {
    if (access("/usr/bin/Xvfb", X_OK) != 0) return nullptr;
    for (int display = 90 + getpid() % 50; display < 190; ++display) {
      std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
      if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock"))
        continue;
      std::string name = ":" + std::to_string(display);
      const char* argv[] = {"Xvfb", name.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
      pid_t pid = 0;
      if (posix_spawn(&pid, "/usr/bin/Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return nullptr;
      auto x = std::unique_ptr<Xvfb>(new Xvfb(pid, name));
      for (int i = 0; i < 100; ++i) {  // up to 5 s for the server to come up
        if (std::filesystem::exists(socket)) return x;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
          x->pid_ = 0;
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return nullptr;
  }
  ~Xvfb() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  Xvfb(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}
  pid_t pid_;
  std::string display_;
};

// Opens a hidden 1280x720 window on the first driver that gives a GL context.
inline std::unique_ptr<eng::SdlWindow> openWindow(eng::Engine& engine, std::unique_ptr<Xvfb>& xvfb, std::string& why,
                                                  bool openGlEs = false) {
  eng::WindowSettings s;
  s.hidden = true;
  s.paceFrames = false;
  s.openGlEs = openGlEs;
  s.videoDriver = "offscreen";
  std::string error;
  if (auto w = eng::SdlWindow::open(engine, s, error)) return w;
  why = "offscreen driver: " + error;
  if (!xvfb) xvfb = Xvfb::start();
  if (!xvfb) {
    why += "; Xvfb could not be started";
    return nullptr;
  }
  setenv("DISPLAY", xvfb->display().c_str(), 1);
  s.videoDriver = "x11";
  if (auto w = eng::SdlWindow::open(engine, s, error)) return w;
  why += "; Xvfb " + xvfb->display() + ": " + error;
  return nullptr;
}

inline std::filesystem::path fontFile() {
  return std::filesystem::path(SHARK_TEST_DIR).parent_path() / "assets/fonts/DejaVuSans.ttf";
}

}  // namespace gltest
