/*
 * Fills in the defaults that fighting rooms share: a room takes the card from combatCard, and its
 * foes' stats from zombieStats, then changes what differs.
 */
#include "levels/fight/combat_room.h"

namespace ostrevia {

RoomConfig combatCard(const std::string& nombre, Tile start, Tile crystal, const std::string& siguiente) {
  RoomConfig c = cartaSala(nombre, start, crystal, siguiente);
  c.camera = kCamaraCombate;
  c.blackBackground = false;
  c.heroStepGeneral = true;
  c.combatButtons = true;
  c.foeHudInView = true;
  c.foeHudFont = pf::Font::System;
  c.foeHudWidth = 128;
  c.caraEnemigo = "faces/Zombies.png";
  c.tituloEnVista = true;
  c.pasos = kPasosCombate;
  // A reference into c, so the lines below write to the card that is returned.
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

// Current and maximum HP start equal; fields not set here keep FoeStats' own defaults.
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
