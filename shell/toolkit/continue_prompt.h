// Continue prompt objects and image fitting, shared by the level scenes.
#pragma once

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

// The six objects of the continue prompt, all hidden and on the stage (the
// room inserts them into its view, shows them and wires the buttons).
// Titles equal the names: "continueScreen", "continueSiButton", ...
struct ContinuePrompt {
  pf::ImagePtr continueScreen;
  pf::ImagePtr continueSiButton;
  pf::ImagePtr continueNoButton;
  pf::TextPtr continueText;
  pf::TextPtr continueSiText;
  pf::TextPtr continueNoText;
};

// Builds a new prompt in the current language from game.valores; a title or
// label too long for the panel or its button is shrunk to fit.
ContinuePrompt crearContinueScreen(const Game& game);

// Scales obj (multiplying its scale) to fit maxW x maxH keeping proportions;
// never enlarges unless `enlarge`.
void fitImage(pf::Object& obj, float maxW, float maxH, bool enlarge);

}  // namespace ostrevia
