#include <variant>

#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  auto parsed = app::parseOptions(argc, argv);
  if (auto* exit = std::get_if<app::ExitNow>(&parsed)) return exit->code;
  app::Game game(std::get<app::Options>(std::move(parsed)));
  return game.run();
}
