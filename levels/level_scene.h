// The level scene: the one structure every playable room repeats.
//
// Construction is the room's load-time set-up (the scene manager builds a new
// instance at each entry, since every exit removes the scene); show(Will)
// builds the room in the standard order; eliminarTodo() tears it down and
// removes the scene. A room is a RoomConfig (its card: map, tiles, camera,
// next room, its per-frame step order, its fight ...) and, when it adds
// objects or checks of its own, a subclass that fills the hooks below.
// Everything a room makes belongs to its scene instance, so a teardown can
// only ever touch its own room.
//
// The per-frame steps run in the card's order (`pasos`): the standard ones
// by name (movimientoFrame, CrystalCollision, CrystalTimeCollision), the
// fight's (see levels/fight/fight.h) and the room's own, which pasoSala()
// names; "sala" stands for everything registrarSala() adds.
//
// A room subclass typically: sets its own state in its constructor (the
// load-time set-up), makes its sprites in crearObjetosSala() with
// ponerEnCapa(), adds view objects with ponerEnVista() and timers with
// despues(), names its per-frame checks in pasoSala() (or adds them in
// registrarSala() with escucharFrame()), overrides accion() when its card
// shows the action button, calls mostrarCrystal() when its puzzle is solved
// (card: crystalFromStart = false), and calls pjMuere() from its traps
// (guard them with finNivel()).
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levels/fight/fight.h"
#include "levels/fight/fight_card.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/map_notice.h"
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

// How a room's crystals look and are taken. Stage one: one sequence on
// `paredes`, box 16 either side, 42 above, 32 below, taken off its layer.
// The time crystal shares the layer, the box and the way it is put away.
struct CrystalStyle {
  std::string layer = "paredes";
  std::string sequence = "girando";   // combat rooms: "violeta", the same frames
  bool cincoColores = false;          // the five colour sequences of the combat rooms
  float halfWidth = 16;               // the exit crystal's; level7 narrows it to 12
  float boxAbove = 42, boxBelow = 32;
  bool needsShown = false;            // rooms that reveal it later (level9, combat rooms)
  bool needsWeaponHidden = false;     // combat rooms: not taken during a swing
  bool needsBallHidden = false;       // nor while the ready skill ball shows
  bool leftOnLayer = false;           // combat rooms: hidden but left on its layer
  bool conBonus = true;               // its seconds and bonus text (a boss's crystal has none)
};

// A time crystal whose box and layer differ from the exit crystal's.
struct CajaTiempo {
  std::string layer = "paredes";
  float halfWidth = 16;
  float boxAbove = 42, boxBelow = 32;
  bool needsShown = false;
};

// One looping crystal sequence of 700 ms.
pf::Sequence secuenciaCristal(const std::string& name, std::vector<int> frames);
// The crystal sheet's looping colours, four frames over 700 ms each:
// "violeta", "turquesa", "marronClaro", "celeste", "rojo".
std::vector<pf::Sequence> secuenciasCristal();

