#pragma once
#include "engine/core/FieldTraits.h"
#include "engine/math/Color.h"

// What tells the sharks of the shop apart besides their build: the colours of the model's skin, belly
// and fins.
struct SharkMaterial {
  eng::Color skin;
  eng::Color belly;
  eng::Color fins;

  static void describeFields(eng::StructFields<SharkMaterial>& f) {
    f.field("skin", &SharkMaterial::skin).field("belly", &SharkMaterial::belly).field("fins", &SharkMaterial::fins);
  }
};
