#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/StrictStruct.h"
#include "engine/core/NamedEnum.h"
#include "engine/math/Math.h"

namespace eng {

// One key of a track: scene JSON {"t": seconds, "v": [x, y, z]}.
struct Keyframe {
  float time = 0;
  Vec3 value{0, 0, 0};

  static void describeFields(StructFields<Keyframe>& f) { f.field("t", &Keyframe::time).field("v", &Keyframe::value); }
};
template <>
struct FieldTraits<Keyframe> : StrictStructTraits<Keyframe> {};

// What a track moves: local position, local rotation (Euler degrees) or local scale.
enum class TrackProperty { Position, Rotation, Scale };
inline constexpr EnumNames<TrackProperty, 3> kTrackPropertyNames{
    {{"position", TrackProperty::Position}, {"rotation", TrackProperty::Rotation}, {"scale", TrackProperty::Scale}}};
template <>
struct FieldTraits<TrackProperty> : NamedEnumTraits<TrackProperty, kTrackPropertyNames> {};

// One animated property of the animated object ("path" empty) or of an object below it ("Jaw/Tip").
// Rotations are keyed as Euler angles and interpolated per angle, so a key pair may turn more than 180.
struct Track {
  std::string path;
  TrackProperty property = TrackProperty::Position;
  std::vector<Keyframe> keys;

  static void describeFields(StructFields<Track>& f) {
    f.field("path", &Track::path).field("property", &Track::property).field("keys", &Track::keys);
  }
  std::optional<DataProblem> problem() const;

  // Linear between keys; the first and last values hold before and after them.
  Vec3 sample(float t) const;
  float endTime() const { return keys.empty() ? 0.f : keys.back().time; }
};
template <>
struct FieldTraits<Track> : StrictStructTraits<Track> {};

}  // namespace eng