// Stage one's per-frame order: the hero, the crystals, then the room's checks.
inline const std::vector<std::string> kPasosEtapaUno = {"movimientoFrame", "CrystalCollision",
                                                        "CrystalTimeCollision", "sala"};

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
  bool crystalOculto = false;           // made hidden, its test running from the build (taken once shown)
  std::optional<Tile> crystalTime;      // time crystal tile
  std::optional<CajaTiempo> cajaTiempo; // unset: the exit crystal's layer, width 16 and box
  std::string siguiente;                // scene after the exit crystal
  bool startsStage = false;             // first room of a stage: clock start and music
  std::string musica = "audio/BGM/Dungeon1.mp3";
  bool botonAccionShown = false;        // rooms with an action
  bool sinBotonAccion = false;          // the action button gets no handler at all (level10)
  std::vector<std::string> sonidos;     // the room's further sounds
  std::string caraEnemigo = "faces/Soldado1.png";
  bool blackBackground = true;
  bool heroStepGeneral = false;         // later stages step the hero with movimientoPJ
  bool combatButtons = false;           // attack shown, skill shown from tier 1, both in the view
  bool armasOcultas = false;            // ... yet both hidden for the whole visit (puzzle rooms)
  bool foeHudInView = false;            // the foe HUD goes into the view, after the prompt
  pf::Font foeHudFont = pf::Font::SystemBold;
  float foeHudWidth = 0;                // the foe HP text's box (left-aligned in it)
  CrystalStyle crystalStyle;
  std::vector<std::string> pasos;       // per-frame order; empty: kPasosEtapaUno
  std::string tipoTiempo = "lvl";       // the clock a stage's first room starts
  bool conTitulo = true;                // the level title
  pf::Font tituloFont = pf::Font::SystemBold;
  int tituloVictoria = 0;               // 1-based entry of victoryText shown as the title (0: the room's name)
  std::optional<float> transparencia;   // the arrows' and buttons' alpha; unset: flechaTransparencia
  bool tituloEnVista = false;           // in the view before the foe HUD, not above it
  bool conReloj = true;                 // the stage clock counts here
  bool conCrystal = true;               // an exit crystal
  bool conContinue = true;              // the continue prompt after a death
  std::string nivelContinue;            // the scene the prompt's YES re-enters; empty: this one
  std::string salidaSinMapa = "worldMap"; // where the missing-map notice leads back to
  std::optional<FightCard> pelea;       // the room fights: foes, sword and skill
};

