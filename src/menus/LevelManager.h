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
  // Levels a press of < or > pages by: about what the list shows at once.
  static constexpr int kPage = 5;
  // The list's scrollable width in canvas units (content 4000 minus viewport 1100 of a 1280 wide
  // canvas) for drags, and the levels a wheel notch moves by.
  static constexpr float kDragRange = 2900;
  static constexpr float kCanvasWidth = 1280;
  static constexpr float kLevelsPerNotch = 1;

  eng::Ref<eng::GameObject> mainPanel;
  eng::Ref<eng::GameObject> loading;
  std::vector<eng::Ref<eng::GameObject>> level;
  std::vector<eng::Ref<eng::GameObject>> lockImg;
  std::vector<eng::Ref<eng::GameObject>> replaceImage;
  eng::Ref<eng::GameObject> _next;
  eng::Ref<eng::ScrollView> myScrollView;
  // Says which level unlocks a locked one that was pressed.
  eng::Ref<eng::GameObject> hint;
  // Marks of completed levels: entry n-1 shows on level n once a later level is unlocked.
  std::vector<eng::Ref<eng::GameObject>> stars;
  int temVal = 1;
  int unLockCount = 0;

  void enabled() override;
  // The wheel and a drag across the panel scroll the list.
  void update() override;

  void OnClickLevel(int val);
  void NextButton();
  void BackButton();
  void _OnRight();
  void _OnLeft();

 private:
  int readUnlockedCount();
  bool isSelectable(int val) const;
  void focusOnLevel(int val);
  void page(int levels);
  void scrollBy(float position);

  int firstShown_ = 1;  // the level the list was last paged or focused to
};
