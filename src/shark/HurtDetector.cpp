#include "shark/HurtDetector.h"

void HurtDetector::describe(eng::TypeBuilder<HurtDetector>& b) {
  b.op("RestoreBaseLayer", &HurtDetector::RestoreBaseLayer);
}

// The nearest animator above, so that a shark placed under a scene group still finds its own.
void HurtDetector::started() { animator = gameObject().getComponentInParent<eng::Animator>(); }

void HurtDetector::triggerEnter(eng::Component& otherCollider) {
  if (!otherCollider.gameObject().compareTag("BiteDetector")) return;
  if (animator) animator->setBool(hurtParameter_, true);
  callLater("RestoreBaseLayer", restoreDelay_);
}

void HurtDetector::RestoreBaseLayer() {
  if (animator) animator->setBool(hurtParameter_, false);
}
