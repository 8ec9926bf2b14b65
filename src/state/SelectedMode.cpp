/*
 * Turns three separate saved flags into one mode and back, and picks the level keys that go with a
 * mode.
 */
#include "state/SelectedMode.h"

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"

SelectedMode selectedMode(const eng::Prefs& prefs) {
  // The order decides when more than one key is 1: with hunting and fun both set, the result is
  // Hunting.
  if (saved::read(prefs, saved::kHuntingMode) == 1) return SelectedMode::Hunting;
  if (saved::read(prefs, saved::kFunMode) == 1) return SelectedMode::Fun;
  if (saved::read(prefs, saved::kFreeMode) == 1) return SelectedMode::Free;
  return SelectedMode::None;
}

SelectedMode selectedMode(const eng::Engine& engine) {
  const eng::Prefs* prefs = engine.system<eng::Prefs>();
  return prefs ? selectedMode(*prefs) : SelectedMode::None;
}

void selectMode(eng::Prefs& prefs, SelectedMode mode) {
  // Each comparison becomes 1 or 0, and writing all three clears the previous mode.
  saved::write(prefs, saved::kHuntingMode, mode == SelectedMode::Hunting);
  saved::write(prefs, saved::kFunMode, mode == SelectedMode::Fun);
  saved::write(prefs, saved::kFreeMode, mode == SelectedMode::Free);
}

const IntKey& levelSelectionKey(SelectedMode mode) {
  // The result refers to a constant with program lifetime, so callers may keep the reference.
  return mode == SelectedMode::Hunting ? saved::kHuntingLevel : saved::kFunLevel;
}

const IntKey& levelsUnlockedKey(SelectedMode mode) {
  return mode == SelectedMode::Hunting ? saved::kHuntingUnlocked : saved::kFunUnlocked;
}

int selectedLevel(const eng::Engine& engine, SelectedMode mode) { return saved::read(engine, levelSelectionKey(mode)); }
