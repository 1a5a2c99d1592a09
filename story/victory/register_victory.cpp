/*
 * Registers every victory card under its scene name; each factory holds references to the game and
 * its card.
 */
#include "story/register.h"

#include "story/victory/victory_cards.h"
#include "story/victory/victory_scene.h"

namespace ostrevia {

void registerVictoryScenes(Game& game) {
  for (const VictoryCard& card : victoryCards()) {
    pf::SceneManager::registerScene(std::string(card.escena), [&game, &card] {
      return std::make_unique<VictoryScene>(game, card);
    });
  }
}

}  // namespace ostrevia
