#pragma once
#include <string>

#include "engine/anim/StrictStruct.h"
#include "engine/core/NamedEnum.h"

namespace eng {

// "if" / "ifNot" test a bool (or a trigger, "if" only); "greater" / "less" an int or float;
// "equals" / "notEqual" an int.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
inline constexpr EnumNames<ConditionMode, 6> kConditionModeNames{{{"if", ConditionMode::If},
                                                                  {"ifNot", ConditionMode::IfNot},
                                                                  {"greater", ConditionMode::Greater},
                                                                  {"less", ConditionMode::Less},
                                                                  {"equals", ConditionMode::Equals},
                                                                  {"notEqual", ConditionMode::NotEqual}}};
template <>
struct FieldTraits<ConditionMode> : NamedEnumTraits<ConditionMode, kConditionModeNames> {};

// Scene JSON {"param": "attackIndex", "mode": "equals", "value": 1}; "value" is unused by if / ifNot.
struct TransitionCondition {
  std::string param;
  ConditionMode mode = ConditionMode::If;
  float value = 0;

  static void describeFields(StructFields<TransitionCondition>& f) {
    f.field("param", &TransitionCondition::param)
        .field("mode", &TransitionCondition::mode)
        .field("value", &TransitionCondition::value);
  }
};
template <>
struct FieldTraits<TransitionCondition> : StrictStructTraits<TransitionCondition> {};

}  // namespace eng
