#pragma once
#include <filesystem>
#include <string>

// The store pages the game links to: the studio's page of games and this game's own page on the
// default store and on the alternative one, plus the page of the game the promotion panel advertises.
// Configuration: set once from assets/config/links.json at start-up, before any scene opens; until
// then every link is empty, and opening an empty link is refused.
class UserPreferences {
 public:
  UserPreferences() = delete;

  static inline std::string moreAppsLink;
  static inline std::string rateUsLink;
  static inline std::string moreAppAmazonLink;
  static inline std::string rateUsAmazonLink;
  static inline std::string promotedGameLink;

  // Reads an object holding exactly the members above, each an https link that the device would open.
  // All or nothing: on a problem the members keep their values and `error` reads
  // "<file>: <JSON pointer>: <reason>".
  [[nodiscard]] static bool load(const std::filesystem::path& file, std::string& error);
};
