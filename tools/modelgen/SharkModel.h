#pragma once
#include "GlbWriter.h"

namespace modelgen {

enum class Marking { Plain, Stripes, Spots, FinTips, Saddle };

// What sets one shark apart from the others. Lengths in metres; the pivots the game's shark prefab
// animates (the jaw hinge and the tail root) are the same for every shark.
struct SharkShape {
  float length = 3.0f;       // tail root to snout tip
  float girth = 0.46f;       // half height at the thickest point
  float width = 0.42f;       // half width there
  float snoutPoint = 0.75f;  // higher is more pointed
  float headWidth = 1.0f;    // widens the head (a hammer at 1.6)
  float dorsal = 0.62f;      // dorsal fin height
  float pectoral = 0.85f;    // pectoral fin span
  float tailUpper = 0.95f;
  float tailLower = 0.6f;
  Marking marking = Marking::Plain;
};

inline constexpr V3 kJawHinge{0, -0.2f, 0.75f};
inline constexpr V3 kTailRoot{0, 0, -1.3f};

// The shark's parts as the prefab names them, each mesh under a node of the same name.
Model sharkModel(const SharkShape& shape);

}  // namespace modelgen
