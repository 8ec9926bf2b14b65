#pragma once
#include <cstdint>
#include <vector>

namespace icongen {

// The game's icon at `size` x `size` pixels, RGBA rows from the top: a fin cutting a wave on a
// rounded square of sea. Drawn from shapes, several samples a pixel, so small sizes stay crisp.
std::vector<std::uint8_t> paintIcon(int size);

}  // namespace icongen
