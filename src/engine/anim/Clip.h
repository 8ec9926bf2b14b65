#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipEvent.h"
#include "engine/anim/StrictStruct.h"
#include "engine/anim/Track.h"
#include "engine/core/NamedEnum.h"

namespace eng {

// What playback does at the clip's end: stop (and rewind), start over, or hold the last pose forever.
enum class WrapMode { Once, Loop, ClampForever };
inline constexpr EnumNames<WrapMode, 3> kWrapModeNames{
    {{"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"clampForever", WrapMode::ClampForever}}};
template <>
struct FieldTraits<WrapMode> : NamedEnumTraits<WrapMode, kWrapModeNames> {};

// A named animation: keyframe tracks on transforms plus events, `length` seconds long (0: up to the
// last key).
struct Clip {
  std::string name;
  // Shorter loops would raise their events thousands of times a frame.
  static constexpr float kMinLength = 0.001f;
  float length = 0;
  WrapMode wrap = WrapMode::Once;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  static void describeFields(StructFields<Clip>& f) {
    f.field("name", &Clip::name)
        .field("length", &Clip::length)
        .field("wrap", &Clip::wrap)
        .field("tracks", &Clip::tracks)
        .field("events", &Clip::events);
  }
  std::optional<DataProblem> problem() const;

  float duration() const;
  // Playback time mapped into [0, duration] by the wrap mode.
  float wrapTime(double t, WrapMode mode) const;
  float wrapTime(double t) const { return wrapTime(t, wrap); }
};
template <>
struct FieldTraits<Clip> : StrictStructTraits<Clip> {};

// The clips of one animated component, in list order; names are unique. Scene JSON: an array of clips.
struct ClipList {
  std::vector<Clip> clips;

  const Clip* find(const std::string& name) const;
  int indexOf(const std::string& name) const;
  std::optional<DataProblem> problem() const;
};
template <>
struct FieldTraits<ClipList> {
  static void read(const nlohmann::json& j, ClipList& v, FieldReader& r) {
    FieldTraits<std::vector<Clip>>::read(j, v.clips, r);
    if (auto p = v.problem()) failAt(r, *p);
  }
  static void remap(ClipList&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

}  // namespace eng
