#pragma once
#include <string>

namespace eng {

class GameObject;
class LoadContext;

// Where a file being loaded gets the templates of the prefabs it names.
class PrefabSource {
 public:
  virtual ~PrefabSource() = default;
  // The cached template of `file`, loaded on first use. A bad name or a missing file fails at the
  // referrer's current path; a problem inside the prefab fails in the prefab file itself.
  virtual GameObject& prefabFor(const std::string& file, LoadContext& referrer) = 0;
};

}  // namespace eng
