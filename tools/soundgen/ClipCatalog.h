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

std::vector<ClipRecipe> clipCatalog();

}  // namespace soundgen
