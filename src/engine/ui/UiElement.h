#pragma once
#include "engine/math/Color.h"
#include "engine/ui/ScreenRect.h"

namespace eng {

class GameObject;
class Image;
class Text;

// One visible image or text, laid out on the screen: what a user-interface renderer draws, in order.
struct UiElement {
  const GameObject* object = nullptr;
  const Image* image = nullptr;  // exactly one of image and text is set
  const Text* text = nullptr;
  ScreenRect rect;
  Color tint{1, 1, 1, 1};  // the state tint of a button on the same object, multiplied into the colour
};

}  // namespace eng
