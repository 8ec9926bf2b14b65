/*
 * Hands out meshes by file and mesh name, reading a file at the first request and answering later
 * ones from the stored result. find asks resolve, which goes through load; a failure travels back
 * as an error text, and only find logs it.
 */
#include "engine/render/ModelLibrary.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/render/ModelFile.h"

namespace eng {

const ModelLibrary::File& ModelLibrary::load(const std::string& file) {
  auto it = files_.find(file);
  if (it != files_.end()) return *it->second;
  auto loaded = std::make_unique<File>();
  if (!file.ends_with(".glb") || !isConfinedAssetPath(file)) {
    loaded->error = "\"" + file + "\" is not a .glb path inside the assets folder";
  } else if (auto meshes = readModelFile(assets_ / file, loaded->error)) {
    loaded->meshes = std::move(*meshes);
  } else if (loaded->error.empty()) {
    loaded->error = file + ": no meshes";
  }
  // Failures are stored like successes, so a bad file is not read again on every lookup. Entries
  // are not removed or altered later, so mesh pointers stay good while the library lives.
  return *files_.emplace(file, std::move(loaded)).first->second;
}

const ModelMesh* ModelLibrary::resolve(const std::string& file, const std::string& mesh, std::string& why) {
  const File& f = load(file);
  if (!f.error.empty()) {
    why = f.error;
    return nullptr;
  }
  for (const ModelMesh& m : f.meshes)
    if (m.name == mesh) return &m;
  why = file + " has no mesh \"" + mesh + "\"";
  return nullptr;
}

const ModelMesh* ModelLibrary::find(const std::string& file, const std::string& mesh) {
  std::string why;
  const ModelMesh* found = resolve(file, mesh, why);
  if (!found && !reported_[file + "#" + mesh]) {
    reported_[file + "#" + mesh] = true;
    log_.line("Model mesh drawn as its primitive: " + why);
  }
  return found;
}

}  // namespace eng
