/*
 * Counts the continue, refills the hero's HP and MP, and fades straight into the stored level.
 */
#include "levels/continue_scene.h"

#include "languages/texts.h"

namespace ostrevia {

void ContinueScene::show(pf::ScenePhase phase) {
  if (phase != pf::ScenePhase::Will) return;
  game_.continue_ += 1;
  game_.HP = game_.HPMax;
  game_.MP = game_.MPMax;
  // 19 seconds left restart the clock; 20 are kept.
  if (game_.secondsLeft < 20) game_.secondsLeft = game_.secondsIni;
  pf::print("level de continuacion = " + game_.level);
  pf::print("numero de continues = " + std::to_string(game_.continue_));
  pf::SceneManager::gotoScene(game_.level, pf::Effect::Fade, 20);
}

}  // namespace ostrevia
