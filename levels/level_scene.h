// The level scene: the one structure every playable room repeats.
//
// Construction is the room's load-time set-up (the scene manager builds a new
// instance at each entry, since every exit removes the scene); show(Will)
// builds the room in the standard order; eliminarTodo() tears it down and
// removes the scene. A room is a RoomConfig (its card: map, tiles, camera,
// next room ...) and, when it adds objects or checks of its own, a subclass
// that fills the hooks below. Everything a room makes belongs to its scene
// instance, so a teardown can only ever touch its own room.
//
// A room subclass typically: sets its own state in its constructor (the
// load-time set-up), makes its sprites in crearObjetosSala() with
// ponerEnCapa(), registers its per-frame checks in registrarSala() with
// escucharFrame() (they run after movimientoFrame and the crystal tests, in
// the order added, and are removed by the standard teardown), overrides
// accion() when its card shows the action button, calls mostrarCrystal()
// when its puzzle is solved (card: crystalFromStart = false), and calls
// pjMuere() from its traps (guard them with finNivel()).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/toolkit/continue_prompt.h"
#include "shell/toolkit/hero.h"
#include "shell/toolkit/hud.h"

namespace ostrevia {

// The camera's four constants: xMin = (W - ox) / 2 + A, xMax = mapW - (W - ox) / 2 + B,
// yMin = H / 2 + C, yMax = mapH - H / 2 + D.
struct CameraMargins {
  float A = 0, B = 0, C = 0, D = 0;
};

struct Tile {
  float x = 0, y = 0;
};

// How a room's exit crystal looks and is taken. Stage one: one sequence on
// `paredes`, box 16 either side, 42 above, 32 below, taken off its layer.
struct CrystalStyle {
  std::string layer = "paredes";
  std::string sequence = "girando";   // combat rooms: "violeta", the same frames
  float halfWidth = 16;               // the exit crystal's; level7 narrows it to 12
  float boxAbove = 42, boxBelow = 32;
  bool needsShown = false;            // rooms that reveal it later (level9, combat rooms)
  bool needsWeaponHidden = false;     // combat rooms: not taken during a swing
  bool leftOnLayer = false;           // combat rooms: hidden but left on its layer
};

// A room's card.
struct RoomConfig {
  std::string nombreNivel;              // scene name, "level0"
  std::string tituloEs;                 // title shown when idioma is "es", "nivel0"
  std::string mapFile;                  // "maps/level0.json"
  std::optional<float> mapX, mapY;      // map offset; unset keeps the loader's position
  std::optional<CameraMargins> camera;  // unset: no camera set-up, the view stays fixed
  Tile start;                           // hero start tile
  Tile crystal;                         // exit crystal tile
  bool crystalFromStart = true;         // puzzle rooms show it (and test it) when solved
  std::optional<Tile> crystalTime;      // time crystal tile
  std::string siguiente;                // scene after the exit crystal
  bool startsStage = false;             // first room of a stage: clock start and music
  std::string musica = "audio/BGM/Dungeon1.mp3";
  bool botonAccionShown = false;        // rooms with an action
  std::vector<std::string> sonidos;     // the room's further sounds
  std::string caraEnemigo = "faces/Soldado1.png";
  bool blackBackground = true;
  bool heroStepGeneral = false;         // later stages step the hero with movimientoPJ
  bool combatButtons = false;           // attack shown, skill shown from tier 1, both in the view
  bool foeHudInView = false;            // the foe HUD goes into the view, after the prompt
  CrystalStyle crystalStyle;
};

// Shows or hides the six objects of a continue prompt.
void mostrarPrompt(const ContinuePrompt& p, bool visible);

class LevelScene : public pf::Scene {
 public:
  LevelScene(Game& game, RoomConfig config);
  ~LevelScene() override;

  void show(pf::ScenePhase phase) override;

  // Per-scene functions of the room.
  virtual void pjMuere();
  virtual void continueSiNo();
  virtual void eliminarTodo();
  void siguienteEscena(const std::string& name);

  // What tests and scripts read of a running room.
  const RoomConfig& config() const { return cfg_; }
  bool finNivel() const { return finNivel_; }
  const HeroRig& hero() const { return rig_; }
  const Facing& facing() const { return mira_; }
  const ArrowPad& arrows() const { return flechas_; }
  const pf::TileMapPtr& map() const { return mapa_; }
  const pf::Timer& clockTimer() const { return countDownTimer_; }
  bool tornDown() const { return tornDown_; }

