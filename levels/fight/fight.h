// One fight, owned by the scene that fights: its foes (the foe record and the
// builder), the hero's sword and skill, the foes' chase, contact hits and
// death, the foe HUD, and the waves. The scene lends the fight what it shares
// with it (FightHost) and runs the fight's steps in its own per-frame order.
//
// Everything the fight starts (timers, tweens, sprites) belongs to the scene
// that owns it and dies with it; quitar() cancels the timers at the teardown
// and takes the fight's sprites off the map. The fight keeps its own copy of
// the hero's Power: a cast's bonus raises the copy, never the stored stat.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levels/fight/fight_card.h"
#include "levels/fight/foe_kinds.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/toolkit/combat_balls.h"
#include "shell/toolkit/combat_effects.h"
#include "shell/toolkit/combat_rhythm.h"
#include "shell/toolkit/foe_record.h"
#include "shell/toolkit/hero.h"

namespace ostrevia {

// What the owning scene shares with its fight; every reference outlives it.
struct FightHost {
  Game& game;
  HeroRig& rig;
  Facing& mira;
  ActionState& accion;
  const bool& finNivel;
  pf::ImagePtr botonAtaque, botonEnergyBall, botonInvisible;
  pf::TextPtr textoEnemigo;
  pf::ImagePtr fondoEnemigo, caraEnemigo;
  std::function<void()> refrescarHUDHeroe;
  std::function<void()> pjMuere;   // the scene's death (sets finNivel)
  std::function<void()> marcarFin; // sets finNivel before the cry of a fatal hit
};

// A hit the swing or a ball can land on something that is not a foe (the
// breakable rock): given the swing's start or a ball, it says whether it was
// hit and applies the hit itself.
struct ObjetivoExtra {
  std::function<void()> alGolpear;                            // once per swing, after the foes
  std::function<bool(const pf::SpritePtr& bola)> alAlcanzar;  // per shown ball and frame
};

class Fight {
 public:
  Fight(FightHost host, FightCard card);
  ~Fight() { sueltaDedos_.remove(); }
  Fight(const Fight&) = delete;
  Fight& operator=(const Fight&) = delete;

  // The room's set-up: the strike effect, the foes (a fixed set, or the first
  // wave) and the fight's sounds. The hero and the map must exist.
  void crear();
  // Attaches the three button handlers (attack, invisible pad, skill).
  void registrarBotones();
  // The attack button's and the invisible pad's alone (a dialogue gives them back).
  void registrarBotonesAtaque();

  // The per-frame steps, by their names (nullptr for another name):
  // comprobarMuerteEnemigos, EnemyMovimiento, EnemyDamage, ataquePJ,
  // moverEnergyBall, lanzarSkill.
  std::function<void()> paso(const std::string& nombre);

  void comprobarMuerteEnemigos();
  void EnemyMovimiento();
  void EnemyDamage();
  void ataquePJ();
  void moverEnergyBall();
  void lanzarSkill();

  // Builds foes first..last with the given stats (the room's builder).
  void crearEnemigos(int first, int last, const FoeStats& stats);
  // Takes into the record a foe its scene built itself (a boss): its stats,
  // sprite and weapon at index i, and the hero's hit effects for it.
  void agregarEnemigo(int i, const FoeStats& stats, pf::SpritePtr foe, pf::SpritePtr arma);
  // One call of the wave spawner.
  void generarOleada();
  // Clears foes first..last off the map for a wave rebuilt at the same
  // indices: their pending contact locks and stroke ends are cancelled, so
  // that none of them can touch the foes built there next.
  void retirarEnemigos(int first, int last);

  // The hero's death hides the weapon and every ball.
  void ocultarArmas();
  // The hero's tint for `ms` (contact hits red 100 ms; level28's crystals yellow 200 ms).
  void tenirHeroe(pf::Color c, double ms);
  void refrescarHUDEnemigo(double maximum, double current);
  // The teardown's part of the fight: timers, then the fight's sprites off the map.
  void quitarTimers();
  void quitarSprites();

