#pragma once
#include <filesystem>
#include <string>

namespace app {

// Where the log of each session goes when --log does not say: $XDG_STATE_HOME/sharkgame, else
// ~/.local/state/sharkgame. Empty when neither variable gives an absolute folder.
std::filesystem::path sessionLogDir();

// Sessions whose logs are kept; older ones are removed as a new one starts.
constexpr int kKeptSessionLogs = 5;

// A new log file in `dir`, named after the local start time so that names sort by age, with older
// logs beyond the last `kept` removed. Empty, with `error`, when the folder cannot be used.
std::filesystem::path startSessionLog(const std::filesystem::path& dir, int kept, std::string& error);

}  // namespace app
