/*
 * Maps each boss scene name to its maker for the scene manager; the makers hold game by reference,
 * so it must outlive them.
 */
#include "levels/bosses/boss_scene.h"

namespace ostrevia {

void registerBosses(Game& game) {
  using Maker = std::unique_ptr<pf::Scene> (*)(Game&);
  static const std::pair<const char*, Maker> kBosses[] = {
      {"level10", &makeLevel10},
      {"level20", &makeLevel20},
      {"level30", &makeLevel30},
      {"levelX", &makeLevelX},
  };
  for (const auto& [name, make] : kBosses)
    pf::SceneManager::registerScene(name, [&game, make = make] { return make(game); });
}

}  // namespace ostrevia
