/*
 * Ties the four intro names to their factories; registering builds no scene, it only stores how to
 * make one.
 */
#include <array>

#include "story/cutscenes/intros.h"
#include "story/register.h"

namespace ostrevia {

void registerCutscenes(Game& game) {
  using Factory = std::unique_ptr<pf::Scene> (*)(Game&);
  struct Entry {
    const char* name;
    Factory make;
  };
  static constexpr std::array<Entry, 4> kIntros = {{
      {"intro1", &crearIntro1},
      {"intro2", &crearIntro2},
      {"intro3", &crearIntro3},
      {"intro4", &crearIntro4},
  }};
  // make is copied into the closure, but game is held by reference and must outlive it.
  for (const Entry& e : kIntros)
    pf::SceneManager::registerScene(e.name, [&game, make = e.make] { return make(game); });
}

}  // namespace ostrevia
