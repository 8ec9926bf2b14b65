/*
 * Parses the options, then runs a validator and returns its exit code, or plays the game. The
 * clock is read first so that option parsing counts as start-up time. If both validations are
 * asked for, only the levels are checked.
 */
#include <chrono>
#include <iostream>
#include <variant>

#include "app/BuildList.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/ValidateLevels.h"
#include "app/ValidateScenes.h"

int main(int argc, char** argv) {
  const auto startedAt = std::chrono::steady_clock::now();
  auto parsed = app::parseOptions(argc, argv);
  if (auto* exit = std::get_if<app::ExitNow>(&parsed)) return exit->code;
  auto& options = std::get<app::Options>(parsed);
  if (options.validateLevels) return app::validateLevels(app::assetsDir() / "scenes/Level1.json");
  if (options.validateScenes) return app::validateScenes(app::assetsDir(), std::cout);
  app::Game game(std::move(options), app::kSharkGame, startedAt);
  return game.run();
}
