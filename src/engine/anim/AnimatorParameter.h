#pragma once
#include <optional>
#include <string>

#include "engine/anim/StrictStruct.h"
#include "engine/core/NamedEnum.h"

namespace eng {

enum class ParamType { Bool, Int, Float, Trigger };
inline constexpr EnumNames<ParamType, 4> kParamTypeNames{
    {{"bool", ParamType::Bool}, {"int", ParamType::Int}, {"float", ParamType::Float}, {"trigger", ParamType::Trigger}}};
template <>
struct FieldTraits<ParamType> : NamedEnumTraits<ParamType, kParamTypeNames> {};

// "a bool", "an int", ... for messages.
inline std::string withArticle(ParamType t) {
  return std::string(t == ParamType::Int ? "an " : "a ") + enumName(t, kParamTypeNames);
}

// A parameter's starting value as written: true/false for bool and trigger, a number otherwise.
struct ParamDefault {
  double number = 0;
  bool isBool = false;
  bool given = false;
};
template <>
struct FieldTraits<ParamDefault> {
  static void read(const nlohmann::json& j, ParamDefault& v, FieldReader& r);
  static void remap(ParamDefault&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

// Scene JSON {"name": "velocity", "type": "float", "default": 1}; "default" is optional (false / 0).
struct AnimatorParameter {
  std::string name;
  ParamType type = ParamType::Bool;
  ParamDefault initial;

  static void describeFields(StructFields<AnimatorParameter>& f) {
    f.field("name", &AnimatorParameter::name)
        .field("type", &AnimatorParameter::type)
        .field("default", &AnimatorParameter::initial);
  }
  std::optional<DataProblem> problem() const;
};
template <>
struct FieldTraits<AnimatorParameter> : StrictStructTraits<AnimatorParameter> {};

}  // namespace eng
