// The boss fight: the level scene in a room of the boss's own, with no
// clock (the boss level stands in its place), an approach, a dialogue, the
// fight, the boss's death and its crystal. Four scenes share it: level10
// (the Forgotten Knight), level20 (ShadowMan), level30 (Vira and her
// zombies) and levelX (a ShadowMan no scene enters). Each is a BossCard and,
// where it does more than the frame, a thin subclass.
//
// The boss is foe 1 of the scene's fight; its stats are the card's first
// fight while the progress counter still equals the boss's own value, and
// grow with the boss level afterwards. The fight saves nothing: the boss's
// victory scene raises the boss level.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/bosses/boss_ball.h"
#include "levels/level_scene.h"
#include "shell/dialogue_box.h"

namespace ostrevia {

// The boss's ball, when it has one: where it flies and how long.
struct BolaCard {
  std::string capa = "objetosSuperioresHeroe";
  double (*periodo)(double hp, double hpMax) = &periodoShadowMan;
};

struct BossCard {
  std::string nombreJefe;           // "ShadowMan": every boss asset is named after it
  std::string nombreConsola;        // the name on the "level = " console line; empty: the scene's
  int Game::*nivel = nullptr;       // &Game::BossShadow; unset: no boss level, no label
  int primeraPelea = 0;             // the progress of the first fight ("20"); 0: never
  FoeStats primera;                 // the first fight's stats
  FoeStats (*luego)(int B) = nullptr;   // later fights' stats by boss level
  Tile jefe;                        // where it waits
  bool jefeVisible = true;
  std::string secuenciaJefe = "walking_down";
  bool jefeAnimado = false;         // its sequence plays while it waits
  float lineaEntrada = 0;           // the dialogue opens once the hero's y is at most this
  int dialogo = 0;                  // 1-based entry of introText
  std::string musica;
  float anchoCuadro = 0;            // the box's width; 0: 1.1 times the content width
  bool controlesAlAbrir = false;    // the controls hide as the box opens, not a frame later
  std::optional<BolaCard> bola;
  bool efectosLvl10 = false;        // the first boss's ground effect
  bool conSaint6 = true;            // the boss's death sounds Saint6 after its cry
  // The fight's per-frame steps added when the box is touched, in order.
  std::vector<std::string> pasosPelea{"EnemyMovimiento", "EnemyDamage", "muerteJefe", "bolaJefe"};
};

// The boss's stats for this entry: the first fight's while the progress
// equals the boss's own value, else the later ones at level B.
FoeStats statsJefe(const BossCard& b, int worldMapControl, int B);
// The label's level: 1 in the first fight, else B.
int nivelEtiqueta(const BossCard& b, int worldMapControl, int B);

// The level scene's card of a boss room: no clock, no title, the crystal
// hidden until the boss dies and taken with no bonus, attack and skill
// built hidden, the foe HUD in the view.
RoomConfig tarjetaJefe(RoomConfig base, const BossCard& b);

class BossScene : public LevelScene {
 public:
  BossScene(Game& game, RoomConfig room, BossCard boss);

  void pjMuere() override;
  void eliminarTodo() override;

  // What tests read of a fight.
  const BossCard& boss() const { return jefe_; }
  const pf::SpritePtr& jefe() const;
  bool dialogoAbierto() const { return cuadro_.abierto(); }
  bool dialogoVisto() const { return entrada_; }
  bool peleando() const { return peleando_; }
  const BolaJefe* bola() const { return bola_.get(); }
  const pf::TextPtr& textoJefe() const { return textoJefe_; }
  const pf::TextPtr& aprendeObjetivoText() const { return cuadro_.texto(); }

 protected:
  void crearObjetosSala() override;
  void crearObjetosPelea() override;
  void registrarSala() override;
  std::function<void()> pasoSala(const std::string& nombre) override;

  // The boss's sheet and weapon, foe 1 at its card place and look.
  virtual void crearJefe(const FoeStats& stats);
  // The boss-level label in the clock's place.
  virtual void crearTextoJefe();
  virtual void iniciarDialogoJefe();
  // What a touch on the box starts (after the box has gone).
  virtual void alCerrarDialogo();
  virtual void ocultarControles();
  virtual void mostrarControles();
  // The boss death check: music off, cry, the body left lying, Saint6, the crystal.
  virtual void comprobarMuerteJefe();
  // The box's text.
  virtual std::string textoDialogo();

  void comprobarEntradaJefe();
  // Adds the card's fight steps (pasosPelea) as per-frame listeners.
  void empezarPelea();
  // The boss's skill effect played on it, with its sound.
  void efectoSkillEnJefe();

  BossCard jefe_;
  pf::TextPtr textoJefe_;
  pf::ImagePtr fondoJefe_;
  CuadroDialogo cuadro_;
  std::unique_ptr<BolaJefe> bola_;
  pf::Listener entradaListener_, muerteListener_;
  bool entrada_ = false, peleando_ = false;
  int nivelJefe_ = 1;
};

// ShadowMan's prisoner: the hero's friend held in his keep (Gren, or Sol when
// the hero is Gren), standing still with a body.
class ShadowManScene : public BossScene {
 public:
  ShadowManScene(Game& game, RoomConfig room, BossCard boss);
  const pf::SpritePtr& prisionero() const { return prisionero_; }

 protected:
  void crearObjetosSala() override;

 private:
  pf::SpritePtr prisionero_;
};

RoomConfig level20Room();
BossCard level20Boss();

std::unique_ptr<pf::Scene> makeLevel10(Game& game);
std::unique_ptr<pf::Scene> makeLevel20(Game& game);
std::unique_ptr<pf::Scene> makeLevel30(Game& game);
std::unique_ptr<pf::Scene> makeLevelX(Game& game);

// Registers the four boss scenes.
void registerBosses(Game& game);

}  // namespace ostrevia
