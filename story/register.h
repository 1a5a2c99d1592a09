// Registers the story's scenes: the opening cutscenes, the tutorial and the
// victory scenes. Each part registers its own scenes from here.
#pragma once

#include "shell/game.h"

namespace ostrevia {

void registerStoryScenes(Game& game);

// One per part, each in its own folder.
void registerCutscenes(Game& game);       // story/cutscenes: intro1 .. intro4
void registerTutorial(Game& game);        // story/tutorial: tutorial
void registerVictoryScenes(Game& game);   // story/victory: the seven victory scenes

}  // namespace ostrevia
