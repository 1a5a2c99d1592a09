#include "levels/fight/foe_kinds.h"

#include <map>

#include "levels/puzzles/secuencia.h"

namespace ostrevia {

namespace {

const std::map<std::string, FoeKind>& kinds() {
  static const std::map<std::string, FoeKind> k{
      {"Zombies", {"Zombies", 800, true, "audio/SE/Monster7.mp3"}},
      {"Soldado1", {"Soldado1", 400, false, "audio/SE/ForgottenKnight_Cry.mp3"}},
  };
  return k;
}

pf::Sequence once(const char* name, int frame) { return secuencia(name, {frame}, 10, 1); }

}  // namespace

const FoeKind& foeKind(const std::string& nombre) {
  auto it = kinds().find(nombre);
  if (it != kinds().end()) return it->second;
  static std::map<std::string, FoeKind> others;
  auto [o, added] = others.try_emplace(nombre, FoeKind{nombre});
  if (added) pf::print("foe kind \"" + nombre + "\" has no row of its own; using its sheet as it is");
  return o->second;
}

int skinOffset(int k) { return k <= 3 ? 3 * k : 3 * (k - 4) + 48; }

std::vector<pf::Sequence> secuenciasEnemigo(const FoeKind& kind, int o) {
  auto walk = [&](const char* name, int first) {
    return secuencia(name, {first + 1 + o, first + 2 + o, first + 1 + o, first + o}, kind.tiempoPaso, pf::kForever);
  };
  return {walk("walking_down", 1),    walk("walking_left", 13),  walk("walking_right", 25),
          walk("walking_up", 37),     once("muerto", 4),         once("attack_down", 10),
          once("attack_left", 24),    once("attack_right", 34),  once("attack_up", 48),
          once("attack_down2", 22),   once("attack_left2", 23),  once("attack_right2", 35),
          once("attack_up2", 36)};
}

}  // namespace ostrevia
