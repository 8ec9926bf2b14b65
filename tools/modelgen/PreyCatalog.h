#pragma once
#include <vector>

#include "GlbWriter.h"

namespace modelgen {

// The living prey the shark hunts, by the file each is written to (inside the models folder).
struct PreyModel {
  const char* file;
  Model (*build)();
};
const std::vector<PreyModel>& preyCatalog();

}  // namespace modelgen
