/*
 * Turns a one-shot static flag into the choice of opening object, and hides the native ads.
 */
#include "menus/ObjectActive.h"

#include "ads/_AdsManager.h"
#include "menus/MenuObjects.h"
#include "state/Constant.h"

void ObjectActive::created() {
  const bool toSecond = Constant::isMoveToLevelSelection;
  menu::setShown(Obj, 0, !toSecond);
  menu::setShown(Obj, 1, toSecond);
  Constant::isMoveToLevelSelection = false;
  _AdsManager::HideNativeAds();
}
