#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Scene references of the menus are optional: a missing object or entry is skipped, never a crash.
namespace menu {

inline void setShown(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->setActive(shown);
}

// The text of the label on an object.
inline void setText(const eng::Ref<eng::GameObject>& object, const std::string& text) {
  eng::GameObject* o = object.get();
  if (eng::Text* label = o ? o->getComponent<eng::Text>() : nullptr) label->setText(text);
}

// Entry `index` of a reference list; null past its end.
inline eng::GameObject* entry(const std::vector<eng::Ref<eng::GameObject>>& list, std::size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

inline void setShown(const std::vector<eng::Ref<eng::GameObject>>& list, std::size_t index, bool shown) {
  if (eng::GameObject* o = entry(list, index)) o->setActive(shown);
}

// The interactable flag of the button on an object.
inline void setInteractable(const eng::Ref<eng::GameObject>& object, bool on) {
  eng::GameObject* o = object.get();
  if (eng::Button* button = o ? o->getComponent<eng::Button>() : nullptr) button->setInteractable(on);
}

}  // namespace menu
