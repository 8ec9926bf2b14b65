#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiLayout.h"

namespace eng {

class Engine;
class GameObject;

// Lays the canvases out for the window, lists what to draw, and turns pointer presses into button
// clicks. Pointer positions are window pixels from the top-left corner. Nothing here depends on the
// time scale, so menus keep working while the game is paused at scale 0.
class UiSystem final : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}

  // Sizes that are not positive are ignored.
  void setScreenSize(Vec2 pixels);
  Vec2 screenSize() const { return screen_; }
  UiLayout layout() const { return UiLayout(screen_); }

  // Every visible image and text of the enabled canvases on active objects, in drawing order: canvases
  // by sort order, and within one, parents before children and later siblings over earlier ones.
  std::vector<UiElement> elements() const;
  std::optional<ScreenRect> screenRectOf(const GameObject& object) const;

  // The button a press at `point` reaches: the topmost image or text that catches the pointer decides,
  // and the press goes to the nearest enabled button at or above it, if that one can click. A panel
  // over a button therefore shields it.
  Button* hitTest(Vec2 point) const;

  // Sees every pointer call and click by name as it is made (a session recorder).
  struct PointerCall {
    enum Kind { Move, Down, Up, Click } kind;
    Vec2 point;
    std::string nameOrPath;  // of a click
  };
  using CallTap = std::function<void(const PointerCall&)>;
  void setCallTap(CallTap tap) { tap_ = std::move(tap); }

  void pointerMove(Vec2 point);
  void pointerDown(Vec2 point);
  // A click is a press and a release over the same button; returns whether it clicked.
  bool pointerUp(Vec2 point);
  bool tap(Vec2 point);

  // Clicks the button on an object found by name (the first active object so named) or by scene path
  // ("/Canvas/Panel/OK"), whatever covers it on screen. False when it is missing, cannot click
  // (not interactable, disabled, inactive) or has no button; missing ones are logged.
  bool click(const std::string& nameOrPath);

  void sceneUnloading(Scene&) override { releasePointer(); }

 private:
  GameObject* findObject(const std::string& nameOrPath) const;
  void releasePointer();

  Engine& engine_;
  Vec2 screen_{1280, 720};
  Ref<Button> pressed_;
  Ref<Button> hovered_;
  CallTap tap_;
};

}  // namespace eng
