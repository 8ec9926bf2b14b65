/*
 * Pairs each prey file name with its builder in one table, made on first use; builders are plain
 * function pointers, so lambdas capture nothing.
 */
#include "PreyCatalog.h"

#include "AnimalModels.h"
#include "PersonModel.h"

namespace modelgen {

const std::vector<PreyModel>& preyCatalog() {
  static const std::vector<PreyModel> prey = {
      {"swimmer_male.glb", [] { return swimmerModel(false); }},
      {"swimmer_female.glb", [] { return swimmerModel(true); }},
      {"diver.glb", diverModel},
      {"bird.glb", birdModel},
      {"fish.glb", fishModel},
  };
  return prey;
}

}  // namespace modelgen
