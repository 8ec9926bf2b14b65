#pragma once
#include <filesystem>
#include <ostream>

namespace app {

// --validate-scenes: loads every shipped scene through the real loader and checks it against the scene
// contract, printing one line per problem (or one line saying all is well). Returns the exit code: 0
// when every scene keeps the contract, 2 otherwise.
int validateScenes(const std::filesystem::path& assets, std::ostream& out);

}  // namespace app
