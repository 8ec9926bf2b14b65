#pragma once
#include <string>

#include "engine/core/Core.h"

// A short line over a screen for a player whose press could not do what it says: no video to watch,
// a link the device would not open. The line sits in `message` inside the box `box`, which shows for
// `seconds` of real time (a paused game still clears it). The holder's own object stays active so
// that `say` finds it; the box is what shows and hides.
class ScreenNotice : public eng::Component {
 public:
  static constexpr const char* kTypeName = "ScreenNotice";
  static void describe(eng::TypeBuilder<ScreenNotice>& b);

  eng::Ref<eng::GameObject> box;
  eng::Ref<eng::GameObject> message;
  float seconds = 3;

  void update() override;
  void show(const std::string& text);

  // Shows `text` on the loaded scenes' first notice and writes it to the log (so a scene without one,
  // or a headless run, still tells).
  static void say(eng::Engine& engine, const std::string& text);

 private:
  double left_ = 0;
};
