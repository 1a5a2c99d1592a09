/*
 * Throws skill balls from a pool that keeps one hidden spare ready, and moves them frame by frame.
 * lanzarBolas shows the spare, sets a timer to hide it and builds the next one, so
 * EnergyBallSimpleCrear must have run once before the first cast. A throw writes the ball's flight
 * flags, and EnergyBallSimpleMovimiento later reads them to pick each step. The end of the pose is
 * reported through a callback, and EnergyBallSimpleGraficoPJ starts the rest of the cool-down.
 */
#include "shell/toolkit/combat_balls.h"

#include "shell/toolkit/combat_common.h"
#include "shell/toolkit/combat_rhythm.h"

namespace ostrevia {

namespace {

// The time is fixed, so the degrees set the pace: 2040 degrees in 4000 ms is 510 per second.
constexpr double kSpinMs = 4000;
const pf::Color kSkillTint{1, 0.3f, 0.2f};

pf::SpritePtr ball(const HeroRig& rig, int i) {
  // Looks the slot up with find, so asking for an absent index gives null and adds no empty entry.
  auto it = rig.PJEnergyBall.find(i);
  return it != rig.PJEnergyBall.end() ? it->second : nullptr;
}

void spin(const pf::SpritePtr& b, float degrees) {
  pf::TweenTo to;
  // The target is relative to the current rotation, so a turn applied before this call is kept.
  to.rotation = b->rotation + degrees;
  to.time = kSpinMs;
  to.easing = pf::Easing::Linear;
  pf::Tweens::to(b, to);
}

void setFlight(SkillState& skill, int i, Dir d) {
  // All four flags are written, which clears any earlier direction and leaves exactly one set for
  // ballFlight.
  skill.bolaDerecha[i] = d == Dir::Derecha;
  skill.bolaIzquierda[i] = d == Dir::Izquierda;
  skill.bolaArriba[i] = d == Dir::Arriba;
  skill.bolaAbajo[i] = d == Dir::Abajo;
}

// Steps shared by both throws for one facing: pose, sound, ball on the hero
// with its first picture, button tint, flight flags.
void throwToward(Dir d, const pf::Sound& sound, HeroRig& rig, const pf::SpritePtr& b, int i,
                 const char* sequence, const pf::ObjectPtr& boton, SkillState& skill, float tier1Spin) {
  if (rig.heroe) {
    rig.heroe->setSequence(std::string("skill_") + combat::dirName(d));
    rig.heroe->play();
  }
  pf::Audio::play(sound);
  b->setSequence(sequence);
  if (tier1Spin != 0) spin(b, tier1Spin);
  b->isVisible = true;
  if (rig.heroe) {
    b->x = rig.heroe->x;
    b->y = rig.heroe->y;
  }
  if (boton) boton->setFillColor(kSkillTint);
  setFlight(skill, i, d);
}

// The cast pose's end. A pending one is cancelled first: however many balls
// a cast throws, its pose ends once and arms one cool-down.
pf::Timer castTimer(const HeroRig& rig, SkillState& skill, std::function<void()> fn) {
  skill.timerSkill.cancel();
  // The pose takes three quarters of the cool-down: with cooldownSkill 1000 it ends at 750 ms.
  // When inicioCast is set, the end is a fixed moment on the game clock, so a late throw does not
  // push it back.
  const double pose = rig.cooldownSkill * 0.75;
  return pf::Timers::after(skill.inicioCast ? msHasta(*skill.inicioCast + pose) : pose, [fn = std::move(fn)] {
    if (fn) fn();
  });
}

pf::SpritePtr ballOrReport(const HeroRig& rig, int i) {
  // On null the callers return at once, so a missing ball plays no sound and arms no timer.
  auto b = ball(rig, i);
  if (!b) pf::print("combat: no skill ball " + std::to_string(i) + " to throw");
  return b;
}

// setFlight overwrites the flags, so if more than one facing is handled, the last one in this
// order decides the flight.
constexpr std::initializer_list<Dir> kThrowOrder = {Dir::Derecha, Dir::Izquierda, Dir::Arriba, Dir::Abajo};

}  // namespace

void EnergyBallSimpleCrear(Game& game, HeroRig& rig) {
  if (!rig.sheet_EnergyBall) {
    pf::print("combat: no ball sheet, the hero is not built");
    return;
  }
  auto b = pf::Display::newSprite(rig.sheet_EnergyBall, rig.secuencias_EnergyBall);
  if (rig.heroe) {
    b->x = rig.heroe->x + 32;
    b->y = rig.heroe->y;
  }
  b->title = "PJEnergyBall[" + std::to_string(rig.indiceBola) + "]";
  b->setSequence("energy_ball");
  combat::insertOnLayer(rig.mapa, "objetosSuperioresHeroe", b);
  b->isVisible = false;
  // Fills the slot at indiceBola without advancing it; lanzarBolas moves the index on after the
  // throw.
  rig.PJEnergyBall[rig.indiceBola] = b;
  game.PJEnergyBallSpeed = rig.velocidadEnergyBall;
}

void EnergyBallSimpleDesaparece(int i, HeroRig& rig) {
  if (auto b = ball(rig, i)) b->isVisible = false;
}

void EnergyBallSimpleGraficoPJ(bool finNivel, const Facing& mira, HeroRig& rig, SkillState& skill,
                               std::function<void()> alEnfriar) {
  // Returning here also skips the timer, so alEnfriar is not called once the level has ended.
  if (finNivel) return;
  combat::forEachSet(mira, {Dir::Derecha, Dir::Izquierda, Dir::Abajo, Dir::Arriba}, [&](Dir d) {
    if (!rig.heroe) return;
    rig.heroe->setSequence(std::string("walking_") + combat::dirName(d));
    rig.heroe->play();
  });
  auto enfriado = [fn = std::move(alEnfriar)] {
    if (fn) fn();
  };
  // Continues from castTimer: with cooldownSkill 1000 the pose used 750 ms and this adds the last
  // 250. With inicioCast set, the full 1000 is counted from the cast's start instead.
  skill.timerEnfriamientoSkill = skill.inicioCast ? alMomento(*skill.inicioCast + rig.cooldownSkill, std::move(enfriado))
                                                  : pf::Timers::after(rig.cooldownSkill * 0.25, std::move(enfriado));
}

void EnergyBallSimpleGraficoBola(const Game&, const Facing& mira, const pf::Sound& PJSkillSound,
                                 HeroRig& rig, int i, const pf::ObjectPtr& botonEnergyBall,
                                 SkillState& skill, std::function<void()> alTerminarCast) {
  auto b = ballOrReport(rig, i);
  if (!b) return;
  combat::forEachSet(mira, kThrowOrder, [&](Dir d) {
    const float spinDegrees = d == Dir::Izquierda ? -2040.f : 2040.f;
    throwToward(d, PJSkillSound, rig, b, i, "energy_ball", botonEnergyBall, skill, spinDegrees);
    // The callback is copied, not moved, because this body may run again for another facing.
    skill.timerSkill = castTimer(rig, skill, alTerminarCast);
  });
}

void EnergyBallSimpleDosGraficoBola(const Game& game, const Facing& mira, const pf::Sound& PJSkillSound,
                                    HeroRig& rig, int i, const pf::ObjectPtr& botonEnergyBall,
                                    SkillState& skill, std::function<void()> alTerminarCast) {
  auto b = ballOrReport(rig, i);
  if (!b) return;
  combat::forEachSet(mira, kThrowOrder, [&](Dir d) {
    // Passes no spin, since the look chosen below depends on hero and tier and starts its own.
    throwToward(d, PJSkillSound, rig, b, i, "energy_ball_2", botonEnergyBall, skill, 0);
  });
  // The random draw is made only for the hero whose spin uses it; the others get a fixed 1.
  const int fkDraw = game.PJ == "ForgottenKnight" && game.Skill >= 2 ? pf::Random::range(1, 4) : 1;
  const BallLook look = ballLookTier2(game.PJ, game.Skill, i, mira, fkDraw);
  b->setSequence(look.sequence);
  // The turn must come before spin, which reads the rotation to set its target. Cron facing right
  // gets -90 at once and no tween.
  b->rotation += look.turn;
  if (look.spin != 0) spin(b, look.spin);
  skill.timerSkill = castTimer(rig, skill, std::move(alTerminarCast));
}

void EnergyBallSimpleMovimiento(const Game& game, int i, HeroRig& rig, const SkillState& skill) {
  auto b = ball(rig, i);
  // A hidden ball keeps its flight flags, so visibility is what stops it here.
  if (!b || !b->isVisible) return;
  const auto flight = ballFlight(skill, i);
  if (!flight) return;
  // For Cron at tier 3, ball 1 flying right at speed 5 takes the first pattern and moves 5 px
  // right and 1 px down.
  const BallMove m = ballStep(game.PJ, game.Skill, i, *flight, game.PJEnergyBallSpeed);
  b->x += m.dx;
  b->y += m.dy;
}

int lanzarBolas(Game& game, const Facing& mira, const pf::Sound& PJSkillSound, HeroRig& rig,
                const pf::ObjectPtr& botonEnergyBall, SkillState& skill,
                const std::function<void()>& graficoSkill) {
  const int n = ballsPerCast(game.PJ, game.Skill);
  if (n == 0) pf::print("No hay skill para este PJ");
  const bool tier1 = skillTier(game.Skill) == 1;
  for (int ballNo = 0; ballNo < n; ++ballNo) {
    // The index is copied because indiceBola moves on before the hide timer fires. The timer holds
    // rig by reference, so rig must outlive it.
    const int k = rig.indiceBola;
    if (tier1)
      EnergyBallSimpleGraficoBola(game, mira, PJSkillSound, rig, k, botonEnergyBall, skill, graficoSkill);
    else
      EnergyBallSimpleDosGraficoBola(game, mira, PJSkillSound, rig, k, botonEnergyBall, skill, graficoSkill);
    skill.timerDesaparece = pf::Timers::after(game.valores.EnergyBallTiempoDesaparece,
                                              [&rig, k] { EnergyBallSimpleDesaparece(k, rig); });
    // Finished timers are dropped before the new one is added, so the list stays as short as the
    // balls in flight.
    std::erase_if(skill.timersDesaparece, [](const pf::Timer& t) { return !t.active(); });
    skill.timersDesaparece.push_back(skill.timerDesaparece);
    // The index must advance before the new spare is made, or the spare would replace the ball
    // just thrown. Three balls starting at slot 4 use 4, 5 and 6 and leave the spare in 7.
    rig.indiceBola += 1;
    EnergyBallSimpleCrear(game, rig);
  }
  return n;
}

}  // namespace ostrevia
