/*
 * Splits a break-up into an immediate part, Explode, and a slow clean-up, the FadeOutPieces
 * sequence. They share broken_ and pieces_, which Explode fills before it starts the sequence.
 * Objects may vanish while the sequence waits, so the references are tested again before use.
 * Without a BrokenModel, Explode ends after the diver and the sound, and the object is not removed
 * here.
 */
#include "world/Destructible.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "world/WaypointController.h"

namespace {

// Height of the world-space box around a renderer's unit shape.
float boundsHeight(const eng::Transform& t) {
  // Adds up how far each local axis reaches along world y. An upright shape scaled to 2 high gives
  // 2; turned 90 degrees about z, it gives its x scale instead.
  const eng::Mat4 m = t.localToWorld();
  return std::abs(m[0][1]) + std::abs(m[1][1]) + std::abs(m[2][1]);
}

// Lower limit for the height that sinkPieces divides by, so a piece lying perfectly flat does not
// cause a division by zero.
constexpr float kFlatHeight = 1e-4f;

template <class T>
void enable(eng::GameObject& object) {
  if (auto* c = object.getComponent<T>()) c->setEnabled(true);
}

}  // namespace

void Destructible::describe(eng::TypeBuilder<Destructible>& b) {
  b.field("audioSource", &Destructible::audioSource)
      .field("BrokenModel", &Destructible::BrokenModel)
      .field("DestructionClip", &Destructible::DestructionClip)
      .field("ScubaDiver", &Destructible::ScubaDiver)
      .field("ExplosiveForce", &Destructible::ExplosiveForce)
      .field("ExplosiveRadius", &Destructible::ExplosiveRadius)
      .field("PieceFadeSpeed", &Destructible::PieceFadeSpeed)
      .field("PieceDestroyDelay", &Destructible::PieceDestroyDelay)
      .field("PieceSleepCheckDelay", &Destructible::PieceSleepCheckDelay)
      .op("Explode", &Destructible::Explode)
      .sequence("FadeOutPieces", &Destructible::FadeOutPieces);
}

void Destructible::created() {
  if (!audioSource) audioSource = gameObject().getComponent<eng::AudioSource>();
}

void Destructible::Explode() {
  if (exploded_) return;
  exploded_ = true;
  releaseDiver();
  if (!DestructionClip.empty() && audioSource) audioSource->playOneShot(DestructionClip);
  if (!BrokenModel) return;

  const eng::Vec3 centre = transform().position();
  eng::GameObject& copy = engine().instantiate(*BrokenModel, centre, transform().rotation());
  broken_ = &copy;
  for (eng::Rigidbody* piece : copy.getComponentsInChildren<eng::Rigidbody>()) {
    piece->addExplosionForce(ExplosiveForce, centre, ExplosiveRadius);
    pieces_.emplace_back(piece);
  }
  // Comes last because the sequence sizes its list of resting pieces from pieces_.
  startSequence("FadeOutPieces");
}

void Destructible::releaseDiver() {
  if (!ScubaDiver) return;
  enable<WaypointController>(*ScubaDiver);
  enable<eng::BoxCollider>(*ScubaDiver);
  enable<eng::CapsuleCollider>(*ScubaDiver);
}

eng::Sequence Destructible::FadeOutPieces() {
  const double giveUpAt = time().time() + kMaxSettleSeconds;
  std::vector<bool> resting(pieces_.size(), false);
  // Waits before the first check, so the pieces are not tested in the moment they are created. The
  // time limit is tested only after a check, so settling can overrun it by about one delay.
  do co_await eng::wait(PieceSleepCheckDelay);
  while (!piecesResting(resting) && time().time() < giveUpAt);

  co_await eng::wait(PieceDestroyDelay);
  // Physics goes before the sinking, as colliders still in place would meet the ground the pieces
  // are moved through.
  stripPhysics();

  if (broken_ && PieceFadeSpeed > 0) {
    std::vector<eng::Ref<eng::MeshRenderer>> renderers;
    for (eng::MeshRenderer* r : broken_->getComponentsInChildren<eng::MeshRenderer>()) renderers.emplace_back(r);
    // Progress runs from 0 to 1, so a PieceFadeSpeed of 0.25 takes about 4 s. A speed of 0 would
    // never get there, which is why the condition above skips straight to removal.
    for (float elapsed = 0; elapsed < 1;) {
      const float step = static_cast<float>(time().deltaTime()) * PieceFadeSpeed;
      sinkPieces(renderers, step);
      elapsed += step;
      co_await eng::nextFrame();
    }
  }
  if (broken_) engine().destroy(*broken_);
  engine().destroy(gameObject());
}

// Each piece counts once, from the first check that finds it asleep: a piece woken again by another
// one landing on it does not hold the others up.
bool Destructible::piecesResting(std::vector<bool>& resting) const {
  // A piece that no longer exists counts as resting, or it would hold the wait until the time
  // limit. With no pieces at all, the first check succeeds.
  for (size_t i = 0; i < pieces_.size(); ++i)
    if (!pieces_[i] || pieces_[i]->isSleeping()) resting[i] = true;
  return std::all_of(resting.begin(), resting.end(), [](bool r) { return r; });
}

void Destructible::stripPhysics() {
  for (const auto& piece : pieces_) {
    if (!piece) continue;
    for (eng::Collider* collider : piece->gameObject().getComponents<eng::Collider>()) engine().destroy(*collider);
    engine().destroy(*piece);
  }
}

// Taller pieces sink more slowly, so all of them are out of sight at about the same time.
void Destructible::sinkPieces(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers, float step) {
  for (const auto& renderer : renderers) {
    if (!renderer) continue;
    eng::Transform& t = renderer->transform();
    const float height = std::max(boundsHeight(t), kFlatHeight);
    // The steps add up to about 1, so a piece 2 high sinks about 0.5 units and one 0.5 high about
    // 2. World space keeps the path straight down for pieces that have tumbled.
    t.translate(eng::Vec3(0, -step / height, 0), eng::Space::World);
  }
}
