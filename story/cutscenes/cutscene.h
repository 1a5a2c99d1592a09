// One opening cutscene: a tile map that never scrolls, a few sprites on it,
// the cutscenes' music, and a script of one-shot timers and per-frame steps
// whose only input is a touch on the open dialogue box.
//
// The base builds and tears down; each script (intro1, intro2, intro3) adds
// its sprites and its steps. Everything a cutscene makes is its own: its
// timers, its listener, its box, its sprites and its map. When the last box
// is touched it goes to the next scene with a fade of 3000 ms and, 2500 ms
// later, runs its own teardown, which removes the scene; the next scene,
// built and running by then, is never touched by it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "languages/texts.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/dialogue_box.h"
#include "shell/map_notice.h"

namespace ostrevia {

inline constexpr const char* kMusicaCutscenes = "audio/BGM/Dungeon9.mp3";

// What one cutscene is, besides its script.
struct CutsceneCard {
  std::string nombre;              // "intro1"
  std::string mapa;                // "maps/intro1.json"
  std::string siguiente;           // "intro2"
  double primerCuadroMs = 2000;    // the first box, after the build
  bool paraLaMusica = false;       // stop channel 1 before the track (intro1)
  std::vector<std::string> sonidos;
};

class Cutscene : public pf::Scene {
 public:
  static constexpr double kFundidoMs = 3000;      // to the next scene
  static constexpr double kDesmontarMs = 2500;    // the own teardown, after leaving

  Cutscene(Game& game, CutsceneCard card);
  void show(pf::ScenePhase phase) override;

  const CutsceneCard& card() const { return card_; }

 protected:
  // Build step 3: the sprites and effects of the script's build row, each
  // into its map layer (capa), those drawn above the map listed by enVista.
  virtual void crearActores() = 0;
  // The script's first step, run primerCuadroMs after the build.
  virtual void primerCuadro() = 0;

  pf::Group* capa(const std::string& nombre);
  // Sprites to move into the view above the map, in drawing order.
  void enVista(const pf::SpritePtr& s) { enVista_.push_back(s); }
  // Every sprite the script made, so that the teardown takes it down.
  pf::SpritePtr actor(pf::SpritePtr s);

  // Opens the box with introText entry `entrada` (1-based) of the language
  // in force; a touch that begins on it closes it and runs `luego`.
  void cuadro(int entrada, std::function<void()> luego);
  void despues(double ms, std::function<void()> fn);
  // A chain of one-shot timers: each step waits its delay after the one
  // before, then runs, then arms the next.
  struct Paso {
    double ms;
    std::function<void()> hacer;
  };
  void cadena(std::vector<Paso> pasos);
  // The scene's per-frame step (one at a time): `paso` runs once a frame
  // and unregisters itself in the frame in which it returns true.
  void cadaFrame(std::function<bool()> paso);
  void sonar(const std::string& file);
  // The leave after the last box.
  void salir();

  Game& game;

 private:
  void construir();
  void musica();
  void eliminarTodo();

  CutsceneCard card_;
  const Texts* T_ = nullptr;
  pf::TileMapPtr mapa_;
  std::vector<pf::SpritePtr> actores_;
  std::vector<pf::SpritePtr> enVista_;
  std::vector<pf::Timer> timers_;
  pf::Listener paso_;
  pf::Timer desmontar_;
  CuadroDialogo cuadro_;
  AvisoMapa aviso_{*this};
  std::map<std::string, pf::Sound> sonidos_;
  bool construida_ = false;
  bool saliendo_ = false;
};

}  // namespace ostrevia
