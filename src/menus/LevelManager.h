#pragma once
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/ScrollView.h"

// The level panel of hunting or fun mode: one button per level in a scroll list, lock marks on the
// levels not yet unlocked, and a selection mark on the level picked. Opening it selects and stores the
// highest unlocked level and scrolls it into view.
class LevelManager : public eng::Component {
 public:
  static constexpr const char* kTypeName = "LevelManager";
  static void describe(eng::TypeBuilder<LevelManager>& b);

  // The lock marks that opening the panel puts back before it uncovers the unlocked levels.
  static constexpr size_t kLockedOnOpen = 15;
  static constexpr float kFocusSpeed = 0.5f;

  eng::Ref<eng::GameObject> mainPanel;
  eng::Ref<eng::GameObject> loading;
  std::vector<eng::Ref<eng::GameObject>> level;
  std::vector<eng::Ref<eng::GameObject>> lockImg;
  std::vector<eng::Ref<eng::GameObject>> replaceImage;
  eng::Ref<eng::GameObject> _next;
  eng::Ref<eng::ScrollView> myScrollView;
  int temVal = 1;
  int unLockCount = 0;

  void enabled() override;

  void OnClickLevel(int val);
  void NextButton();
  void BackButton();
  void _OnRight();
  void _OnLeft();

 private:
  int readUnlockedCount();
  bool isSelectable(int val) const;
  void focusOnLevel(int val);
};
