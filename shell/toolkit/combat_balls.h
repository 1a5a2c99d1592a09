// The hero's skill balls: a pool of ball sprites (HeroRig::PJEnergyBall,
// indexed from 1) with one hidden spare in slot indiceBola, the throw that
// shows a ball at the hero and sends it off with its look and spin, the
// per-frame flight whose pattern depends on hero, skill tier and ball index,
// the hiding of a ball and the end of the cast. Every timer and tween is made
// for the current scene and dies with it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/toolkit/hero.h"

namespace ostrevia {

// The scene's skill state beside the hero rig: each ball's flight flags
// (indexed like PJEnergyBall; a thrown ball has exactly one set) and the
// handles of the cast's timers (the last one started of each).
struct SkillState {
  std::map<int, bool> bolaDerecha, bolaIzquierda, bolaArriba, bolaAbajo;
  pf::Timer timerSkill;               // end of the cast pose
  pf::Timer timerEnfriamientoSkill;   // end of the cool-down
  pf::Timer timerDesaparece;          // the latest ball's end of flight
  std::vector<pf::Timer> timersDesaparece;   // every thrown ball's, so a teardown ends them all
  // When the running cast counts from (game clock, ms), for a held button's
  // beat (Ritmo); unset, the pose and cool-down count from the moment they start.
  std::optional<double> inicioCast;
};

// Skill tier of a Skill stat: 0 (none), 1, 2, or 3 for 3 and more.
int skillTier(int Skill);
// Balls one cast throws: 1 at tier 1 for any hero; at tiers 2 and 3 by hero
// (Cron 1/2, Sol 2/3, ShadowMan 2/4, Gren 1/1, ForgottenKnight 3/5, Vira 2/3);
// 0 at tier 0 or for a hero with no skill at that tier.
int ballsPerCast(const std::string& PJ, int Skill);

// One frame's move of ball `index` flying toward `flight` at speed s.
struct BallMove {
  float dx = 0, dy = 0;
};
BallMove ballStep(const std::string& PJ, int Skill, int index, Dir flight, double s);
// The flight of ball i: its first flag set in the order right, left, down, up.
std::optional<Dir> ballFlight(const SkillState& skill, int i);

// Look of a thrown ball at tier 2 and more: picture, immediate turn, spin.
struct BallLook {
  const char* sequence = "energy_ball_2";
  float turn = 0;   // degrees added at once
  float spin = 0;   // degrees added by a 4000 ms linear tween (0: no tween)
};
// fkDraw: the uniform draw 1..4 that picks the ForgottenKnight's spin.
BallLook ballLookTier2(const std::string& PJ, int Skill, int index, const Facing& mira, int fkDraw);

// New hidden spare in slot rig.indiceBola, 32 px right of the hero, in layer
// objetosSuperioresHeroe; sets game.PJEnergyBallSpeed = rig.velocidadEnergyBall.
void EnergyBallSimpleCrear(Game& game, HeroRig& rig);
// Hides ball i (it keeps its layer and flags; a hidden ball neither moves nor hits).
void EnergyBallSimpleDesaparece(int i, HeroRig& rig);
// End of the cast pose: unless finNivel, the hero walks his facing again and
// timerEnfriamientoSkill calls `alEnfriar` after cooldownSkill x 0.25 ms, or
// cooldownSkill ms after inicioCast when that is set (at once if that has come).
void EnergyBallSimpleGraficoPJ(bool finNivel, const Facing& mira, HeroRig& rig, SkillState& skill,
                               std::function<void()> alEnfriar);
// Throws ball i at tier 1 (GraficoBola) or tier 2 and more (DosGraficoBola):
// skill pose, sound, ball shown on the hero with its look and spin, skill
// button tinted, flight flags set, and timerSkill calls `alTerminarCast`
// after cooldownSkill x 0.75 ms (counted from inicioCast when that is set). A timerSkill still pending is replaced, so
// the balls of one cast end it once.
void EnergyBallSimpleGraficoBola(const Game& game, const Facing& mira, const pf::Sound& PJSkillSound,
                                 HeroRig& rig, int i, const pf::ObjectPtr& botonEnergyBall,
                                 SkillState& skill, std::function<void()> alTerminarCast);
void EnergyBallSimpleDosGraficoBola(const Game& game, const Facing& mira, const pf::Sound& PJSkillSound,
                                    HeroRig& rig, int i, const pf::ObjectPtr& botonEnergyBall,
                                    SkillState& skill, std::function<void()> alTerminarCast);
// One frame of ball i's flight at game.PJEnergyBallSpeed; a hidden ball stays.
void EnergyBallSimpleMovimiento(const Game& game, int i, HeroRig& rig, const SkillState& skill);

// The ball steps of one cast, shared by the fighting scenes: for each ball of
// ballsPerCast, throw the spare (tier 1 or 2+ throw), hide it again after
// EnergyBallTiempoDesaparece ms, and make the next spare. Returns the number
// of balls thrown (0 prints "No hay skill para este PJ").
int lanzarBolas(Game& game, const Facing& mira, const pf::Sound& PJSkillSound, HeroRig& rig,
                const pf::ObjectPtr& botonEnergyBall, SkillState& skill,
                const std::function<void()>& graficoSkill);

}  // namespace ostrevia
