#include "SharkCatalog.h"

namespace modelgen {

const std::array<SharkShape, kSharkCount>& sharkCatalog() {
  //                       length girth width snout head  dorsal pect  tailU tailL marking
  static const std::array<SharkShape, kSharkCount> sharks = {{
      {3.0f, 0.46f, 0.42f, 0.75f, 1.0f, 0.62f, 0.85f, 0.95f, 0.60f, Marking::Plain},     // the classic hunter
      {3.3f, 0.38f, 0.34f, 0.95f, 1.0f, 0.50f, 1.05f, 1.10f, 0.45f, Marking::FinTips},   // slender, long fins
      {3.1f, 0.48f, 0.45f, 0.55f, 1.1f, 0.58f, 0.85f, 1.00f, 0.50f, Marking::Stripes},   // striped, blunt head
      {2.8f, 0.54f, 0.52f, 0.50f, 1.15f, 0.55f, 0.80f, 0.85f, 0.55f, Marking::Plain},    // stocky
      {3.2f, 0.43f, 0.40f, 1.05f, 1.0f, 0.60f, 0.75f, 0.95f, 0.85f, Marking::Plain},     // pointed, even tail
      {2.9f, 0.44f, 0.40f, 0.80f, 1.0f, 0.55f, 0.80f, 0.90f, 0.55f, Marking::FinTips},   // dark fin tips
      {3.2f, 0.56f, 0.60f, 0.35f, 1.3f, 0.50f, 0.90f, 0.95f, 0.70f, Marking::Spots},     // broad, spotted
      {3.0f, 0.44f, 0.40f, 0.70f, 1.0f, 0.55f, 0.80f, 1.60f, 0.35f, Marking::Saddle},    // long upper tail lobe
      {3.0f, 0.44f, 0.40f, 0.60f, 1.65f, 0.75f, 0.85f, 1.00f, 0.55f, Marking::Stripes},  // hammer head
  }};
  return sharks;
}

}  // namespace modelgen
