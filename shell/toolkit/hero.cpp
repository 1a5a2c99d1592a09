/*
 * Builds the hero's sprite, weapon and energy ball from the current hero's sheets, then moves hero
 * and weapon one step per frame. The set-up fills the scene's rig and the frame step uses the
 * sprites and velocity kept there, so the set-up has to run first. Sequence names tie the two
 * lookup functions to the sequence list: a name changed in one must change in the other. The
 * facing decides the weapon's offset, its rest angle and which of the pair is drawn on top.
 */
#include "shell/toolkit/hero.h"

#include <string>

#include "shell/game.h"

namespace ostrevia {

namespace {

pf::Sequence seq(const char* name, std::vector<int> frames, double time, int loops) {
  pf::Sequence s;
  s.name = name;
  s.frames = std::move(frames);
  s.time = time;
  s.loopCount = loops;
  return s;
}

}  // namespace

// Frames count from 1 in rows of 12, so a frame is 12 * row + column with rows from 0: left is row
// 1, and its attack in column 6 is 12 + 6 = 18. A walk passes through column 2 twice per cycle.
std::vector<pf::Sequence> heroSequences() {
  return {
      seq("walking_down", {2, 3, 2, 1}, 400, pf::kForever),
      seq("walking_left", {14, 15, 14, 13}, 400, pf::kForever),
      seq("walking_right", {26, 27, 26, 25}, 400, pf::kForever),
      seq("walking_up", {38, 39, 38, 37}, 400, pf::kForever),
      seq("muerto", {4}, 10, 1),
      seq("attack_down", {6}, 10, 1),
      seq("attack_left", {18}, 10, 1),
      seq("attack_right", {30}, 10, 1),
      seq("attack_up", {42}, 10, 1),
      seq("skill_down", {5}, 10, pf::kForever),
      seq("skill_left", {17}, 10, pf::kForever),
      seq("skill_right", {29}, 10, pf::kForever),
      seq("skill_up", {41}, 10, pf::kForever),
  };
}

namespace {

// A null map is treated like a missing layer: a message is printed, the object stays where it was
// and the caller is not told.
void insertInto(const pf::TileMapPtr& mapa, const char* layer, const pf::ObjectPtr& obj) {
  pf::Group* g = mapa ? mapa->layer(layer) : nullptr;
  if (!g) {
    pf::print(std::string("inicializarPJ: the map has no layer \"") + layer + "\"");
    return;
  }
  g->insert(obj);
}

// Weapon pose by facing: rest angle, offset, and whether the weapon is drawn
// in front of the hero.
struct WeaponPose {
  float angle;
  // Pointers to members, not values: the offset is read from the game's Valores at each use, so
  // the static table needs no Valores object when it is built.
  float Valores::*dx;
  float Valores::*dy;
  bool weaponInFront;
};

// The number of Dir is the index, so reordering the enum means reordering this table and both name
// tables below.
const WeaponPose& poseFor(Dir d) {
  static const WeaponPose poses[4] = {
      {0, &Valores::armaXArriba, &Valores::armaYArriba, false},      // Arriba
      {180, &Valores::armaXAbajo, &Valores::armaYAbajo, true},       // Abajo
      {-90, &Valores::armaXIzq, &Valores::armaYIzq, false},          // Izquierda
      {90, &Valores::armaXDer, &Valores::armaYDer, true},            // Derecha
  };
  return poses[static_cast<int>(d)];
}

}  // namespace

const char* walkingSequence(Dir d) {
  static const char* names[4] = {"walking_up", "walking_down", "walking_left", "walking_right"};
  return names[static_cast<int>(d)];
}

const char* attackSequence(Dir d) {
  static const char* names[4] = {"attack_up", "attack_down", "attack_left", "attack_right"};
  return names[static_cast<int>(d)];
}

void inicializarPJ(Game& game, HeroRig& rig) {
  const Valores& v = game.valores;

  rig.sheetPJ = {v.sheetPJWidth, v.sheetPJHeight, v.sheetPJNumFrames};
  rig.sheet_PJ = pf::Display::newImageSheet("charas/" + game.PJ + ".png", rig.sheetPJ);
  rig.secuencias_PJ = heroSequences();
  rig.heroe = pf::Display::newSprite(rig.sheet_PJ, rig.secuencias_PJ);
  auto [hx, hy] = pf::TileMap::tilesToPixels(rig.inicioX, rig.inicioY);
  rig.heroe->x = hx;
  rig.heroe->y = hy;
  rig.heroe->setSequence("walking_down");   // stands facing down, not playing
  rig.heroe->title = "PJ";
  rig.velX = 0;
  rig.velY = 0;

  rig.sheetArma = {v.sheetArmaWidth, v.sheetArmaHeight, v.sheetArmaNumFrames};
  rig.sheet_Arma = pf::Display::newImageSheet("charas/" + game.PJ + "_Arma1.png", rig.sheetArma);
  rig.secuencias_Arma = {seq("on", {1}, 1, pf::kForever)};
  rig.PJArma = pf::Display::newSprite(rig.sheet_Arma, rig.secuencias_Arma);
  rig.PJArma->x = hx;
  rig.PJArma->y = hy;
  rig.PJArma->setSequence("on");
  rig.PJArma->anchorX = 0.5f;
  rig.PJArma->anchorY = 0.9f;   // pivot at the grip: the blade points up at rotation 0
  rig.PJArma->isVisible = false;
  rig.PJArma->title = "PJArma";

  // With the default factors an AttackSpeed of 100 gives 100 * 7.07 - 60.71 = 646.29 ms; a higher
  // AttackSpeed makes the cooldown longer.
  rig.cooldownSkill = game.AttackSpeed * v.EneryBallSkillCoolDownValorUno + v.EneryBallSkillCoolDownValorDos;
  rig.velocidadEnergyBall = game.Speed * v.VelocidadEnergyBallSkill1;

  rig.sheetEnergyBall = {v.sheetPJSkill1Width, v.sheetPJSkill1Height, v.sheetPJSkill1NumFrames};
  rig.sheet_EnergyBall =
      pf::Display::newImageSheet("charas/" + game.PJ + "_Skill1.png", rig.sheetEnergyBall);
  rig.secuencias_EnergyBall = {
      seq("energy_ball", {1}, v.timeFrameSkill1, pf::kForever),
      seq("energy_ball_2", {2}, v.timeFrameSkill1, pf::kForever),
      seq("energy_ball_3", {3}, v.timeFrameSkill1, pf::kForever),
  };
  auto ball = pf::Display::newSprite(rig.sheet_EnergyBall, rig.secuencias_EnergyBall);
  ball->x = hx + 32;
  ball->y = hy;
  ball->title = "PJEnergyBall[" + std::to_string(rig.indiceBola) + "]";
  ball->setSequence("energy_ball");
  ball->isVisible = false;
  // Replaces the pointer this slot held, if it held one; the other slots keep theirs.
  rig.PJEnergyBall[rig.indiceBola] = ball;

  game.PJEnergyBallSpeed = rig.velocidadEnergyBall;

  // The hero is drawn above his weapon, the balls above both.
  insertInto(rig.mapa, "objetos", rig.PJArma);
  insertInto(rig.mapa, "objetosSuperioresHeroe", ball);
  insertInto(rig.mapa, "objetos", rig.heroe);

  // The body lives in the layer's coordinates, so it is made once the hero
  // stands in his layer.
  pf::BodyOptions body;
  body.type = pf::BodyType::Dynamic;
  body.fixedRotation = true;
  pf::Physics::addBody(rig.heroe, body);
}

void movimientoPJ(Game& game, bool finNivel, const ActionState& accion, HeroRig& rig,
                  const Facing& mira, ArrowPad& flechas) {
  const Valores& v = game.valores;
  if (!finNivel) {
    // Attacking is tested first and wins if both flags are set. A velX of 4 moves the hero 4 px
    // normally, 4 * 0.3 = 1.2 while attacking and 4 * 0.2 = 0.8 while casting; velX itself stays
    // 4.
    double factor = 1;
    if (accion.atacando) {
      factor = v.SpeedAtaque;
    } else if (accion.usandoSkill) {
      factor = v.SpeedSkillUno;
    }
    rig.heroe->x += static_cast<float>(rig.velX * factor);
    rig.heroe->y += static_cast<float>(rig.velY * factor);

    // Facing flags are tested in the order right, left, down, up.
    const bool flags[4] = {mira.miraDerecha, mira.miraIzquierda, mira.miraAbajo, mira.miraArriba};
    const Dir dirs[4] = {Dir::Derecha, Dir::Izquierda, Dir::Abajo, Dir::Arriba};
    pf::Group* objetos = rig.mapa ? rig.mapa->layer("objetos") : nullptr;
    for (int i = 0; i < 4; ++i) {
      if (!flags[i]) continue;
      const WeaponPose& pose = poseFor(dirs[i]);
      // With the swing over and its cooldown still running, leftover tweens are cancelled before
      // the rest angle is set, since a live one could go on turning the weapon. During the swing
      // the rotation is left alone.
      if (accion.enfriamientoAtaque && !accion.atacando) {
        pf::Tweens::cancelAll(rig.PJArma);
        rig.PJArma->rotation = pose.angle;
      }
      rig.PJArma->x = rig.heroe->x + v.*pose.dx;
      rig.PJArma->y = rig.heroe->y + v.*pose.dy;
      if (objetos) {
        // The sprite inserted last ends up on top, so the pair is inserted again each frame to
        // follow a change of facing.
        if (pose.weaponInFront) {
          objetos->insert(rig.heroe);
          objetos->insert(rig.PJArma);
        } else {
          objetos->insert(rig.PJArma);
          objetos->insert(rig.heroe);
        }
      }
    }
  } else {
    for (auto& flecha : flechas.main) {
      if (!flecha) continue;
      flecha->removeTouch();
      flecha->setFillColor(1, 1, 1);
    }
  }
  // Comes after the move so that the view works from this frame's positions.
  if (rig.mapa) rig.mapa->updateView();
}

}  // namespace ostrevia
