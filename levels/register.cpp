#include "levels/register.h"

#include <functional>
#include <utility>

#include "levels/continue_scene.h"
#include "levels/rooms/rooms.h"

namespace ostrevia {

namespace {

// Rooms that are only a card.
const std::pair<const char*, RoomConfig (*)()> kCards[] = {
    {"level0", &level0Card},
    {"level2", &level2Card},
};

}  // namespace

void registerLevelScenes(Game& game) {
  for (const auto& [name, card] : kCards) {
    pf::SceneManager::registerScene(name, [&game, card = card] {
      return std::make_unique<LevelScene>(game, card());
    });
  }
  pf::SceneManager::registerScene("continue", [&game] { return std::make_unique<ContinueScene>(game); });
  pf::SceneManager::registerScene("gameOver", [&game] { return std::make_unique<GameOverScene>(game); });
}

}  // namespace ostrevia
