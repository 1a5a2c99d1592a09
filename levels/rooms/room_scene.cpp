/*
 * Builds room cards in layers: the combat card is overridden for every room of this kind, then a
 * monster room overrides that result again with its foes. Two helpers edit a card's sound and step
 * lists in place. Registration pairs each room name with a function that makes its scene.
 */
#include "levels/rooms/room_scene.h"

#include <algorithm>
#include <utility>

namespace ostrevia {

RoomConfig salaCard(const std::string& nombre, Tile start, Tile crystal, const std::string& siguiente) {
  // A combat room's card (title, map, camera, the stepping hero, the fight's
  // buttons and foe HUD), with what these rooms do their own way.
  RoomConfig c = combatCard(nombre, start, crystal, siguiente);
  c.armasOcultas = true;
  c.caraEnemigo = "faces/Soldado1.png";
  c.tituloEnVista = false;
  c.pasos = kPasosSala;
  c.sonidos = kSonidosSala;
  CrystalStyle& st = c.crystalStyle;
  st.layer = "paredes";
  st.sequence = "girando";
  st.cincoColores = false;
  st.boxBelow = 32;
  st.needsBallHidden = true;
  c.pelea->tipoEnemigo = "Monster3";
  c.pelea->muertoDejaElMapa = false;
  c.pelea->liberaTodos = true;
  c.pelea->tinteAcumulado = true;
  return c;
}

FoeStats monstruoStats() {
  FoeStats s;
  s.hpMax = s.hp = 20;
  s.atack = 3;
  s.cooldownTime = 1500;
  s.pow = 0;
  s.speed = 2;
  s.vision = 160;
  s.taunt = false;
  s.contact = 33;
  return s;
}

RoomConfig monstruosCard(const std::string& nombre, Tile start, Tile crystal, const std::string& siguiente,
                         std::vector<TileXY> tiles) {
  RoomConfig c = salaCard(nombre, start, crystal, siguiente);
  c.armasOcultas = false;
  c.caraEnemigo = "faces/Spider.png";
  FightCard& f = *c.pelea;
  f.stats = monstruoStats();
  f.cantidad = static_cast<int>(tiles.size());
  // The order matters: designated initializers are evaluated left to right, so front() is read
  // before the vector is moved out, and the count above has already taken its size. An empty list
  // gives a default tile and a count of 0.
  f.colocacion = {.inicial = tiles.empty() ? TileXY{} : tiles.front(), .tiles = std::move(tiles), .porIndice = true};
  return c;
}

void masSonidos(RoomConfig& c, const std::vector<std::string>& sonidos) {
  c.sonidos.insert(c.sonidos.end(), sonidos.begin(), sonidos.end());
}

void pasoTras(RoomConfig& c, const std::string& despues, const std::string& paso) {
  // Uses the first match; an absent `despues` puts the step at the end. With kPasosSala, a step
  // after "sala" lands at index 3, ahead of the foe-death check.
  auto it = std::find(c.pasos.begin(), c.pasos.end(), despues);
  c.pasos.insert(it == c.pasos.end() ? it : it + 1, paso);
}

void registerRoomScenes(Game& game) {
  const std::pair<const char*, std::unique_ptr<pf::Scene> (*)(Game&)> rooms[] = {
      {"level16", &makeLevel16}, {"level17", &makeLevel17}, {"level18", &makeLevel18}, {"level19", &makeLevel19},
      {"level22", &makeLevel22}, {"level24", &makeLevel24}, {"level25", &makeLevel25}, {"level26", &makeLevel26},
  };
  // The maker's pointer is copied into the lambda because the array is local; `game` is held by
  // reference and must outlive the registration.
  for (const auto& [name, make] : rooms)
    pf::SceneManager::registerScene(name, [&game, make = make] { return make(game); });
}

}  // namespace ostrevia
