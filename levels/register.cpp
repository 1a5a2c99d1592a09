#include "levels/register.h"

#include <utility>

#include "levels/continue_scene.h"
#include "levels/rooms/rooms.h"

namespace ostrevia {

namespace {

using RoomMaker = std::unique_ptr<pf::Scene> (*)(Game&);

const std::pair<const char*, RoomMaker> kRooms[] = {
    {"level0", &makeLevel0},
    {"level2", &makeLevel2},
};

}  // namespace

void registerLevelScenes(Game& game) {
  for (const auto& [name, make] : kRooms) {
    pf::SceneManager::registerScene(name, [&game, make = make] { return make(game); });
  }
  pf::SceneManager::registerScene("continue", [&game] { return std::make_unique<ContinueScene>(game); });
  pf::SceneManager::registerScene("gameOver", [&game] { return std::make_unique<GameOverScene>(game); });
}

}  // namespace ostrevia
