// soundgen: synthesises the game's sound clips into a folder of WAV files.
//   soundgen [OUTPUT_DIR]      (default: assets/audio)
#include <cstdio>
#include <filesystem>
#include <string>

#include "ClipCatalog.h"
#include "WavWriter.h"

// Renders the clip catalogue in order, writing each clip as a WAV named after its recipe. The
// first failed write ends the run with exit code 2 and leaves earlier files in place. Asking for
// help returns 0, while surplus arguments print the same usage text but return 2.
int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
    std::printf("usage: soundgen [OUTPUT_DIR]   (default: assets/audio)\n");
    return argc > 2 ? 2 : 0;
  }
  const std::filesystem::path dir = argc == 2 ? argv[1] : "assets/audio";
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing; a folder that already
  // exists is no error.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
    return 2;
  }
  for (const auto& recipe : soundgen::clipCatalog()) {
    const auto path = dir / (recipe.name + ".wav");
    const auto samples = recipe.make();
    if (!soundgen::writeFile(path, soundgen::encodeWav(samples))) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.string().c_str());
      return 2;
    }
    std::printf("%-22s %6.2f s\n", recipe.name.c_str(), static_cast<double>(samples.size()) / soundgen::kRate);
  }
  return 0;
}
