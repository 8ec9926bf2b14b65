#include "mission/AutoHide.h"

void AutoHide::describe(eng::TypeBuilder<AutoHide>& b) {
  b.field("delay", &AutoHide::delay).op("Hide", &AutoHide::Hide);
}

void AutoHide::enabled() {
  // A hide still pending from an earlier showing would cut this one short.
  cancelCalls("Hide");
  callLater("Hide", delay);
}

void AutoHide::Hide() { gameObject().setActive(false); }
