/*
 * Describes the single field shownTime to the type builder.
 */
#include "engine/render/StillSea.h"

namespace eng {

void StillSea::describe(TypeBuilder<StillSea>& b) { b.field("shownTime", &StillSea::shownTime_); }

}  // namespace eng
