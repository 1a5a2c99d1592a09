/*
 * Turns the basic room card into a stage-two card by overriding its map offset, camera, steps and
 * crystal rules, and registers the five rooms by name.
 */
#include <utility>

#include "levels/rooms/stage2.h"

namespace ostrevia {

RoomConfig etapaDosCard(const std::string& nombre, float mapY, Tile start, Tile crystal, CameraMargins camara,
                        const std::string& siguiente) {
  RoomConfig c = cartaSala(nombre, start, crystal, siguiente);
  c.mapY = mapY;
  c.camera = camara;
  c.blackBackground = false;
  c.heroStepGeneral = true;
  // A copy, so a room that moves "sala" earlier changes its own card and leaves the shared list
  // alone.
  c.pasos = kPasosEtapaDos;
  CrystalStyle& st = c.crystalStyle;
  st.layer = "paredes";
  st.sequence = "girando";
  st.needsShown = true;
  st.needsWeaponHidden = true;
  return c;
}

void registerStage2Rooms(Game& game) {
  const std::pair<const char*, std::unique_ptr<pf::Scene> (*)(Game&)> rooms[] = {
      {"level11", &makeLevel11}, {"level12", &makeLevel12}, {"level13", &makeLevel13},
      {"level14", &makeLevel14}, {"level15", &makeLevel15},
  };
  for (const auto& [name, make] : rooms)
    pf::SceneManager::registerScene(name, [&game, make = make] { return make(game); });
}

}  // namespace ostrevia
