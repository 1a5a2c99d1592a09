// The tutorial's card, its switch and door, and what its death and teardown
// add to the level scene's: the dialogue boxes go with them.
#include "story/tutorial/tutorial_scene.h"

#include "levels/fight/fight_card.h"
#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"
#include "levels/rooms/room_scene.h"

namespace ostrevia {

namespace {

const char* const kSwitch2 = "audio/SE/Switch2.mp3";
const char* const kOpen5 = "audio/SE/Open5.mp3";
const char* const kOpen4 = "audio/SE/Open4.mp3";

constexpr Tile kInterruptor{70, 27.3f};
constexpr Tile kReja{73.5f, 27.5f};

// Four frames of a 32 by 32 sheet, one pass of 200 ms.
pf::Sequence unaVez(const char* name, std::vector<int> frames) { return secuencia(name, std::move(frames), 200, 1); }

}  // namespace

RoomConfig tutorialCard() {
  RoomConfig c;
  c.nombreNivel = "tutorial";
  c.mapFile = "maps/tutorial.json";
  c.mapX = -35;
  c.camera = CameraMargins{32, -41.6f, 16, 0};
  c.start = {18, 31.5f};
  c.crystal = {24, 20.5f};
  c.crystalTime = Tile{50, 30};
  c.siguiente = "victoryLvlTutorial";
  // Its own clock and music at every entry, a continue's too.
  c.startsStage = true;
  c.tipoTiempo = "tutorial";
  c.musica = "audio/BGM/Boarding_the_Seas.mp3";
  c.sonidos = {kSwitch2, kOpen5, kOpen4, "audio/SE/Chime2.mp3", "audio/SE/Cancel1.mp3"};
  c.tituloFont = pf::Font::System;
  c.tituloVictoria = 25;
  c.transparencia = 1;
  c.heroStepGeneral = true;
  // Action, attack and skill built and hidden; the dialogue shows the first two.
  c.combatButtons = true;
  c.armasOcultas = true;
  c.caraEnemigo = "faces/Scorpion.png";
  c.foeHudInView = true;
  c.foeHudFont = pf::Font::System;
  c.foeHudWidth = 128;
  c.crystalStyle.needsShown = true;
  c.crystalStyle.needsWeaponHidden = true;
  c.crystalStyle.needsBallHidden = true;
  // The chase is no step of its own: dialogue step 4 starts it.
  c.pasos = {"movimientoFrame",      "comprobarMuerteEnemigos", "EnemyDamage", "ataquePJ",
             "CrystalTimeCollision", "CrystalCollision",        "sala"};
  FightCard f;
  f.tipoEnemigo = "Scorpion";
  f.stats = {10, 10, 2, 1000, 0, 1, 128, false, 33};
  f.colocacion.inicial = {58, 8};
  f.cantidad = 1;
  f.muertoDejaElMapa = false;
  f.golpeDy = -16;
  f.persecucion = Persecucion::Tutorial;
  c.pelea = f;
  return c;
}

bool alAlcanceInterruptor(float hx, float hy, float sx, float sy) {
  return sx - 16 <= hx && hx <= sx + 16 && sy <= hy && hy <= sy + 36;
}

TutorialScene::TutorialScene(Game& g) : LevelScene(g, tutorialCard()) {}

void TutorialScene::crearObjetosSala() {
  fondoEnemigo_->alpha = 0.85f;
  crearInterruptor();
  crearReja();
}

void TutorialScene::crearInterruptor() {
  auto sheet = pf::Display::newImageSheet("charas/Switch2.png", {32, 32, 96});
  Interruptor1_ = pf::Display::newSprite(sheet, {unaVez("on", {1, 13, 25, 37}), unaVez("off", {37, 25, 13, 1})});
  Interruptor1_->setSequence("on");   // rests on frame 1 until first used
  Interruptor1_->title = "Interruptor1";
  colocar(Interruptor1_, kInterruptor);
  ponerEnCapa("terreno", Interruptor1_);
  cuerpoEstatico(Interruptor1_);
}

void TutorialScene::crearReja() {
  auto sheet = pf::Display::newImageSheet("charas/door1.png", {32, 32, 96});
  Reja1_ = pf::Display::newSprite(sheet, {unaVez("opening", {1, 13, 25, 37}), unaVez("closing", {37, 25, 13, 1})});
  Reja1_->setSequence("opening");   // closed: frame 1
  Reja1_->title = "Reja1";
  colocar(Reja1_, kReja);
  ponerEnCapa("paredes", Reja1_);
  cuerpoEstatico(Reja1_);
  puertaCerrada_ = true;
}

bool TutorialScene::accion(const pf::TouchEvent& e) {
  if (soltarAccion(e, flechas_, *botonAccion_, finNivel_) &&
      alAlcanceInterruptor(rig_.heroe->x, rig_.heroe->y, Interruptor1_->x, Interruptor1_->y))
    usarInterruptor();
  return false;   // the touch goes on to what lies under the button
}

void TutorialScene::usarInterruptor() {
  if (puertaCerrada_) {
    Interruptor1_->setSequence("on");
    puertaCerrada_ = false;
    play(kOpen5);
    Reja1_->setSequence("opening");
    Reja1_->play();
    pf::Physics::removeBody(Reja1_);
  } else {
    Interruptor1_->setSequence("off");
    puertaCerrada_ = true;
    play(kOpen4);
    cuerpoEstatico(Reja1_);
    Reja1_->setSequence("closing");
    Reja1_->play();
  }
  Interruptor1_->play();
  play(kSwitch2);
}

void TutorialScene::pjMuere() {
  // A box open or coming when the hero dies goes, and with it any resume it
  // had scheduled: nothing gives a dead hero his controls back.
  cerrarDialogos();
  LevelScene::pjMuere();
}

void TutorialScene::eliminarTodo() {
  cerrarDialogos();
  LevelScene::eliminarTodo();
}

std::unique_ptr<pf::Scene> makeTutorial(Game& game) { return std::make_unique<TutorialScene>(game); }

}  // namespace ostrevia
