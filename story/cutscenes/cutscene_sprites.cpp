/*
 * Builds the cutscenes' sprites in steps: small helpers turn frame numbers into named sequences,
 * the secuencias functions gather them into one set per kind of sprite, and the crear functions
 * pass a set to crearSprite, which cuts the sheet and places the sprite. Scripts then change pose
 * by name through mostrar and reproducir, so the names pushed here must match the strings the
 * scripts pass.
 */
#include "story/cutscenes/cutscene_sprites.h"

#include "levels/puzzles/secuencia.h"

namespace ostrevia::cutscene {
namespace {

// A still pose is a one-frame, one-pass sequence, so scripts set it by name just as they set a
// walk.
pf::Sequence pose(std::string nombre, int frame) { return secuencia(std::move(nombre), {frame}, 10, 1); }

// A walk of four frames, step, stand, other step, stand: base + 1, base + 2,
// base + 1, base.
pf::Sequence paseo(std::string nombre, int base, double cicloMs) {
  // Base 13 gives 14, 15, 14, 13. The highest frame used is base + 2, so on a 96-frame sheet a
  // base can be at most 94.
  return secuencia(std::move(nombre), {base + 1, base + 2, base + 1, base}, cicloMs, pf::kForever);
}

// Frames 1 to n of a sheet.
std::vector<int> primeros(int n) {
  std::vector<int> out;
  for (int i = 1; i <= n; ++i) out.push_back(i);
  return out;
}

struct Paseos {
  int abajo, izquierda, derecha, arriba;
};

// Order matters: walking_down goes in first, and the intro2 guard that asks for the unknown
// "walking" stays on the first sequence of its set.
void agregarPaseos(std::vector<pf::Sequence>& out, Paseos p, double cicloMs) {
  out.push_back(paseo("walking_down", p.abajo, cicloMs));
  out.push_back(paseo("walking_left", p.izquierda, cicloMs));
  out.push_back(paseo("walking_right", p.derecha, cicloMs));
  out.push_back(paseo("walking_up", p.arriba, cicloMs));
}

// Shared by the full character set and the blade-only set, so a blade sprite cut from the same
// sheet answers to the same names. The body's attack_left is frame 24, its blade frame 23.
void agregarHoja(std::vector<pf::Sequence>& out) {
  out.push_back(pose("attack_down2", 22));
  out.push_back(pose("attack_left2", 23));
  out.push_back(pose("attack_right2", 35));
  out.push_back(pose("attack_up2", 36));
}

constexpr pf::SheetOptions kHoja32{32, 32, 96};

}  // namespace

std::vector<pf::Sequence> secuenciasPersonaje(double cicloMs) {
  std::vector<pf::Sequence> out;
  agregarPaseos(out, {1, 13, 25, 37}, cicloMs);
  out.push_back(pose("muerto", 4));
  out.push_back(pose("attack_down", 10));
  out.push_back(pose("attack_left", 24));
  out.push_back(pose("attack_right", 34));
  out.push_back(pose("attack_up", 48));
  agregarHoja(out);
  return out;
}

std::vector<pf::Sequence> secuenciasHoja() {
  std::vector<pf::Sequence> out;
  agregarHoja(out);
  return out;
}

std::vector<pf::Sequence> secuenciasSoldado(Soldado s) {
  constexpr double kCicloSoldado = 600;
  std::vector<pf::Sequence> out;
  if (s == Soldado::Guardia) {
    agregarPaseos(out, {58, 70, 82, 94}, kCicloSoldado);
    out.push_back(pose("muerto", 46));
    out.push_back(pose("muerto2", 47));
    out.push_back(pose("muerto3", 48));
  } else {
    agregarPaseos(out, {55, 67, 79, 91}, kCicloSoldado);
  }
  return out;
}

pf::SpritePtr crearSprite(const std::string& hoja, pf::SheetOptions opts, std::vector<pf::Sequence> seqs,
                          const std::string& titulo, float x, float y, pf::Group* capa) {
  auto s = pf::Display::newSprite(pf::Display::newImageSheet(hoja, opts), std::move(seqs), capa);
  s->x = x;
  s->y = y;
  s->title = titulo;
  return s;
}

pf::SpritePtr crearPersonaje(const std::string& nombre, double cicloMs, const std::string& titulo, float x,
                             float y, pf::Group* capa) {
  return crearSprite("charas/" + nombre + ".png", kHoja32, secuenciasPersonaje(cicloMs), titulo, x, y, capa);
}

pf::SpritePtr crearSoldado(Soldado s, const std::string& titulo, float x, float y, pf::Group* capa) {
  return crearSprite("charas/Soldiers.png", kHoja32, secuenciasSoldado(s), titulo, x, y, capa);
}

pf::SpritePtr crearCristal(float x, float y, pf::Group* capa) {
  // Frame 35 appears twice so that the loop swings 34, 35, 36, 35 and restarts without a jump.
  auto c = crearSprite("charas/Crystal.png", {32, 64, 96},
                       {secuencia("girando", {35, 34, 35, 36}, 700, pf::kForever)}, "Crystal", x, y, capa);
  reproducir(c, "girando");
  return c;
}

pf::SpritePtr crearEfecto(Efecto e, float x, float y, pf::Group* capa) {
  struct Ficha {
    const char* hoja;
    const char* titulo;
    int frames, encendido;
    double ms;
  };
  // encendido is the last frame of "on", frames the size of the sheet. The flash runs 1 to 31 in
  // 1500 ms and rests on 35, outside that run.
  const Ficha f = e == Efecto::Destello ? Ficha{"animations/Daz_Skill1.png", "e1SkillAnimation", 35, 31, 1500}
                                        : Ficha{"animations/Daz_Sword.png", "e1SwordAnimation", 15, 11, 200};
  auto s = crearSprite(f.hoja, {192, 192, f.frames},
                       {secuencia("off", {f.frames}, 1, 1), secuencia("on", primeros(f.encendido), f.ms, 1)},
                       f.titulo, x, y, capa);
  reproducir(s, "off");
  return s;
}

namespace {
bool conoce(const pf::SpritePtr& s, const std::string& secuencia) {
  if (s->hasSequence(secuencia)) return true;
  pf::print(s->title + ": no sequence \"" + secuencia + "\", keeps \"" + s->sequence() + "\"");
  return false;
}
}  // namespace

void mostrar(const pf::SpritePtr& s, const std::string& secuencia) {
  if (conoce(s, secuencia)) s->setSequence(secuencia);
}

void reproducir(const pf::SpritePtr& s, const std::string& secuencia) {
  // play() stays outside the test: after an unknown name the sprite still animates the sequence it
  // holds.
  if (conoce(s, secuencia)) s->setSequence(secuencia);
  s->play();
}

}  // namespace ostrevia::cutscene