  // Something else the sword and balls can hit.
  void agregarObjetivo(ObjetivoExtra o) { extras_.push_back(std::move(o)); }
  // Whether a point lies in the swing's box: in front of the weapon's place
  // by the hero's facing (what a foe must be in to be struck), bounds included.
  bool alcanzaEspada(float x, float y) const;
  // Called once for a foe at its death check.
  std::function<void(int)> alMorir;
  // Called when a foe's contact lock ends while it lives (the first boss's
  // voice and phase step).
  std::function<void(int)> alEnfriar;
  // Refreshes the foe HUD after a hit on foe i; unset: the one-face HUD with
  // that foe's HP (the third boss shows one face per kind).
  std::function<void(int)> hudEnemigo;

  // What tests and rooms read.
  const FoeRecord& foes() const { return foes_; }
  FoeRecord& foes() { return foes_; }
  int numEnemigos() const { return foes_.numEnemigos; }
  int numGeneraciones() const { return numGeneraciones_; }
  double power() const { return power_; }
  double powerBase() const { return powerBase_; }
  const HeroHitEffects& efectos() const { return fx_; }
  const FoeHitEffects& golpes() const { return golpes_; }
  const SkillState& skill() const { return skill_; }
  const FightCard& card() const { return card_; }
  const pf::Timer& timerOleada() const { return timerOleada_; }
  const pf::Timer& timerAtaqueJefe() const { return EnemyAttackTimer_; }
  void play(const std::string& file);

 private:
  void EnemyCooldown(int i);
  void golpeJefe(int i);
  // The foe's weapon stroke at a contact hit; `fin` ends it (hides the weapon).
  void trazoArma(int i, pf::Timer& fin);
  void weaponEnemy1Off(int i);
  void refrescarHUDDe(int i);
  void botonAtaqueCoolDown();
  void finEnfriamientoAtaque();
  void graficoSkill();
  void botonEnergyBallCoolDown();
  void golpeEspada(const pf::SpritePtr& arma);
  bool enCajaEspada(Dir d, float wx, float wy, float fx, float fy) const;
  bool touchAtaque(const pf::TouchEvent& e);
  bool touchEnergyBall(const pf::TouchEvent& e);
  // The screen-wide end of a hold: the finger that pressed the attack or
  // skill button ends what it holds wherever it lifts, also while the
  // controls are paused.
  bool soltarDedo(const pf::TouchEvent& e);
  TileXY tileDe(int i) const;

  FightHost h_;
  FightCard card_;
  const FoeKind& kind_;
  FoeRecord foes_;
  HeroHitEffects fx_;
  std::vector<pf::SpritePtr> efectosSkill_;   // the skill effects of earlier batches
  FoeHitEffects golpes_;
  SkillState skill_;
  pf::ImageSheetPtr sheet_;
  std::vector<pf::Timer> locks_;   // each foe's contact lock, by index
  std::vector<pf::Timer> trazos_;  // each foe's stroke end, by index (golpeConArma)
  pf::ImageSheetPtr sheetArma_;    // a kind's own weapon sheet
  std::optional<int> dedoAtaque_, dedoSkill_;   // the finger holding each button
  pf::Listener sueltaDedos_;
  Ritmo ritmoAtaque_, ritmoSkill_;   // a held button's beat: swing and lock, cast and cool-down
  pf::Timer timerAtaque_, timerEnfriamientoAtaque_, timerColorHeroe_, timerOleada_, EnemyAttackTimer_;
  std::vector<pf::Timer> tintes_;   // tinteAcumulado: every hit's own tint timer
  int numGeneraciones_ = 0;
  double powerBase_ = 0, power_ = 0;
  std::vector<ObjetivoExtra> extras_;
  std::map<std::string, pf::Sound> sonidos_;
  std::string heroName_;
};

}  // namespace ostrevia
