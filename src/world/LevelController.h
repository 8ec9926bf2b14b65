#pragma once
#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "state/SelectedMode.h"

// Turns the one gameplay scene into the selected hunting or fun level: copies in the surface or the
// deep-sea environment, switches the HUD controls, the water collider, music and ambience to match,
// shows the level's object group, puts the shark on the level's spawn point, hooks the navigation
// markers to the player and asks the mission controller for the objective panel.
class LevelController : public eng::Component {
 public:
  static constexpr const char* kTypeName = "LevelController";
  static void describe(eng::TypeBuilder<LevelController>& b);

  static constexpr eng::Vec3 kSurfacePosition{134, 89, 0};
  static constexpr eng::Vec3 kDeepSeaPosition{303, 96, 0};
  static constexpr double kMusicDelay = 0.5;

  eng::Ref<eng::GameObject> _player;
  eng::Ref<eng::Camera> _camera;
  std::vector<eng::Ref<eng::GameObject>> _PlayerSP;    // fun spawn points; entry L - 1 is level L
  std::vector<eng::Ref<eng::GameObject>> _levelObj;    // fun object groups
  std::vector<eng::Ref<eng::GameObject>> _levelObj1;   // hunting object groups; entries may be empty
  std::vector<eng::Ref<eng::GameObject>> _PlayerSP1;   // hunting spawn points
  std::vector<eng::Ref<eng::GameObject>> Enviroments;  // templates: 0 surface, 1 deep sea
  std::vector<eng::Ref<eng::GameObject>> UIObj;        // HUD controls switched by environment
  eng::Ref<eng::GameObject> waterCollider;             // active only in deep-sea levels
  int tempLevelNo = 1;

  void created() override;
  void started() override;

  void OnHideLevels();
  void OnCallingCutScene();
  eng::Sequence OnEnableBg(bool val);

 private:
  // What an environment set-up switches on (true), off (false) or leaves as it is (none).
  struct Setup {
    size_t environment;
    eng::Vec3 position;
    std::optional<bool> ui[3];
    bool surface;
  };
  static const Setup kDeepSea;
  static const Setup kHuntingSurface;
  static const Setup kFunSurface;

  void apply(const Setup& setup);
  void enterLevel(const std::vector<eng::Ref<eng::GameObject>>& groups,
                  const std::vector<eng::Ref<eng::GameObject>>& spawnPoints);

  // Without a level mode the scene plays as free mode.
  SelectedMode mode() const;
  int selectedLevel() const;
  static eng::GameObject* entry(const std::vector<eng::Ref<eng::GameObject>>& list, int level);
};
