/*
 * Runs the panel where a level is picked and passed on to play. Opening it reads the unlocked
 * count, redraws locks and stars, and selects the highest open level through the same OnClickLevel
 * that a press uses. The count is read only on opening, and later presses are judged against it.
 * Paging, wheel and drag share firstShown_, so a page press goes on from where the list was last
 * moved.
 */
#include "menus/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/_AdsManager.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "menus/MenuObjects.h"
#include "menus/MenuSounds.h"
#include "state/SelectedMode.h"

namespace {
constexpr float kLoadingMusicVolume = 0.1f;
}

void LevelManager::describe(eng::TypeBuilder<LevelManager>& b) {
  b.field("mainPanel", &LevelManager::mainPanel)
      .field("loading", &LevelManager::loading)
      .field("level", &LevelManager::level)
      .field("lockImg", &LevelManager::lockImg)
      .field("replaceImage", &LevelManager::replaceImage)
      .field("_next", &LevelManager::_next)
      .field("myScrollView", &LevelManager::myScrollView)
      .field("hint", &LevelManager::hint)
      .field("stars", &LevelManager::stars)
      .op("OnClickLevel", &LevelManager::OnClickLevel)
      .op("NextButton", &LevelManager::NextButton)
      .op("BackButton", &LevelManager::BackButton)
      .op("_OnRight", &LevelManager::_OnRight)
      .op("_OnLeft", &LevelManager::_OnLeft);
}

// The mode's unlocked count, kept within the level buttons there are; level 1 is always open in a mode.
int LevelManager::readUnlockedCount() {
  const eng::Prefs* prefs = engine().system<eng::Prefs>();
  if (!prefs) return 0;
  const int buttons = static_cast<int>(level.size());
  if (selectedMode(*prefs) == SelectedMode::Hunting) {
    // A stored 0 becomes 1 and, with 20 buttons, a stored 25 becomes 20, so the loops in enabled()
    // and the first selection stay on buttons that exist.
    const int count = std::clamp(saved::read(*prefs, saved::kHuntingUnlocked), 1, std::max(buttons, 1));
    log().line("Hunting Level Completed===" + std::to_string(count));
    return count;
  }
  if (selectedMode(*prefs) == SelectedMode::Fun) {
    const int count = std::clamp(saved::read(*prefs, saved::kFunUnlocked), 1, std::max(buttons, 1));
    log().line("Fun Level Completed===" + std::to_string(count));
    return count;
  }
  return 0;
}

void LevelManager::enabled() {
  time().setTimeScale(1);
  unLockCount = readUnlockedCount();
  menu::setShown(loading, false);
  // The locks go back on before the open levels are uncovered, since the count may be lower than
  // at the last opening, as after a change of mode.
  for (size_t i = 0; i < kLockedOnOpen; ++i) menu::setShown(lockImg, i, true);
  for (size_t k = 0; k < static_cast<size_t>(unLockCount); ++k) {
    menu::setShown(lockImg, k, false);
    menu::setShown(replaceImage, k, false);
  }
  // With 4 levels unlocked, entries 0 to 2 show, which marks levels 1 to 3 as completed.
  for (size_t k = 0; k < stars.size(); ++k) menu::setShown(stars, k, static_cast<int>(k) + 1 < unLockCount);
  // Must follow the reading of unLockCount, which isSelectable() compares with.
  OnClickLevel(unLockCount);
  firstShown_ = std::max(1, unLockCount);
  focusOnLevel(unLockCount);
  _AdsManager::HideNativeAds();
}

void LevelManager::focusOnLevel(int val) {
  eng::ScrollView* view = myScrollView.get();
  // Levels count from 1 and entries from 0, so level 7 is entry 6; level 0 leaves the list where
  // it is.
  eng::GameObject* button = val >= 1 ? menu::entry(level, static_cast<size_t>(val - 1)) : nullptr;
  if (view && button) view->focusOn(*button, kFocusSpeed);
}

bool LevelManager::isSelectable(int val) const {
  return val >= 1 && val <= unLockCount && val <= static_cast<int>(level.size());
}

