#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/ModelMesh.h"

namespace eng {

class Log;

// The model files that meshes refer to, read on first use and kept. A name is a path relative to the
// assets folder ("models/shark1.glb"), confined to it like clip names are. A file that does not load,
// or a mesh it does not hold, is reported once in the log and then draws as the mesh's primitive.
class ModelLibrary final : public EngineSystem {
 public:
  ModelLibrary(Log& log, std::filesystem::path assetsDir) : log_(log), assets_(std::move(assetsDir)) {}

  // The mesh, or null (after one log line per file or missing mesh).
  const ModelMesh* find(const std::string& file, const std::string& mesh);
  // The same without logging; `why` names what is wrong.
  const ModelMesh* resolve(const std::string& file, const std::string& mesh, std::string& why);

 private:
  struct File {
    std::vector<ModelMesh> meshes;
    std::string error;  // empty once loaded
  };
  const File& load(const std::string& file);

  Log& log_;
  std::filesystem::path assets_;
  std::map<std::string, std::unique_ptr<File>, std::less<>> files_;
  std::map<std::string, bool, std::less<>> reported_;
};

}  // namespace eng
