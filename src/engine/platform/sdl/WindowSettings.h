#pragma once
#include <optional>
#include <string>

namespace eng {

// Where a window sits: what is saved at exit and restored at the next start. The position is in the
// desktop's coordinates; the size is the windowed one, also while fullscreen.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 1280;
  int height = 720;
  int display = 0;
  bool fullscreen = false;
};

// How the game window is opened.
struct WindowSettings {
  std::string title = "Shark Game";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool fullscreen = false;
  // The top-left corner on the desktop; none: centred on `display`. A place on no display that is
  // connected now is dropped for the centre of the first one.
  std::optional<int> x;
  std::optional<int> y;
  int display = 0;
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