 protected:
  // ---- hooks: where a room adds what it has of its own ----
  virtual void crearObjetosSala() {}        // build 18, after the crystals
  virtual void cargarSonidosSala() {}       // build 20
  virtual void registrarSala() {}           // build 26, after the crystal tests
  virtual void insertarEnVistaSala() {}     // build 29, after the standard objects
  virtual void quitarTimersSala() {}        // teardown 1
  virtual void quitarHandlersSala() {}      // teardown 3
  virtual void quitarListenersSala() {}     // teardown 4
  virtual void quitarSpritesSala() {}       // teardown 5
  virtual void quitarDeVistaSala() {}       // teardown 7
  virtual bool accion(const pf::TouchEvent&) { return false; }   // the action button
  virtual void movimientoFrame();           // the hero's step, then the view update
  virtual void configurarCamara();

  // Helpers for rooms: a per-frame check (removed at teardown step 4, after the
  // standard listeners, in the order added) and a sprite put on a map layer
  // (taken out at step 5 while shown).
  pf::Listener& escucharFrame(std::function<void()> fn);
  void ponerEnCapa(const std::string& layer, const pf::ObjectPtr& obj);
  // Shows the exit crystal and starts its test (puzzle rooms, on solving).
  void mostrarCrystal();

  // ---- standard steps ----
  void crearTextoNivel();
  void cargarMapa();
  void crearGrupos();
  void crearReloj();
  void tickReloj();
  void bonusReloj(int segundos, bool detener);
  void crearFlechas();
  void crearBotones();
  void crearHUD();
  void crearHUDEnemigo();
  void crearHeroe();
  pf::SpritePtr crearCristal(Tile t, const std::vector<int>& frames, const char* title);
  void cargarSonidos();
  void registrarFlechas();
  void flechaPrincipal(Dir d, const pf::TouchEvent& e);
  void flechaDiagonal(Diag d);
  bool touchGeneral(const pf::TouchEvent& e);
  void refrescarHUDHeroe();
  void registrarCrystal();
  void CrystalCollision();
  void CrystalTimeCollision();
  bool enCristal(const pf::SpritePtr& cristal, float halfWidth) const;
  void textoBonus(int segundos, bool esTiempo);
  void registrarContinue();
  bool respuestaContinue(bool si, const pf::TouchEvent& e);
  void insertarEnVista();
  void play(const std::string& file);
  std::vector<pf::ObjectPtr> objetosDeVista();

  Game& game;
  RoomConfig cfg_;

  // Module state.
  pf::GroupPtr gui_, guiBack_, guiFront_;
  pf::TileMapPtr mapa_;
  int segundosCrystal_ = 10;
  int segundosCrystalTime_ = 60;
  bool finNivel_ = false;

  // Build state.
  std::string nombreNivel_;
  pf::TextPtr textoNivel_;
  ClockHUD reloj_;
  pf::Timer countDownTimer_;
  ActionState accion_;
  pf::Timer timerAtaque_, timerEnfriamientoAtaque_, timerSkill_, timerEnfriamientoSkill_,
      timerDesaparece_;
  std::map<int, bool> bolaDerecha_, bolaIzquierda_, bolaArriba_, bolaAbajo_;
  ArrowPad flechas_;
  float transparencia_ = 0.6f;
  Facing mira_;
  pf::ImagePtr botonInvisible_, botonAccion_, botonAtaque_, botonEnergyBall_;
  MenuHUD menu_;
  HeroHUD hud_;
  ContinuePrompt prompt_;
  pf::ImagePtr caraEnemigo_, fondoEnemigo_;
  pf::TextPtr textoEnemigo_;
  HeroRig rig_;
  double speed_ = 0;   // the room's copy of Speed
  std::string heroName_;
  pf::SpritePtr Crystal_, CrystalTime_;
  std::map<std::string, pf::Sound> sonidos_;

  pf::Listener movimientoListener_, touchListener_, crystalListener_, crystalTimeListener_;
  std::vector<pf::Listener> roomListeners_;
  std::vector<std::pair<std::string, pf::ObjectPtr>> roomSprites_;
  pf::Timer timerContinue_, timerRespuesta_, timerEliminar_;
  bool continueSiControl_ = false, continueNoControl_ = false;
  bool built_ = false, tornDown_ = false;
};

}  // namespace ostrevia