void LevelManager::OnClickLevel(int val) {
  for (size_t i = 0; i < level.size(); ++i) menu::setShown(replaceImage, i, false);
  // A locked level takes the mark off the screen and disables Next, but temVal and the stored
  // level keep the last valid pick.
  if (!isSelectable(val)) {
    menuSound::button();
    menu::setInteractable(_next, false);
    // Play unlocks up to level 10; past it the complete panel's Next leads on.
    const std::string before = std::to_string(val - 1);
    menu::setText(hint, val <= 10
                            ? "Win level " + before + " to unlock level " + std::to_string(val)
                            : "Level " + std::to_string(val) + " opens from the Next button after level " + before);
    return;
  }
  menu::setText(hint, "");
  temVal = val;
  menuSound::button();
  if (eng::Prefs* prefs = engine().system<eng::Prefs>()) {
    // Each mode has its own key, so a pick in one leaves the level of the other alone.
    if (selectedMode(*prefs) == SelectedMode::Hunting) {
      saved::write(*prefs, saved::kHuntingLevel, val);
    } else if (selectedMode(*prefs) == SelectedMode::Fun) {
      saved::write(*prefs, saved::kFunLevel, val);
    }
  }
  menu::setShown(replaceImage, static_cast<size_t>(val - 1), true);
  menu::setInteractable(_next, true);
}

void LevelManager::NextButton() {
  menuSound::button();
  menu::setShown(loading, true);
  menuSound::setMusicVolume(kLoadingMusicVolume);
  gameObject().setActive(false);
}

void LevelManager::BackButton() {
  menuSound::button();
  menu::setShown(mainPanel, true);
  gameObject().setActive(false);
}

void LevelManager::_OnRight() {
  menuSound::button1();
  page(kPage);
}

void LevelManager::_OnLeft() {
  menuSound::button1();
  page(-kPage);
}

// The last page starts where the final levels fill the list, so one press back always moves it.
void LevelManager::page(int levels) {
  // With 20 buttons the last page starts at level 16, so paging from 1 goes to 6, 11 and 16. With
  // fewer than five buttons it stays at 1.
  const int last = std::max(1, static_cast<int>(level.size()) - kPage + 1);
  firstShown_ = std::clamp(firstShown_ + levels, 1, last);
  focusOnLevel(firstShown_);
}

void LevelManager::scrollBy(float position) {
  eng::ScrollView* view = myScrollView.get();
  if (!view || position == 0) return;
  view->cancelFocus();
  view->setHorizontalPosition(view->horizontalPosition() + position);
  const int last = std::max(1, static_cast<int>(level.size()) - kPage + 1);
  // Turns the scroll position back into a level: with 20 buttons, 0 gives level 1, 0.4 gives 7 and
  // 1 gives 16.
  firstShown_ = 1 + static_cast<int>(std::lround(view->horizontalPosition() * static_cast<float>(last - 1)));
}

void LevelManager::update() {
  const auto* input = engine().system<eng::Input>();
  if (!input) return;
  // With 20 buttons there are 15 steps, so one notch moves the list by 1/15 of its range. The
  // lower bound of 1 prevents a division by zero in short lists.
  const int steps = std::max(1, static_cast<int>(level.size()) - kPage);
  // A notch of the wheel reads 0.1; wheel up scrolls back toward level 1.
  scrollBy(-input->axis("Mouse ScrollWheel") * 10 * kLevelsPerNotch / static_cast<float>(steps));
  if (input->pointerHeld()) {
    const auto* ui = engine().system<eng::UiSystem>();
    // On a screen 2560 pixels wide a pixel is half a canvas unit, so a drag of 580 pixels to the
    // left moves the list on by 290 / 2900, a tenth of its range.
    const float canvasUnitsPerPixel = ui && ui->screenSize().x > 0 ? kCanvasWidth / ui->screenSize().x : 1;
    scrollBy(-input->pointerDelta().x * canvasUnitsPerPixel / kDragRange);
  }
}
