#pragma once
#include <string>

// The store pages the game links to: the studio's page of games and this game's own page, on the
// default store and on the alternative one. They are configuration, kept in one place.
struct UserPreferences {
  static inline const std::string moreAppsLink = "https://store.example.com/developer/sharkgame-studio";
  static inline const std::string rateUsLink = "https://store.example.com/app/sharkgame";
  static inline const std::string moreAppAmazonLink = "https://apps.example.net/developer/sharkgame-studio";
  static inline const std::string rateUsAmazonLink = "https://apps.example.net/app/sharkgame";
};
