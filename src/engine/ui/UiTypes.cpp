/*
 * Adds each user-interface component type to the registry it is given; a new component needs its
 * header and its own add call here to be registered along with the others.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/AttentionAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace eng {

void registerUiTypes(TypeRegistry& types) {
  types.add<Canvas>();
  types.add<UiRect>();
  types.add<Text>();
  types.add<Image>();
  types.add<Button>();
  types.add<Slider>();
  types.add<ScrollView>();
  types.add<AttentionAnimation>();
  types.add<LoadingBar>();
}

}  // namespace eng
