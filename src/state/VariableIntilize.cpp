#include "state/VariableIntilize.h"

#include "engine/store/Prefs.h"
#include "state/Constant.h"
#include "state/SavedKeys.h"

void VariableIntilize::started() {
  time().setTimeScale(1);
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  // The first run's keys are saved as one: a crash half way would leave a store that looks set up.
  // Each key that is missing is created with its first-run value; one that exists keeps its value.
  eng::Prefs::Change firstRun(prefs);
  auto ensure = [&](const auto& key, const auto& value) {
    if (!saved::has(*prefs, key)) saved::write(*prefs, key, value);
  };
  ensure(saved::kFirstRunCash, 500.0f);
  ensure(saved::kCurrentLevel, 1);
  ensure(saved::kLevelCompleted, 1);
  ensure(saved::kWeapon4, 0);
  ensure(saved::kWeapon5, 0);
  ensure(saved::kRateUs, std::string("no"));
  ensure(saved::kTutorial, 0);
  ensure(saved::kHuntingMode, 0);
  ensure(saved::kFunMode, 0);
  ensure(saved::kFreeMode, 0);
  ensure(saved::kHuntingLevel, 1);
  ensure(saved::kHuntingUnlocked, 1);
  ensure(saved::kFunLevel, 0);
  ensure(saved::kFunUnlocked, 1);
}
