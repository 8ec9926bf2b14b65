#pragma once
#include <string>

namespace app {

// The names the game goes by outside itself; the engine gets them from here.
struct AppIdentity {
  std::string dataFolder;  // the save folder's name under the user's data home
  std::string userAgent;   // what the remote configuration requests call themselves
};

inline const AppIdentity kSharkGame{"sharkgame", "sharkgame-remote-config"};

}  // namespace app
