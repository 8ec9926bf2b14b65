#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipRef.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

// Breaks an object apart: releases the diver hidden in it, plays the destruction sound and puts a copy
// of the broken model in its place, every piece thrown out by an explosion. The pieces then settle, lie
// for a while, sink out of sight and are removed together with the object, so a level full of broken
// crates does not keep simulating their pieces.
class Destructible : public eng::Component {
 public:
  static constexpr const char* kTypeName = "Destructible";
  static void describe(eng::TypeBuilder<Destructible>& b);

  // Pieces still moving after this long (nothing below them to land on) are faded out anyway.
  static constexpr double kMaxSettleSeconds = 10;

  void created() override;

  // Once per object; later calls do nothing.
  void Explode();
  // Waits until the pieces have come to rest, then PieceDestroyDelay seconds; strips their physics,
  // sinks them through the ground and removes them and the object.
  eng::Sequence FadeOutPieces();

  // The broken copy, once the object has exploded and until it has been removed.
  eng::GameObject* brokenCopy() const { return broken_.get(); }
  // What the scene gave it: the template of its broken version and the diver it releases.
  const eng::GameObject* brokenModel() const { return BrokenModel.get(); }
  const eng::GameObject* scubaDiver() const { return ScubaDiver.get(); }

 private:
  void releaseDiver();
  // Marks the pieces found asleep (or gone); true once every piece has been found so.
  bool piecesResting(std::vector<bool>& resting) const;
  void stripPhysics();
  void sinkPieces(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers, float step);

  eng::Ref<eng::AudioSource> audioSource;  // its own, when the scene gives none
  eng::Ref<eng::GameObject> BrokenModel;   // template
  eng::ClipRef DestructionClip;
  eng::Ref<eng::GameObject> ScubaDiver;
  float ExplosiveForce = 1000;
  float ExplosiveRadius = 2;
  float PieceFadeSpeed = 0.25f;
  float PieceDestroyDelay = 5;
  float PieceSleepCheckDelay = 0.1f;

  bool exploded_ = false;
  eng::Ref<eng::GameObject> broken_;
  std::vector<eng::Ref<eng::Rigidbody>> pieces_;
};
