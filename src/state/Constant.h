#pragma once
#include <array>
#include <string>

#include "state/SavedKeys.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

// The one shared state record of the running game: saved-key names, the level tables and the live state
// of the level being played. Class-wide, so it outlives every scene change.
class Constant {
 public:
  static constexpr int kLevels = 20;
  using LevelTable = std::array<int, kLevels>;

  static inline const std::string _Cash = saved::kFirstRunCash.name;
  static inline const std::string _CurrentLevel = saved::kCurrentLevel.name;
  static inline const std::string _LevelCompleted = saved::kLevelCompleted.name;
  static inline const std::string _Weapon4 = saved::kWeapon4.name;
  static inline const std::string _Weapon5 = saved::kWeapon5.name;

  static inline int CurrentLevelNo = 1;
  static inline int totalHunmanKill = 0;
  static inline int totalBirdsKill = 0;
  static inline int totalRingCount = 0;
  static inline int totalBoatDestoy = 0;
  static inline int totalFishesEat = 0;
  static inline int currentHumanKill = 0;
  static inline int currentBirdKill = 0;
  static inline int currentRingCount = 0;
  static inline int currentBoatDestroy = 0;
  static inline int currentFishesEat = 0;
  static inline int RingCount = 0;
  static inline int TotalRing = 0;
  static inline bool isGameOver = false;
  static inline bool isGameComplete = false;
  static inline bool isLevelFail = false;
  static inline bool isTrailActive = false;
  static inline bool isMoveToLevelSelection = false;
  static inline float fishSpeed = 0;
  static inline bool isFireStart = false;
  static inline bool isPlayerMovingDown = false;

  static constexpr LevelTable enemyArr{3, 4, 0, 0, 2, 0, 0, 4, 5, 4, 0, 5, 5, 4, 6, 6, 0, 0, 5, 7};
  static constexpr LevelTable birdArr{0, 0, 4, 0, 0, 0, 0, 0, 3, 6, 0, 0, 0, 4, 3, 4, 0, 0, 5, 6};
  static constexpr LevelTable ringArr{0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  static constexpr LevelTable boatArr{0, 0, 0, 5, 0, 0, 0, 3, 2, 4, 0, 0, 0, 5, 3, 5, 0, 0, 5, 5};
  static constexpr LevelTable fishArr{0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 50, 0, 0};
  static constexpr LevelTable ringArr1{2, 3, 4, 4, 5, 6, 6, 8, 9, 12, 2, 3, 4, 4, 5, 6, 6, 8, 9, 12};

  // Levels played in the underwater environment.
  static bool isDeepSeaHunting(int level);
  static bool isDeepSeaFun(int level);

  // Level start: counters to 0, guards to false (the targets are then set by the mission controller).
  static void resetLevelState();

  static void ShowHideObject(eng::GameObject& object, bool visible);
  static void LoadSceneName(eng::Engine& engine, const std::string& name);
};
