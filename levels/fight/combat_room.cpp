#include "levels/fight/combat_room.h"

namespace ostrevia {

RoomConfig combatCard(const std::string& nombre, Tile start, Tile crystal, const std::string& siguiente) {
  RoomConfig c;
  c.nombreNivel = nombre;
  c.tituloEs = "nivel" + nombre.substr(nombre.find_first_of("0123456789"));
  c.mapFile = "maps/" + nombre + ".json";
  c.mapX = 0;
  c.mapY = 0;
  c.camera = kCamaraCombate;
  c.start = start;
  c.crystal = crystal;
  c.siguiente = siguiente;
  c.blackBackground = false;
  c.heroStepGeneral = true;
  c.combatButtons = true;
  c.foeHudInView = true;
  c.foeHudFont = pf::Font::System;
  c.foeHudWidth = 128;
  c.caraEnemigo = "faces/Zombies.png";
  c.tituloEnVista = true;
  c.pasos = kPasosCombate;
  CrystalStyle& st = c.crystalStyle;
  st.layer = "objetosSuperioresHeroe";
  st.sequence = "violeta";
  st.cincoColores = true;
  st.boxAbove = st.boxBelow = 42;
  st.needsShown = true;
  st.needsWeaponHidden = true;
  st.leftOnLayer = true;
  c.pelea = FightCard{};
  return c;
}

FoeStats zombieStats(double speed, double vision, bool taunt) {
  FoeStats s;
  s.hpMax = s.hp = 60;
  s.atack = 4;
  s.cooldownTime = 1000;
  s.pow = 0;
  s.speed = speed;
  s.vision = vision;
  s.taunt = taunt;
  s.contact = 33;
  return s;
}

}  // namespace ostrevia
