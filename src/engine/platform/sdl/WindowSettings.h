#pragma once
#include <string>

namespace eng {

// How the game window is opened.
struct WindowSettings {
  std::string title = "Shark Game";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool fullscreen = false;
  // Never mapped on screen: screenshots and benchmarks without a desktop.
  bool hidden = false;
  // SDL video driver to use ("offscreen" renders without any display); empty lets SDL choose.
  std::string videoDriver;
  // Vsync or the 60 fps timer cap; off for benchmarks that measure the raw frame cost.
  bool paceFrames = true;
  // An OpenGL ES 3.0 context instead of desktop 3.3 core (what phones get; tests check the shaders on it).
  bool openGlEs = false;
};

}  // namespace eng
