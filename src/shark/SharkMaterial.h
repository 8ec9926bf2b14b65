#pragma once
#include <string>

#include "engine/core/FieldTraits.h"
#include "engine/math/Color.h"

// What tells the sharks of the shop apart: the colours of the model's skin, belly and fins, and the
// markings drawn over them: `pattern` names one marking group of the model ("" for none), painted in
// the `markings` colour.
struct SharkMaterial {
  eng::Color skin;
  eng::Color belly;
  eng::Color fins;
  eng::Color markings;
  std::string pattern;

  static void describeFields(eng::StructFields<SharkMaterial>& f) {
    f.field("skin", &SharkMaterial::skin)
        .field("belly", &SharkMaterial::belly)
        .field("fins", &SharkMaterial::fins)
        .field("markings", &SharkMaterial::markings)
        .field("pattern", &SharkMaterial::pattern);
  }
};
