// The ads sandbox file is named on the command line: any bytes must be read or refused with an error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "engine/ads/AdsSandboxConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = fuzz::writeInputFile(data, size, ".json");
  std::string error;
  auto config = eng::loadAdsSandboxConfig(file, error);
  if (!config && error.empty()) __builtin_trap();  // a refusal must say why
  return 0;
}
