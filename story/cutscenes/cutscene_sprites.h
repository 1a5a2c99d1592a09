// The sprites of the opening story: the sheets of Daz, the Forgotten Knight,
// the soldiers, the crystal and Daz's effects, with their frame sequences,
// and the two ways a script poses a sprite.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace ostrevia::cutscene {

// Walking cycles in ms.
inline constexpr double kCicloDazIntro1 = 800, kCicloDazIntro2 = 400, kCicloDazIntro3 = 800;
inline constexpr double kCicloCaballero = 400;

// The set of a character cut from "charas/" + name + ".png" (Daz, the
// Forgotten Knight): the four walks, "muerto" and the two attack poses of
// each side.
std::vector<pf::Sequence> secuenciasPersonaje(double cicloMs);
// Daz's blade: the four "attack_*2" poses alone.
std::vector<pf::Sequence> secuenciasHoja();

// The soldiers of "charas/Soldiers.png": intro2's guards (walks and three
// deaths) and intro3's escort (walks only) are two soldiers of the sheet.
enum class Soldado { Guardia, Escolta };
std::vector<pf::Sequence> secuenciasSoldado(Soldado s);

// Makes a sprite of a 96-frame sheet into `capa` at (x, y), with its title.
pf::SpritePtr crearSprite(const std::string& hoja, pf::SheetOptions opts, std::vector<pf::Sequence> seqs,
                          const std::string& titulo, float x, float y, pf::Group* capa);
pf::SpritePtr crearPersonaje(const std::string& nombre, double cicloMs, const std::string& titulo, float x,
                             float y, pf::Group* capa);
pf::SpritePtr crearSoldado(Soldado s, const std::string& titulo, float x, float y, pf::Group* capa);
// The spinning crystal of intro1 ("girando", playing).
pf::SpritePtr crearCristal(float x, float y, pf::Group* capa);

// Daz's effects, resting on "off" (set and played) until they play "on".
enum class Efecto { Destello, Tajo };   // "e1SkillAnimation", "e1SwordAnimation"
pf::SpritePtr crearEfecto(Efecto e, float x, float y, pf::Group* capa);

// Sets a sequence without playing it: the sprite stands on its first frame.
void mostrar(const pf::SpritePtr& s, const std::string& secuencia);
// Sets a sequence and plays it.
// A name the sprite's set does not hold changes nothing of the pose: the
// sprite keeps its sequence (and `reproducir` plays that one), and the
// console says which sprite asked for which name.
void reproducir(const pf::SpritePtr& s, const std::string& secuencia);

}  // namespace ostrevia::cutscene
