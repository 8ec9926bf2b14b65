#include "shark/PlayerStats.h"

#include <algorithm>
#include <limits>

void PlayerStats::describe(eng::TypeBuilder<PlayerStats>& b) {
  b.field("PlayerId", &PlayerStats::PlayerId)
      .field("Damage", &PlayerStats::Damage)
      .field("DamageWithSqueeze", &PlayerStats::DamageWithSqueeze)
      .field("MaxHealt", &PlayerStats::MaxHealt)
      .field("CurrentHealt", &PlayerStats::CurrentHealt)
      .field("Weight", &PlayerStats::Weight)
      .field("meatObjArray", &PlayerStats::meatObjArray)
      .op("AddHealt", &PlayerStats::AddHealt)
      .op("ReduceHealt", &PlayerStats::ReduceHealt);
}

void PlayerStats::AddHealt(int meatPoint) {
  // Summed in 64 bits so that extreme scene values cannot overflow.
  const long long sum = static_cast<long long>(CurrentHealt) + meatPoint;
  CurrentHealt = static_cast<int>(std::clamp(sum, 0LL, std::max(0LL, static_cast<long long>(MaxHealt))));
}

void PlayerStats::ReduceHealt(int damage) {
  // A shark already on its way out has scattered its meat once; a second bite in the same step must
  // not scatter it again.
  if (gameObject().destroyPending()) return;
  const long long left = static_cast<long long>(CurrentHealt) - damage;
  if (left > 0) {
    CurrentHealt = static_cast<int>(std::min(left, static_cast<long long>(std::numeric_limits<int>::max())));
    return;
  }
  CurrentHealt = 0;
  scatterMeat();
  engine().destroy(gameObject());
}

void PlayerStats::scatterMeat() {
  const eng::Vec3 at = transform().position();
  for (const auto& meat : meatObjArray) {
    if (!meat) continue;
    // Drawn one after the other: x, then y, then z.
    const float x = random().range(1.f, 2.f);
    const float y = random().range(1.f, 3.f);
    const float z = random().range(1.f, 3.f);
    engine().instantiate(*meat, at + eng::Vec3(x, y, z), eng::kIdentityQuat);
  }
}
