#include "engine/anim/ClipEventCall.h"

#include "engine/core/Engine.h"

namespace eng {

void callClipEvent(GameObject& object, const ClipEvent& event) {
  Log& log = object.engine().log();
  bool received = false;
  // By index: an operation may add components to the object while we go.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (!c.type().operation(event.op)) continue;
    received = true;
    std::string why;
    if (!callOperation(c, event.op, event.arg.value, &why)) log.error(why);
  }
  if (!received) log.error("AnimationEvent '" + event.op + "' on '" + object.name() + "' has no receiver");
}

}  // namespace eng
