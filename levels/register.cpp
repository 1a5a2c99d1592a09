/*
 * Gives the scene manager a maker for each level scene under its name. Rooms that are only a card
 * get a plain LevelScene built from it; rooms with their own behaviour go through a make function;
 * the later stages, the bosses and the two closing scenes follow. The makers hold game by
 * reference, so it must outlive them.
 */
#include "levels/register.h"

#include <functional>
#include <utility>

#include "levels/bosses/boss_scene.h"
#include "levels/continue_scene.h"
#include "levels/rooms/level6.h"
#include "levels/rooms/level7.h"
#include "levels/rooms/level9.h"
#include "levels/rooms/room_scene.h"
#include "levels/rooms/rooms.h"
#include "levels/rooms/stage2.h"
#include "levels/rooms/stage3.h"
#include "levels/rooms/stage1_rooms.h"

namespace ostrevia {

namespace {

// Rooms that are only a card.
const std::pair<const char*, RoomConfig (*)()> kCards[] = {
    {"level0", &level0Card},
    {"level2", &level2Card},
};

// Rooms with objects and checks of their own.
using RoomMaker = std::unique_ptr<pf::Scene> (*)(Game&);
const std::pair<const char*, RoomMaker> kRooms[] = {
    {"level1", &makeLevel1},
    {"level3", &makeLevel3},
    {"level4", &makeLevel4},
    {"level5", &makeLevel5},
    {"level6", &makeLevel6},
    {"level7", &makeLevel7},
    {"level8", &makeLevel8},
    {"level9", &makeLevel9},
};

}  // namespace

void registerLevelScenes(Game& game) {
  for (const auto& [name, card] : kCards) {
    // card is copied into the lambda because the loop variable ends with each pass. It is a
    // function pointer, called at each making, so every scene starts from a freshly built card.
    pf::SceneManager::registerScene(name, [&game, card = card] {
      return std::make_unique<LevelScene>(game, card());
    });
  }
  for (const auto& [name, make] : kRooms) {
    pf::SceneManager::registerScene(name, [&game, make = make] { return make(game); });
  }
  registerStage2Rooms(game);
  registerStage3Rooms(game);
  registerRoomScenes(game);
  registerBosses(game);
  pf::SceneManager::registerScene("continue", [&game] { return std::make_unique<ContinueScene>(game); });
  pf::SceneManager::registerScene("gameOver", [&game] { return std::make_unique<GameOverScene>(game); });
}

}  // namespace ostrevia
