/*
 * Leaves for kNextScene by two routes: Later loads it directly, PlayNow through a sequence that
 * opens the page, waits and then loads.
 */
#include "menus/PromotionGameNew.h"

#include "menus/OutboundLink.h"
#include "menus/UserPreferences.h"

void PromotionGameNew::describe(eng::TypeBuilder<PromotionGameNew>& b) {
  b.op("PlayNow", &PromotionGameNew::PlayNow)
      .op("Later", &PromotionGameNew::Later)
      .sequence("Link", &PromotionGameNew::Link);
}

void PromotionGameNew::PlayNow() {
  // A second press while the page opens would open it twice.
  if (isRunning(link_)) return;
  // The handle is what the check above tests, and the name must match the sequence registered in
  // describe.
  link_ = startSequence("Link");
}

void PromotionGameNew::Later() { engine().scenes().load(kNextScene); }

eng::Sequence PromotionGameNew::Link() {
  const bool opened = openOutboundLink(engine(), UserPreferences::promotedGameLink);
  co_await eng::wait(opened ? kDelayAfterLink : kDelayAfterFailedLink);
  engine().scenes().load(kNextScene);
}
