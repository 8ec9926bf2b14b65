/*
 * Holds a parameter's current value in three forms and tests transition conditions against it. The
 * condition's mode decides which form is read, and for Greater and Less the parameter's type does
 * too.
 */
#pragma once
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/TransitionCondition.h"

namespace eng {

// The live value of one animator parameter. Bools and triggers use `flag`.
struct ParameterValue {
  ParamType type = ParamType::Bool;
  bool flag = false;
  int integer = 0;
  float number = 0;

  static ParameterValue initialOf(const AnimatorParameter& p) {
    ParameterValue v{p.type};
    // Fills all forms from one number: a default of 1 gives true, 1 and 1.0, and an absent one
    // false and zeros.
    v.flag = p.initial.number != 0;
    v.integer = static_cast<int>(p.initial.number);
    v.number = static_cast<float>(p.initial.number);
    return v;
  }

  bool satisfies(const TransitionCondition& c) const {
    switch (c.mode) {
      case ConditionMode::If: return flag;
      case ConditionMode::IfNot: return !flag;
      case ConditionMode::Greater:
        return type == ParamType::Int ? integer > static_cast<int>(c.value) : number > c.value;
      case ConditionMode::Less: return type == ParamType::Int ? integer < static_cast<int>(c.value) : number < c.value;
      case ConditionMode::Equals: return integer == static_cast<int>(c.value);
      case ConditionMode::NotEqual: return integer != static_cast<int>(c.value);
    }
    // A mode without a case above counts as not satisfied.
    return false;
  }
};

}  // namespace eng
