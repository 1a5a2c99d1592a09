/*
 * Registers the tutorial's factory, which holds game by reference until it is called.
 */
#include "story/register.h"
#include "story/tutorial/tutorial_scene.h"

namespace ostrevia {

void registerTutorial(Game& game) {
  pf::SceneManager::registerScene("tutorial", [&game] { return makeTutorial(game); });
}

}  // namespace ostrevia
