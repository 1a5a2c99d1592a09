/*
 * Passes the same game to each story part's own registration.
 */
#include "story/register.h"

namespace ostrevia {

void registerStoryScenes(Game& game) {
  registerCutscenes(game);
  registerTutorial(game);
  registerVictoryScenes(game);
}

}  // namespace ostrevia