// The start of a room's card from its name: the Spanish title "nivelNN" and
// the map "maps/" + name + ".json" at (0, 0), the hero's start, the exit
// crystal and the scene after it.
RoomConfig cartaSala(const std::string& nombre, Tile start, Tile crystal, const std::string& siguiente);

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
  virtual void siguienteEscena(const std::string& name);

  // What tests and scripts read of a running room.
  const RoomConfig& config() const { return cfg_; }
  bool finNivel() const { return finNivel_; }
  const HeroRig& hero() const { return rig_; }
  const Facing& facing() const { return mira_; }
  const ArrowPad& arrows() const { return flechas_; }
  const pf::TileMapPtr& map() const { return mapa_; }
  const pf::Timer& clockTimer() const { return countDownTimer_; }
  const ClockHUD& reloj() const { return reloj_; }
  bool tornDown() const { return tornDown_; }
  // The loader's line when the room's map could not be loaded ("" otherwise);
  // the room then shows only the notice (shell/map_notice.h).
  const std::string& mapaError() const { return mapaError_; }
  const Fight* pelea() const { return pelea_.get(); }
  Fight* pelea() { return pelea_.get(); }
  const ActionState& accionState() const { return accion_; }
  const pf::SpritePtr& crystal() const { return Crystal_; }
  const pf::SpritePtr& crystalTime() const { return CrystalTime_; }
  bool controlesPausados() const { return controlesPausados_; }
  // The names of the per-frame steps, in the order they run.
  std::vector<std::string> ordenPasos() const;

 protected:
  // ---- hooks: where a room adds what it has of its own ----
  virtual void crearObjetosSala() {}        // build 18, after the crystals
  virtual void crearObjetosPelea() {}       // right after the fight's foes (keys, rocks)
  virtual void cargarSonidosSala() {}       // build 20
  virtual void registrarSala() {}           // at "sala" in the step order
  virtual void quitarSala() {}              // teardown, before the map goes: the room's own objects
  // A per-frame check the card's step order names (nullptr: no such step).
  virtual std::function<void()> pasoSala(const std::string&) { return nullptr; }
  virtual bool accion(const pf::TouchEvent&) { return false; }   // the action button
  virtual void reiniciar();                 // the Restart button, any phase
  // A touch on the Restart button, any phase: reiniciar() (levelX acts on "ended" alone).
  virtual void tocarBotonMenu(const pf::TouchEvent&) { reiniciar(); }
  virtual void movimientoFrame();           // the hero's step, then the view update
  virtual void configurarCamara();

  // A dialogue's hold on the room (the tutorial, the boss fights): the
  // hero's per-frame step and the touch handlers of the eight arrows,
  // botonInvisible and the action, attack and Restart buttons are taken
  // away and the clock is paused; reanudarControles() gives back what was
  // taken. Pausing twice is one pause; resuming does nothing once the room
  // is over (the hero dead or the crystal taken) or torn down. A clock bonus
  // taken during the pause keeps the clock paused.
  void pausarControles();
  void reanudarControles();

  // Helpers for rooms: a per-frame check (removed at teardown step 4, after the
  // standard listeners, in the order added), a sprite put on a map layer
  // (taken out at step 5 while shown), an object put into the view after the
  // standard ones (removed at step 7) and a timer of the room (cancelled at
  // step 1). A named step can take itself off with quitarPaso().
  pf::Listener& escucharFrame(std::function<void()> fn);
  void ponerEnCapa(const std::string& layer, const pf::ObjectPtr& obj);
  void ponerEnVista(const pf::ObjectPtr& obj);
  pf::Timer& despues(double ms, std::function<void()> fn);
  void quitarPaso(const std::string& nombre);
  // Shows the exit crystal and starts its test (puzzle rooms, on solving).
  void mostrarCrystal();
  // Puts the exit crystal on another tile (rooms that draw its place at the build).
  void moverCrystal(Tile t);

  // ---- standard steps ----
  void crearTextoNivel();
  void cargarMapa();
  void mostrarAvisoMapa();
  void crearGrupos();
  void crearReloj();
  void tickReloj();
  void iniciarCuentaAtras();
  void bonusReloj(int segundos, bool detener);
  void crearFlechas();
  void crearBotones();
  void crearHUD();
  void crearHUDEnemigo();
  void crearHeroe();
  pf::SpritePtr crearCristal(Tile t, std::vector<pf::Sequence> seqs, const std::string& sequence,
                             const char* title, const std::string& layer = "");
  const std::string& capaTiempo() const;
  void registrarPasos();
  void crearPelea();
  void cargarSonidos();
  void registrarFlechas();
  void flechaPrincipal(Dir d, const pf::TouchEvent& e);
  void flechaDiagonal(Diag d);
  bool touchGeneral(const pf::TouchEvent& e);
  void refrescarHUDHeroe();
  void CrystalCollision();
  void CrystalTimeCollision();
  bool enCristal(const pf::SpritePtr& cristal, float halfWidth) const;
  // The time crystal's pick-up (text, sound, hidden, 60 s): shared by rooms with two.
  void tomarCristalTiempo(const pf::SpritePtr& cristal);
  void textoBonus(int segundos, bool esTiempo);
  void registrarContinue();
  void registrarAccion();
  void registrarBotonMenu();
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
  ArrowPad flechas_;
  float transparencia_ = 0.6f;
  Facing mira_;
  pf::ImagePtr botonInvisible_, botonAccion_, botonAtaque_, botonEnergyBall_;
  MenuHUD menu_;
  HeroHUD hud_;
  ContinuePrompt prompt_;
  pf::ImagePtr caraEnemigo_, fondoEnemigo_;
  pf::TextPtr textoEnemigo_;
  std::vector<pf::ObjectPtr> carasEnemigo_;   // further foe faces, in the view right after caraEnemigo
  HeroRig rig_;
  double speed_ = 0;   // the room's copy of Speed
  std::string heroName_;
  pf::SpritePtr Crystal_, CrystalTime_;
  std::map<std::string, pf::Sound> sonidos_;

  pf::Listener movimientoListener_, touchListener_, crystalListener_, crystalTimeListener_;
  std::vector<pf::Listener> roomListeners_;
  std::vector<std::pair<std::string, pf::Listener>> pasos_;
  std::vector<std::pair<std::string, pf::ObjectPtr>> roomSprites_;
  std::vector<pf::ObjectPtr> roomView_;
  std::deque<pf::Timer> roomTimers_;   // a deque: despues() hands out references
  std::unique_ptr<Fight> pelea_;
  pf::Timer timerContinue_, timerRespuesta_, timerEliminar_;
  bool continueSiControl_ = false, continueNoControl_ = false;
  bool built_ = false, tornDown_ = false;
  std::string mapaError_;
  bool mapaNoAdmitido_ = false;
  std::unique_ptr<AvisoMapa> avisoMapa_;
  bool controlesPausados_ = false, movimientoPausado_ = false;
};

}  // namespace ostrevia
