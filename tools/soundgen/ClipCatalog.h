#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

// One clip file: "<name>.wav", named as the scenes reference it.
struct ClipRecipe {
  std::string name;
  std::function<Samples()> make;
};

// Takes written for each cue that comes in takes.
constexpr int kTakes = 3;

std::vector<ClipRecipe> clipCatalog();

}  // namespace soundgen
