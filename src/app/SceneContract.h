#pragma once
// What the shipped scenes owe the game's components: which components each scene holds, and which
// references each component needs set. `--validate-scenes` and the tests check every shipped scene
// against these tables.
//
// To add to the contract, add a row to the table in SceneContract.cpp: `presentIn(scene, type)` for a
// component a scene must hold, `one`/`every`/`entries` for a reference field, `optional` for a field a
// component may leave empty (it is listed, and the check skips it), and `rule<T>` for anything else.
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Component;
class GameObject;
class Scene;
}  // namespace eng

namespace app {

// One problem in a scene, shown as "<scene>: <object path>: <what>".
struct SceneProblem {
  std::string scene;
  std::string object;
  std::string what;
  std::string line() const { return scene + ": " + object + ": " + what; }
};

// A component class that a scene must hold at least once.
struct PresenceRule {
  std::string scene;
  std::string type;
};

// What one component needs: `check` returns what is wrong with it, or "" when nothing is.
struct ReferenceRule {
  std::string type;
  std::string field;  // the serialised field checked; "" for a rule on the component as a whole
  bool required = true;
  std::string note;  // for an optional field: why it may be empty
  std::function<std::string(const eng::Component&)> check;
};

const std::vector<PresenceRule>& requiredComponents();
const std::vector<ReferenceRule>& requiredReferences();

// Every problem of a loaded scene (inactive objects included): a missing component, an unset
// reference, and a button call or message that reaches no receiver. `kept` are the objects the scene's
// load moved into the engine's scene of objects kept across loads.
std::vector<SceneProblem> checkScene(const eng::Scene& scene, const std::vector<const eng::GameObject*>& kept = {});

}  // namespace app
