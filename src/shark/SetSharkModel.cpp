/*
 * Swaps the model files once, in created(), using the saved shark number, or number 1 when there
 * is no preference store.
 */
#include "shark/SetSharkModel.h"

#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "state/SavedKeys.h"

void SetSharkModel::describe(eng::TypeBuilder<SetSharkModel>& b) { b.field("models", &SetSharkModel::models); }

void SetSharkModel::created() {
  const eng::Prefs* prefs = engine().system<eng::Prefs>();
  const int shark = prefs ? saved::read(*prefs, saved::kSharkNumber) : 1;
  if (shark < 1 || static_cast<size_t>(shark) > models.size()) return;
  const std::string& file = models[static_cast<size_t>(shark - 1)];
  // Passing mesh() back changes only the file; renderers without a model file are skipped.
  for (eng::MeshRenderer* mesh : gameObject().getComponentsInChildren<eng::MeshRenderer>(true))
    if (!mesh->model().empty()) mesh->setModel(file, mesh->mesh());
}
