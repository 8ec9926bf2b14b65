#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

// The root objects of one loaded scene, in file order.
class Scene {
 public:
  Scene(std::string name, int buildIndex, std::string file = {})
      : name_(std::move(name)), file_(std::move(file)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // "/A/B" or "A/B": a root by name, then children by name; active or not.
  GameObject* find(std::string_view path) const;
  // Adds a detached object tree as the last root (before mounting, or by the engine).
  GameObject& addRoot(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> takeRoot(GameObject& root);
  const Lifetime& lifetime() const { return life_; }

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  std::string file_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  Lifetime life_;
};

}  // namespace eng
