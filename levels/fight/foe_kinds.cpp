/*
 * Holds a table of foe kinds and turns a kind into the sheet path and sequences a foe sprite
 * needs. Small builders fill one row each over the defaults of FoeKind, and foeKind hands out
 * references to rows that live as long as the program. The sequences come from a kind's own list
 * if it has one, otherwise from frame numbers moved by the skin's offset plus the kind's place on
 * the sheet.
 */
#include "levels/fight/foe_kinds.h"

#include <map>

#include "levels/puzzles/secuencia.h"

namespace ostrevia {

namespace {

// Sets the four values the rows differ in most; the other fields keep their defaults until a
// builder changes them.
FoeKind kind(const char* nombre, double tiempoPaso, bool conPieles, const char* sonidoMuerte) {
  FoeKind k;
  k.nombre = nombre;
  k.tiempoPaso = tiempoPaso;
  k.conPieles = conPieles;
  k.sonidoMuerte = sonidoMuerte;
  return k;
}

FoeKind monstruo() {
  FoeKind k = kind("Monster3", 600, false, "audio/SE/Monster3.mp3");
  k.desplazamiento = 57;   // the spider's rows start at frame 58
  k.soloCaminar = true;
  k.golpe = GolpeHeroe::Garra;
  k.tituloGolpe = "golpe1Animation";
  return k;
}

// The tutorial's monster: the row of the Monster3 sheet before the spiders'
// (frames from 55), hitting with the soldier's sword effect.
FoeKind escorpion() {
  FoeKind k = kind("Scorpion", 600, false, "audio/SE/Monster3.mp3");
  // The kind keeps its own name for lookups, while hojaEnemigo loads the Monster3 sheet.
  k.hoja = "Monster3";
  k.desplazamiento = 54;
  k.soloCaminar = true;
  k.golpe = GolpeHeroe::Espada;
  k.tituloGolpe = "golpe1Animation";
  return k;
}

// Each state is a single frame. `muerte` must name a sequence in `propias`, since that list
// replaces the standard ones.
FoeKind interruptor() {
  FoeKind k = kind("Switch1", 600, false, "audio/SE/Puente.mp3");
  k.propias = {secuencia("on", {4}, 600, pf::kForever), secuencia("roto", {40}, 600, pf::kForever)};
  k.secuenciaInicial = "on";
  k.conArma = false;
  k.muerte = "roto";
  k.golpe = GolpeHeroe::Garra;
  return k;
}

// Daz's soldiers: their own sword, attack poses in the sheet's sixth column,
// standing still until they see the hero.
FoeKind soldado() {
  FoeKind k = kind("Soldado1", 400, false, "audio/SE/ForgottenKnight_Cry.mp3");
  k.armaPropia = true;
  k.quietoAlInicio = true;
  k.framesAtaque = {6, 18, 30, 42};
  return k;
}

// Built on the first call and constant after that.
const std::map<std::string, FoeKind>& kinds() {
  static const std::map<std::string, FoeKind> k{
      {"Zombies", kind("Zombies", 800, true, "audio/SE/Monster7.mp3")},
      {"Soldado1", soldado()},
      {"Monster3", monstruo()},
      {"Scorpion", escorpion()},
      {"Switch1", interruptor()},
  };
  return k;
}

pf::Sequence once(const char* name, int frame) { return secuencia(name, {frame}, 10, 1); }

}  // namespace

const FoeKind& foeKind(const std::string& nombre) {
  auto it = kinds().find(nombre);
  if (it != kinds().end()) return it->second;
  static std::map<std::string, FoeKind> others;
  // try_emplace adds a name once, so the notice prints on the first request alone. A std::map does
  // not move its elements when it grows, so references already given out stay valid.
  auto [o, added] = others.try_emplace(nombre, kind(nombre.c_str(), 800, false, "audio/SE/Monster7.mp3"));
  if (added) pf::print("foe kind \"" + nombre + "\" has no row of its own; using its sheet as it is");
  return o->second;
}

std::string hojaEnemigo(const FoeKind& kind) {
  return "charas/" + (kind.hoja.empty() ? kind.nombre : kind.hoja) + ".png";
}

// Four skins of three frames fill a row of 12, and the next four begin four rows (48 frames)
// further on. Skin 5 gives 3 * 1 + 48 = 51.
int skinOffset(int k) { return k <= 3 ? 3 * k : 3 * (k - 4) + 48; }

std::vector<pf::Sequence> secuenciasEnemigo(const FoeKind& kind, int offset) {
  if (!kind.propias.empty()) return kind.propias;
  const int o = offset + kind.desplazamiento;
  // Middle, last, middle, first frame makes a full stride from three pictures. For skin 1 of a
  // kind with no shift, walking_left plays 17, 18, 17, 16.
  auto walk = [&](const char* name, int first) {
    return secuencia(name, {first + 1 + o, first + 2 + o, first + 1 + o, first + o}, kind.tiempoPaso, pf::kForever);
  };
  std::vector<pf::Sequence> out{walk("walking_down", 1), walk("walking_left", 13), walk("walking_right", 25),
                                walk("walking_up", 37)};
  if (kind.soloCaminar) return out;
  const auto& a = kind.framesAtaque;
  // These frames ignore `o`, so all skins share the same poses.
  for (auto s : {once("muerto", 4), once("attack_down", a[0]), once("attack_left", a[1]), once("attack_right", a[2]),
                 once("attack_up", a[3]), once("attack_down2", 22), once("attack_left2", 23),
                 once("attack_right2", 35), once("attack_up2", 36)})
    out.push_back(std::move(s));
  return out;
}

}  // namespace ostrevia
