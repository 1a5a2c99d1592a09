/*
 * Registers the stage's combat rooms by two routes: rooms that are only a card run on a plain
 * LevelScene, the others bring their own maker.
 */
#include <utility>

#include "levels/rooms/stage3.h"

namespace ostrevia {

void registerStage3Rooms(Game& game) {
  const std::pair<const char*, RoomConfig (*)()> cards[] = {
      {"level27", &level27Card},
      {"level29", &level29Card},
  };
  for (const auto& [name, card] : cards) {
    // The card is built inside the lambda, so each scene made gets a fresh one.
    pf::SceneManager::registerScene(name, [&game, card = card] {
      return std::make_unique<LevelScene>(game, card());
    });
  }
  const std::pair<const char*, std::unique_ptr<pf::Scene> (*)(Game&)> rooms[] = {
      {"level21", &makeLevel21},
      {"level23", &makeLevel23},
      {"level28", &makeLevel28},
  };
  for (const auto& [name, make] : rooms)
    pf::SceneManager::registerScene(name, [&game, make = make] { return make(game); });
}

}  // namespace ostrevia
