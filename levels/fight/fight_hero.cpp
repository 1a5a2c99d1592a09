// The hero's side of a fight: the attack and skill buttons, the swing with
// its one hit test, the cast with its skill bonus, and the balls' hits.
#include <cmath>

#include "levels/fight/fight.h"
#include "shell/toolkit/combat_common.h"
#include "shell/toolkit/combat_swing.h"

namespace ostrevia {

namespace {

// White is the untinted fill, the colour a button goes back to when its lock ends.
constexpr pf::Color kWhite{1, 1, 1};

// Looks the ball up with find, since indexing the map would add an empty entry for a missing
// number. A number with no ball gives null, which the callers test.
pf::SpritePtr bolaEn(const HeroRig& rig, int i) {
  auto it = rig.PJEnergyBall.find(i);
  return it != rig.PJEnergyBall.end() ? it->second : nullptr;
}

}  // namespace

// The skill button is attached apart from the others, so the attack buttons can also be registered
// without it. A null button is skipped.
void Fight::registrarBotones() {
  registrarBotonesAtaque();
  if (h_.botonEnergyBall)
    h_.botonEnergyBall->onTouch([this](const pf::TouchEvent& e) { return touchEnergyBall(e); });
}

// These handlers only set or clear flags; ataquePJ and lanzarSkill act on them later.
void Fight::registrarBotonesAtaque() {
  if (h_.botonAtaque) h_.botonAtaque->onTouch([this](const pf::TouchEvent& e) { return touchAtaque(e); });
  if (h_.botonInvisible) {
    h_.botonInvisible->onTouch([this](const pf::TouchEvent& e) {
      // A finger that slid off a button still ends the attack and the cast.
      if (e.phase == pf::Phase::Ended) {
        h_.accion.atacando = false;
        h_.accion.usandoSkill = false;
      }
      return false;
    });
  }
}

// A press raises atacando and ataquePJ does the swing, so a button held down swings again when the
// lock ends. A press during the lock or after the room's end is ignored. Returning false lets the
// touch go on to other listeners.
bool Fight::touchAtaque(const pf::TouchEvent& e) {
  if (e.phase == pf::Phase::Began && !h_.accion.enfriamientoAtaque && !h_.finNivel) {
    play("audio/SE/" + heroName_ + ".mp3");
    h_.accion.atacando = true;
    // The finger is remembered so that soltarDedo can end the attack wherever that finger lifts.
    dedoAtaque_ = e.id;
  } else if (e.phase == pf::Phase::Ended) {
    h_.accion.atacando = false;
  }
  return false;
}

// Ends what the lifted finger began and nothing else: a thumb leaving the arrows while another
// finger holds the attack button does not stop the attack. A cancelled touch counts as a lift.
bool Fight::soltarDedo(const pf::TouchEvent& e) {
  if (e.phase != pf::Phase::Ended && e.phase != pf::Phase::Cancelled) return false;
  if (dedoAtaque_ == e.id) {
    h_.accion.atacando = false;
    dedoAtaque_.reset();
  }
  if (dedoSkill_ == e.id) {
    h_.accion.usandoSkill = false;
    dedoSkill_.reset();
  }
  return false;
}

bool Fight::touchEnergyBall(const pf::TouchEvent& e) {
  const Game& g = h_.game;
  if (e.phase == pf::Phase::Began && !h_.finNivel) {
    // Too little MP plays the refusal sound, while a press during the cool-down with enough MP is
    // ignored in silence.
    if (g.MP >= g.valores.costeMPSkill1) {
      if (!h_.accion.enfriamientoSkill) {
        h_.accion.usandoSkill = true;
        dedoSkill_ = e.id;
      }
    } else {
      play("audio/SE/Sleep.mp3");
    }
  } else if (e.phase == pf::Phase::Ended) {
    h_.accion.usandoSkill = false;
  }
  return false;
}

// The box starts at the weapon's position and runs forward from it, with y growing downward and
// both edges counted. Facing right with the weapon at x 100 and a RangoXHorizontal of 20, a target
// at x 100 or 120 is inside and one at 99 is not. The sideways margins may differ on the two
// sides, but do not swap when the hero turns round.
bool Fight::enCajaEspada(Dir d, float wx, float wy, float fx, float fy) const {
  const Valores& v = h_.game.valores;
  switch (d) {
    case Dir::Derecha:
      return wx <= fx && fx <= wx + v.RangoXHorizontal && wy - v.RangoXDerecha <= fy && fy <= wy + v.RangoXIzquierda;
    case Dir::Izquierda:
      return wx - v.RangoXHorizontal <= fx && fx <= wx && wy - v.RangoXDerecha <= fy && fy <= wy + v.RangoXIzquierda;
    case Dir::Abajo:
      return wx - v.RangoYDerecha <= fx && fx <= wx + v.RangoYIzquierda && wy <= fy && fy <= wy + v.RangoYVertical;
    case Dir::Arriba:
      return wx - v.RangoYDerecha <= fx && fx <= wx + v.RangoYIzquierda && wy - v.RangoYVertical <= fy && fy <= wy;
  }
  return false;
}

// The same box as the swing's test, for any point; false while there is no weapon sprite.
bool Fight::alcanzaEspada(float x, float y) const {
  const auto& arma = h_.rig.PJArma;
  return arma && enCajaEspada(h_.mira.dir(), arma->x, arma->y, x, y);
}

// Starts a swing when the button is held, the last lock is over and the room still runs. The lock
// goes up at once, then two timers follow: botonAtaqueCoolDown puts the weapon away and
// finEnfriamientoAtaque frees the button.
void Fight::ataquePJ() {
  ActionState& a = h_.accion;
  if (!a.atacando || a.enfriamientoAtaque || h_.finNivel) return;
  Game& g = h_.game;
  a.enfriamientoAtaque = true;
  ataqueArmaAnimacion(g, h_.mira, sonidos_["audio/SE/" + heroName_ + "_Sword.mp3"], h_.rig, h_.botonAtaque);
  // The swing and its lock, timed from when a held button's swing was due.
  const double inicio = ritmoAtaque_.empezar(2 * swingTimeMs(g));
  // The lock is twice the swing: with a swing of 200 ms the weapon goes away 200 ms after
  // `inicio`, out of a lock of 400 ms.
  timerAtaque_ = pf::Timers::after(msHasta(inicio + swingTimeMs(g)), [this] { botonAtaqueCoolDown(); });
  // The swing's one hit test, against where the weapon stands this frame.
  const auto& arma = h_.rig.PJArma;
  const Dir d = h_.mira.dir();
  // Foes count from 1, and one swing can strike several of them, unlike a ball.
  for (int i = 1; i <= foes_.numEnemigos; ++i) {
    // The room's end is read again for each foe, so once it is set the rest of the loop strikes
    // nobody.
    if (h_.finNivel || !foes_.alive(i)) continue;
    const auto& foe = foes_.Enemy[i];
    if (!enCajaEspada(d, arma->x, arma->y, foe->x, foe->y)) continue;
    playEffectAt(fx_.sword(i), foe->x, foe->y);
    play("audio/SE/Slash2.mp3");
    foes_.EnemyHP[i] -= g.Atack;
    refrescarHUDDe(i);
  }
  // These hooks run on each swing, whether or not a foe was struck, and are given no target.
  for (auto& x : extras_)
    if (x.alGolpear) x.alGolpear();
}

// The middle of the lock: the weapon disappears and the hero takes up his walk again, but cannot
// strike yet.
void Fight::botonAtaqueCoolDown() {
  HeroRig& rig = h_.rig;
  rig.PJArma->isVisible = false;
  if (h_.finNivel) return;   // the lock is never released once the room is over
  combat::forEachSet(h_.mira, {Dir::Derecha, Dir::Izquierda, Dir::Abajo, Dir::Arriba}, [&](Dir d) {
    rig.heroe->setSequence(walkingSequence(d));
    rig.heroe->play();
  });
  // The release is set by the rhythm's own end instead of a delay counted from here, so a late
  // first timer does not lengthen the lock.
  timerEnfriamientoAtaque_ = alMomento(ritmoAtaque_.fin(), [this] { finEnfriamientoAtaque(); });
}

void Fight::finEnfriamientoAtaque() {
  ritmoAtaque_.liberar();
  h_.accion.enfriamientoAtaque = false;
  if (h_.botonAtaque) h_.botonAtaque->setFillColor(kWhite);
}

// MP is tested here as well as in touchEnergyBall, because a button held down casts again without
// a new press and each cast lowers MP.
void Fight::lanzarSkill() {
  ActionState& a = h_.accion;
  Game& g = h_.game;
  if (!a.usandoSkill || a.enfriamientoSkill || h_.finNivel || g.MP < g.valores.costeMPSkill1) return;
  g.MP -= g.valores.costeMPSkill1;   // one cost per cast, however many balls
  if (h_.refrescarHUDHeroe) h_.refrescarHUDHeroe();
  a.enfriamientoSkill = true;
  pf::print("Skill " + heroName_ + " Lvl: " + std::to_string(g.Skill));
  // Every cast starts again from the room's copy of the Power stat.
  const int tier = skillTier(g.Skill);
  // Starting from powerBase_ keeps bonuses from piling up over casts. With a base of 20 and Atack
  // 12, "Cron" gets 32 from tier 2 on; "Gren" gets 35 at tier 2 and 50 above it.
  power_ = powerBase_;
  if (tier >= 2 && heroName_ == "Cron") power_ = powerBase_ + g.Atack;
  if (tier >= 2 && heroName_ == "Gren") power_ = powerBase_ + (tier == 2 ? 15 : 30);
  skill_.inicioCast = ritmoSkill_.empezar(h_.rig.cooldownSkill);
  // The cast runs on callbacks: lanzarBolas is handed graficoSkill, which hands on
  // botonEnergyBallCoolDown, where the lock is released.
  lanzarBolas(g, h_.mira, sonidos_["audio/SE/" + heroName_ + "_Skill1.mp3"], h_.rig, h_.botonEnergyBall,
              skill_, [this] { graficoSkill(); });
}

void Fight::graficoSkill() {
  EnergyBallSimpleGraficoPJ(h_.finNivel, h_.mira, h_.rig, skill_, [this] { botonEnergyBallCoolDown(); });
}

// Last step of the cast. While the room runs it gives the skill button back; after the end it
// clears the balls instead.
void Fight::botonEnergyBallCoolDown() {
  if (h_.finNivel) {
    EnergyBallSimpleDesaparece(h_.rig.indiceBola, h_.rig);   // the skill stays locked
    return;
  }
  // The handler is attached again; attaching replaces, so one press stays one press.
  if (h_.botonEnergyBall)
    h_.botonEnergyBall->onTouch([this](const pf::TouchEvent& e) { return touchEnergyBall(e); });
  ritmoSkill_.liberar();
  h_.accion.enfriamientoSkill = false;
  if (h_.botonEnergyBall) h_.botonEnergyBall->setFillColor(kWhite);
}

// Moves each ball first, then tests it where it now stands.
void Fight::moverEnergyBall() {
  const Game& g = h_.game;
  HeroRig& rig = h_.rig;
  // The reach is a square around the ball: a skill width of 48 gives 32 px on each axis.
  const float reach = static_cast<float>(g.valores.sheetPJSkill1Width) / 1.5f;
  for (int b = 1; b <= rig.indiceBola; ++b) {
    EnergyBallSimpleMovimiento(g, b, rig, skill_);
    const auto bola = bolaEn(rig, b);
    // A hidden ball is spent and strikes nothing, though it is still moved.
    if (!bola || !bola->isVisible || h_.finNivel) continue;
    // One ball strikes one foe: the lowest index within reach.
    for (int i = 1; i <= foes_.numEnemigos; ++i) {
      if (!foes_.alive(i)) continue;
      const auto& foe = foes_.Enemy[i];
      if (std::fabs(foe->x - bola->x) > reach || std::fabs(foe->y - bola->y) > reach) continue;
      // Hiding the ball marks it as spent, which also keeps it from the hooks below.
      bola->isVisible = false;
      playEffectAt(fx_.pjSkillAnimation, foe->x, foe->y);
      play("audio/SE/Slash2.mp3");
      // The damage is power_ as it stands at the moment of the hit, not a value stored with the
      // ball.
      foes_.EnemyHP[i] -= power_;
      refrescarHUDDe(i);
      break;
    }
    // Visibility is read again before each hook, so one that hides the ball keeps it from the
    // next.
    for (auto& x : extras_)
      if (bola->isVisible && x.alAlcanzar) x.alAlcanzar(bola);
  }
}

// Hides the sprites without removing them; a missing weapon or ball is skipped.
void Fight::ocultarArmas() {
  HeroRig& rig = h_.rig;
  if (rig.PJArma) rig.PJArma->isVisible = false;
  for (int b = 1; b <= rig.indiceBola; ++b)
    if (auto bola = bolaEn(rig, b)) bola->isVisible = false;
}

}  // namespace ostrevia
